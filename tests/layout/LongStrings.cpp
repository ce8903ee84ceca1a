#include "tests/layout/LongStrings.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "director/AssetsRoot.h"
#include "director/UiStrings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/render/LayoutDump.h"
#include "engine/render/gl/TextCache.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"

namespace layouttest {

namespace {

// The game's own font, measured without a window.
const eng::TextMetrics& fontMetrics() {
  static eng::TextCache cache = [] {
    std::string error;
    const std::filesystem::path root = game::AssetsRoot::find();
    std::optional<eng::Skin> skin = eng::Skin::load(root / eng::Skin::kFile, error);
    if (!skin) skin.emplace();
    return eng::TextCache(
        skin->fontFile(root).string(), [](const std::string&) {}, (root / skin->boldFont()).string());
  }();
  static const eng::TextMetrics metrics{
      [](const std::string& t, int px, int w, int h, bool bold) { return cache.fit(t, px, w, h, bold); },
      [](const std::string& line, int px, bool bold) { return cache.width(line, px, bold); },
      [](int px, bool bold) { return cache.lineHeight(px, bold); }};
  return metrics;
}

bool hasLetters(const std::string& s) {
  for (char c : s)
    if (std::isalpha(static_cast<unsigned char>(c))) return true;
  return false;
}

// The texts of the content tables (quiz questions and answers, pictures, formulas,
// the story and the speakers' names): content a translation carries in those
// tables, not UI words, so they are shown as they are written there.
const std::vector<std::string>& contentTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    std::function<void(const nlohmann::json&)> gather = [&](const nlohmann::json& j) {
      if (j.is_string()) out.push_back(j.get<std::string>());
      if (j.is_structured())
        for (const auto& item : j) gather(item);
    };
    for (const char* file :
         {"questions.json", "pictures.json", "formulas.json", "story.json", "speakers.json", "quests.json"})
      if (std::optional<std::string> text = eng::readTextFile(game::AssetsRoot::dataFile(file)))
        gather(nlohmann::json::parse(*text, nullptr, false));
    return out;
  }();
  return texts;
}

// A content text, or the start of one that is still typing itself out.
bool fromContent(const std::string& shown) {
  for (const std::string& c : contentTexts())
    if (c.compare(0, shown.size(), shown) == 0) return true;
  return false;
}

// Each shown text with letters outside the long form's marks that is no content
// text: a text the strings table lacks.
std::vector<std::string> untranslated(const eng::Scene& scene) {
  std::vector<std::string> out;
  for (const eng::LayoutElement& e : eng::LayoutDump::elements(scene))
    for (const eng::Text* t : e.object->getComponents<eng::Text>())
      if (t->enabled() && t->color.a > 0 && hasLetters(game::UiStrings::unmarked(t->text)) &&
          !fromContent(t->text))
        out.push_back("text \"" + e.name + "\" '" + t->text + "' is not in the strings table");
  return out;
}

}  // namespace

std::vector<std::string> longStringProblems(const eng::Scene& scene) {
  std::vector<std::string> out = eng::LayoutCheck::textProblems(scene, fontMetrics());
  for (std::string& p : untranslated(scene)) out.push_back(std::move(p));
  return out;
}

}  // namespace layouttest

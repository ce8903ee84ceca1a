// Feeds any bytes to each content-table parser: none may crash, and a table that
// parses holds only what its rules allow.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "activities/ActivityContent.h"
#include "cutscenes/TeacherDialogs.h"
#include "director/LevelTable.h"
#include "director/QuestTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The size is passed along with the pointer, so input with zero bytes inside reaches every
  // parser whole.
  const std::string text(reinterpret_cast<const char*>(data), size);
  using C = game::ActivityContent;

  auto quests = game::QuestTable::parse(text, "quests.json");
  if (quests.ok()) {
    for (const auto& row : quests.rows) {
      if (row.statement.empty() || row.targets.empty()) std::abort();
      // A quest needs at least one target, and each target a name and an amount of 1 or more; an
      // amount of 0 aborts.
      for (const auto& t : row.targets)
        if (t.target.empty() || t.amount < 1) std::abort();
    }
  } else if (!quests.rows.empty()) {
    // A table that failed to parse must come back empty, so a caller can't pick up half-read rows.
    std::abort();
  }

  auto questions = C::parseQuestions(text, "questions.json");
  if (!questions.ok() && !questions.rows.empty()) std::abort();
  // A row with an empty Ques passes unchecked. Any other must have an Answer equal to one of its
  // four options, or the question could not be answered correctly.
  for (const auto& q : questions.rows)
    if (!q.Ques.empty() && q.Answer != q.OptionA && q.Answer != q.OptionB && q.Answer != q.OptionC &&
        q.Answer != q.OptionD)
      std::abort();

  auto pictures = C::parsePictures(text, "pictures.json");
  if (!pictures.ok() && !pictures.rows.empty()) std::abort();
  // The image path must be relative: a leading slash aborts, as does an empty path.
  for (const auto& p : pictures.rows)
    if (!p.Ques.empty() && (p.AnimalImage.empty() || p.AnimalImage.front() == '/')) std::abort();

  auto patterns = C::parsePatterns(text, "patterns.json");
  for (const auto& p : patterns.rows)
    if (!p.First.empty() && (p.Second.empty() || p.Third.empty() || p.AnimationName.empty())) std::abort();

  auto levels = game::LevelTable::parse(text, "levels.json");
  if (!levels.ok() && !levels.levels.empty()) std::abort();
  for (size_t i = 0; i < levels.levels.size(); ++i) {
    const auto& l = levels.levels[i];
    // A row's level must match its position, counted from 0, so the third row has to hold level 2.
    // The variant may be anything from 0 up to and including kLastLevel.
    if (l.level != int(i) || l.variant < 0 || l.variant > game::LevelTable::kLastLevel) std::abort();
    for (const auto& step : l.row)
      if (!game::LevelTable::rowOperations().count(step.op)) std::abort();
    // Equal bounds are allowed, which gives a fixed number of draws.
    if (l.draws.max < l.draws.min) std::abort();
  }

  auto dialogs = game::TeacherDialogs::parse(text, "dialogs.json");
  if (!dialogs.ok() && !dialogs.dialogs.empty()) std::abort();
  for (const auto& d : dialogs.dialogs)
    if (d.id.empty() || d.lines.empty()) std::abort();
  return 0;
}

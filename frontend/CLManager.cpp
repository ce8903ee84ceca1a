/*
 * Turns a category's stored progress number into open and locked level icons. A category name
 * picks both a length array and an icon container, and levelseletiondivide() walks the icons,
 * setting overlay, button and highlight from the progress. It runs at start for the last chosen
 * category and can be called again for another one. setLevel() hands the picked level on through
 * the preferences.
 */
#include "frontend/CLManager.h"

#include "director/CategorySelection.h"
#include "director/PrefKeys.h"
#include "director/SceneNames.h"
#include "director/ids.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

namespace keys = prefkeys;

void CLManager::start() {
  levelseletiondivide(engine().service<CategorySelection>().modelselected.value_or(""));
}

void CLManager::update() {
  // The Back key of a phone.
  if (engine().service<eng::Input>().getKey("escape")) engine().scenes().load(scenes::kMainMenu);
}

const std::vector<std::string>* CLManager::lengthsOf(const std::string& category) const {
  if (category == keys::kSport) return &levelIcons2;
  if (category == keys::kSchool) return &levelIcons;
  if (category == keys::kArcher) return &levelIcons1;
  return nullptr;
}

const CLManager::ObjectRef* CLManager::containerOf(const std::string& category) const {
  if (category == keys::kSport) return &container;
  if (category == keys::kSchool) return &Container1;
  if (category == keys::kArcher) return &Container2;
  return nullptr;
}

// An unknown category, an unset container or a container without children gives an empty list, so
// the icon loop then does nothing.
std::vector<eng::GameObject*> CLManager::iconsOf(const std::string& category) const {
  const ObjectRef* c = containerOf(category);
  if (!c || !*c || (*c)->children().empty()) return {};
  return (*c)->children()[0]->children();
}

// A child named "Overlay" that has no image also falls back to the icon's own image. The result
// can still be null, so callers test it.
eng::Image* CLManager::overlayOf(eng::GameObject& icon) {
  if (eng::GameObject* o = icon.findChild("Overlay"))
    if (auto* img = o->getComponent<eng::Image>()) return img;
  return icon.getComponent<eng::Image>();
}

void CLManager::levelseletiondivide(const std::string& Selectionchecking) {
  const std::vector<std::string>* lengths = lengthsOf(Selectionchecking);
  if (!lengths) return;
  const int p = prefs().getInt(Selectionchecking);
  const int length = int(lengths->size());
  const std::vector<eng::GameObject*> icons = iconsOf(Selectionchecking);
  for (int i = 0; i < int(icons.size()); ++i) {
    eng::GameObject& icon = *icons[size_t(i)];
    eng::Image* overlay = overlayOf(icon);
    auto* button = icon.getComponent<eng::Button>();
    // With p = 2, a length of 10 and 5 icons, icons 0 to 2 open and 3 and 4 lock. An icon at or
    // below p but beyond the length matches neither branch and keeps the look it had.
    if (p >= i && i < length) {
      log().write(std::to_string(i) + " icon" + std::to_string(length));
      if (overlay) overlay->color = eng::Color(1, 1, 1, 0);
      if (button) button->interactable = true;
    }
    if (p < i) {
      // Reached once per locked icon, so the animator at p is enabled only when at least one icon
      // lies past it. A negative p locks every icon and highlights none.
      if (p >= 0 && p < int(icons.size()) && !icons[size_t(p)]->children().empty())
        if (auto* anim = icons[size_t(p)]->children()[0]->getComponent<eng::Animator>())
          anim->setEnabled(true);
      if (overlay) {
        overlay->color = eng::Color::white();
        overlay->sprite = lockImage;
      }
      if (button) button->interactable = false;
    }
  }
}

void CLManager::setLevel(int selectedLevel) {
  engine().scenes().load(scenes::kLoading);
  prefs().setInt(levelKey, selectedLevel);
}

void CLManager::AddPembrick() { engine().service<eng::UrlHandler>().openUrl(ids::PEMBRICK_URL); }

}  // namespace game

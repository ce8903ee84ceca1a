/*
 * Builds the rows of a settings panel and keeps what they show in step with the preference store.
 * A press runs change(), which loads the stored settings, edits one field, saves, applies the
 * result to the engine and has Rows rewrite its readouts from the store. Rows sits on the outer
 * panel, and the controls reach it through the parent of the box they are built in, so it must be
 * added before the first row. open() refreshes as well, because the value texts are built empty.
 */
#include "scenes/SettingsPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "scenes/level/UiKit.h"
#include "services/GameSettings.h"

namespace scenes {

namespace {

using game::GameSettings;
using level::Anchor;
using level::UiKit;

constexpr float kLeft = -230, kRight = 230;
// Rows lie 100 apart and the controls are 88 high, which leaves 12 between one row and the next.
constexpr float kRows[] = {100, 200, 300, 400};

// What a row shows, and how the panel refreshes it.
struct Readout {
  eng::Ref<eng::Text> text;
  std::function<std::string(const GameSettings&)> show;
};

// Holds one readout for each stepper or toggle, in the order they were built. A refresh loads the
// settings once, so the rows agree with one another, and it skips a text that no longer exists.
struct Rows : eng::Component {
  std::vector<Readout> readouts;
  void refresh() {
    const GameSettings s = GameSettings::load(prefs());
    for (Readout& r : readouts)
      if (r.text) r.text->text = r.show(s);
  }
};

// Loads afresh instead of editing a kept copy, so the other fields stay as last stored. The save
// must come before refresh(), which reads the store again. `panel` must carry Rows.
void change(eng::GameObject* panel, const std::function<void(GameSettings&)>& edit) {
  eng::Engine& engine = panel->getComponent<Rows>()->engine();
  GameSettings s = GameSettings::load(engine.prefs());
  edit(s);
  s.save(engine.prefs());
  s.apply(engine);
  panel->getComponent<Rows>()->refresh();
}

eng::GameObject* label(eng::GameObject* box, const std::string& name, const std::string& words, float x,
                       float y, float width) {
  return UiKit::text(box, name + "Label", words, Anchor::Top, {x, y}, {width, 88}, 28);
}

// `box` must be a direct child of the panel that carries Rows. The step is added first and then
// clamped to lo..hi: with music at 95, + makes 105 and stores 100, and - then gives 90.
void stepper(eng::GameObject* box, const std::string& name, const std::string& words, float col, float row,
             int step, int GameSettings::*field, int lo, int hi) {
  eng::GameObject* panel = box->parent();
  label(box, name, words, col - 125, row, 190);
  auto rows = panel->getComponent<Rows>();
  eng::GameObject* value = UiKit::text(box, name + "Value", "", Anchor::Top, {col + 110, row}, {86, 88}, 28);
  rows->readouts.push_back({value->getComponent<eng::Text>()->ref<eng::Text>(),
                            [field](const GameSettings& s) { return std::to_string(s.*field) + "%"; }});
  // Makes the handler for one direction. The handler outlives this call, so it captures by value;
  // the inner lambda may capture by reference because change() runs it before returning.
  auto by = [panel, field, lo, hi](int delta) {
    return [panel, field, lo, hi, delta] {
      change(panel, [&](GameSettings& s) { s.*field = std::clamp(s.*field + delta, lo, hi); });
    };
  };
  UiKit::button(box, name + "Down", "-", Anchor::Top, {col + 20, row}, {88, 88}, by(-step), "secondary");
  UiKit::button(box, name + "Up", "+", Anchor::Top, {col + 200, row}, {88, 88}, by(step), "secondary");
}

void toggle(eng::GameObject* box, const std::string& name, const std::string& words, float col, float row,
            bool GameSettings::*field) {
  eng::GameObject* panel = box->parent();
  eng::Engine& engine = panel->getComponent<Rows>()->engine();
  // Both words are looked up once, at build, and copied into the readout.
  const std::string on = game::uiText(engine, "settings.on"), off = game::uiText(engine, "settings.off");
  label(box, name, words, col - 80, row, 280);
  eng::GameObject* b = UiKit::button(
      box, name + "Toggle", "", Anchor::Top, {col + 150, row}, {150, 88},
      [panel, field] { change(panel, [&](GameSettings& s) { s.*field = !(s.*field); }); }, "secondary");
  // The button's own caption serves as the readout, so it is built empty and gets its word at the
  // first refresh.
  eng::GameObject* caption = b->findChild("Text");
  panel->getComponent<Rows>()->readouts.push_back(
      {caption->getComponent<eng::Text>()->ref<eng::Text>(),
       [field, on, off](const GameSettings& s) { return s.*field ? on : off; }});
}

}  // namespace

eng::GameObject* SettingsPanel::build(eng::GameObject* canvas, std::function<void()> onClose) {
  eng::GameObject* panel = UiKit::panel(canvas, kName, Anchor::Center, {}, {}, {0, 0, 0, 0.6f});
  eng::Engine& engine = panel->addComponent<Rows>()->engine();
  auto say = [&engine](const char* key) { return game::uiText(engine, key); };
  eng::GameObject* box = UiKit::panel(panel, "SettingsBox", UiKit::layout(panel, "settings", "SettingsBox"),
                                      {0.145f, 0.212f, 0.431f, 1});
  UiKit::text(box, "SettingsTitle", say("settings.title"), UiKit::layout(box, "settings", "SettingsTitle"),
              44);
  stepper(box, "Music", say("settings.music"), kLeft, kRows[0], kVolumeStep, &GameSettings::music, 0, 100);
  stepper(box, "Effects", say("settings.effects"), kLeft, kRows[1], kVolumeStep, &GameSettings::effects, 0,
          100);
  stepper(box, "Size", say("settings.buttonSize"), kLeft, kRows[2], kSizeStep, &GameSettings::buttonSize,
          GameSettings::kMinButtonSize, GameSettings::kMaxButtonSize);
  toggle(box, "Mute", say("settings.mute"), kLeft + 30, kRows[3], &GameSettings::mute);
  toggle(box, "LeftHanded", say("settings.leftHanded"), kRight, kRows[0], &GameSettings::leftHanded);
  toggle(box, "SkipIntros", say("settings.skipIntros"), kRight, kRows[1], &GameSettings::skipSeenIntros);
  toggle(box, "Vibration", say("settings.vibration"), kRight, kRows[2], &GameSettings::vibration);
  UiKit::button(box, "CloseSettings", say("settings.close"), UiKit::layout(box, "settings", "CloseSettings"),
                [panel, onClose] {
                  panel->setActive(false);
                  if (onClose) onClose();
                });
  panel->setActive(false);
  return panel;
}

// A null panel is ignored.
void SettingsPanel::open(eng::GameObject* panel) {
  if (!panel) return;
  panel->setActive(true);
  if (auto* rows = panel->getComponent<Rows>()) rows->refresh();
}

}  // namespace scenes

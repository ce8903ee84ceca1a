#include "services/GameSettings.h"

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

int readInt(const eng::Prefs& p, const char* key, int fallback, int lo, int hi) {
  return p.hasKey(key) ? std::clamp(p.getInt(key), lo, hi) : fallback;
}

// A touch control's place as the level built it, so sizes and sides are applied to
// it afresh each time rather than on top of the last choice.
struct BuiltPlace : eng::Component {
  eng::Vec2 anchorMin, anchorMax, pivot, position, size;
};

}  // namespace

GameSettings GameSettings::load(const eng::Prefs& p) {
  GameSettings s;
  s.music = readInt(p, kMusic, s.music, 0, 100);
  s.effects = readInt(p, kEffects, s.effects, 0, 100);
  s.mute = readInt(p, kMute, 0, 0, 1) == 1;
  s.buttonSize = readInt(p, kButtonSize, s.buttonSize, kMinButtonSize, kMaxButtonSize);
  s.leftHanded = readInt(p, kLeftHanded, 0, 0, 1) == 1;
  s.skipSeenIntros = readInt(p, kSkipSeenIntros, 1, 0, 1) == 1;
  s.vibration = readInt(p, kVibration, 1, 0, 1) == 1;
  return s;
}

void GameSettings::save(eng::Prefs& p) const {
  p.setInt(kMusic, music);
  p.setInt(kEffects, effects);
  p.setInt(kMute, mute ? 1 : 0);
  p.setInt(kButtonSize, buttonSize);
  p.setInt(kLeftHanded, leftHanded ? 1 : 0);
  p.setInt(kSkipSeenIntros, skipSeenIntros ? 1 : 0);
  p.setInt(kVibration, vibration ? 1 : 0);
}

void GameSettings::apply(eng::Engine& engine) const {
  applyVolumes(engine);
  eng::Scene& scene = engine.scenes().active();
  for (eng::AudioSource* s : scene.findObjectsOfType<eng::AudioSource>()) s->refreshVolume();
  applyToControls(scene);
}

void GameSettings::applyVolumes(eng::Engine& engine) const {
  auto& audio = engine.service<eng::Audio>();
  audio.setGroupVolume(eng::Audio::Group::Music, mute ? 0 : float(music) / 100);
  audio.setGroupVolume(eng::Audio::Group::Effects, mute ? 0 : float(effects) / 100);
}

void GameSettings::applyToControls(eng::Scene& scene) const {
  // Switched-off controls too, so one that comes up later is already in its place.
  std::vector<eng::TouchControl*> controls;
  for (eng::GameObject* o : scene.allObjects())
    if (auto* c = o->getComponent<eng::TouchControl>()) controls.push_back(c);
  const float chosen = float(buttonSize) / 100;
  // The chosen size, or the largest below it (down to the built size) at which the
  // controls on screen now stay apart and on the screen.
  for (float scale = chosen;; scale -= kFitStep) {
    if (scale < 1) scale = std::min(chosen, 1.0f);
    for (eng::TouchControl* c : controls) place(*c, scale);
    if (scale <= 1 || fits(controls, scene.engine())) break;
  }
}

void GameSettings::place(eng::TouchControl& control, float scale) const {
  eng::GameObject& o = control.gameObject();
  auto* rt = o.getComponent<eng::RectTransform>();
  if (!rt) return;
  auto* built = o.getComponent<BuiltPlace>();
  if (!built) {
    built = o.addComponent<BuiltPlace>();
    built->anchorMin = rt->anchorMin;
    built->anchorMax = rt->anchorMax;
    built->pivot = rt->pivot;
    built->position = rt->anchoredPosition;
    built->size = rt->sizeDelta;
  }
  rt->sizeDelta = built->size * scale;
  rt->anchorMin = built->anchorMin;
  rt->anchorMax = built->anchorMax;
  rt->pivot = built->pivot;
  // The offset from the anchor grows with the size, so a group of controls keeps its
  // shape and its gaps instead of growing into itself.
  rt->anchoredPosition = built->position * scale;
  if (leftHanded) {
    // Mirrored about the screen's middle: the same distance in from the other side.
    rt->anchorMin.x = 1 - built->anchorMax.x;
    rt->anchorMax.x = 1 - built->anchorMin.x;
    rt->pivot.x = 1 - built->pivot.x;
    rt->anchoredPosition.x = -rt->anchoredPosition.x;
  }
}

bool GameSettings::fits(const std::vector<eng::TouchControl*>& controls, const eng::Engine& engine) {
  std::vector<eng::Rect> shown;
  const float w = float(engine.screenWidth()), h = float(engine.screenHeight());
  for (eng::TouchControl* c : controls) {
    if (!c->shown()) continue;
    const eng::Rect r = c->drawRect();
    if (r.x < 0 || r.y < 0 || r.x + r.width > w || r.y + r.height > h) return false;
    for (const eng::Rect& o : shown)
      if (r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height)
        return false;
    shown.push_back(r);
  }
  return true;
}

}  // namespace game

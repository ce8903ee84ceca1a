/*
 * Changes the hero's size in two phases: update nudges the scale every frame while a flag is up,
 * and the resize sequence ends that phase with the exact scale, the matching camera view and the
 * swapped touch buttons.
 */
#include "player/Shrink.h"

#include "director/PlayerSelection.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/kits/TouchController.h"

namespace game {

void Shrink::start() {
  Sizinglow = SizingNormal = false;
  // Only the pupil with choice 0 starts with the shrink button; the grow button waits until a
  // shrink has finished.
  setZone(kShrinkZone, engine().service<PlayerSelection>().choice == 0);
  setZone(kGrowZone, false);
}

void Shrink::setZone(int index, bool shown) const {
  if (Cfpp)
    if (auto* kit = Cfpp->getComponent<eng::TouchController>()) kit->setZone(index, shown);
}

void Shrink::setScale(float s) const {
  if (Hero) Hero->transform().setLocalScale(eng::Vec3::one() * s);
}

void Shrink::frame(const eng::FollowView& v) const {
  auto* follow = MainCam ? MainCam->getComponent<eng::FollowCamera>() : nullptr;
  if (!follow) return;
  follow->distance = v.distance;
  follow->height = v.height;
  follow->angle = v.angle;
}

void Shrink::update() {
  const eng::Input& in = engine().service<eng::Input>();
  const bool j = in.getKeyDown("j");
  if (in.getButton("Fire10") || j) {
    Sizinglow = true;
    startSequence(resize(true), "shrink");
  }
  if (in.getButton("Fire11") || j) {
    SizingNormal = true;
    startSequence(resize(false), "grow");
  }
  if (!Hero) return;
  eng::Vec3 scale = Hero->transform().localScale();
  // The step counts per frame, not per second; the final size does not depend on it, because
  // resize sets it outright.
  if (Sizinglow) scale = scale - eng::Vec3::one() * step;
  if (SizingNormal) scale = scale + eng::Vec3::one() * step;
  Hero->transform().setLocalScale(scale);
}

eng::Sequence Shrink::resize(bool small) {
  co_await eng::wait(kResize);
  if (small) {
    // The flag drops before the exact scale is set, so later frames do not step away from it.
    Sizinglow = false;
    setScale(smallScale);
    frame(smallView);
  } else {
    SizingNormal = false;
    setScale(normalScale);
    frame(normalView);
  }
  // Exactly one of the two buttons is shown: after shrinking the grow button, after growing the
  // shrink button.
  setZone(kShrinkZone, !small);
  setZone(kGrowZone, small);
}

}  // namespace game

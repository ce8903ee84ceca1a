/*
 * Turns the director's bike panel into the bicycle's touch controls. A table describes the buttons
 * and one loop creates them, each holding a virtual input named by BikeKit, so the buttons and the
 * kit meet only through those input names. The kit component is then added to the same panel and
 * given the chase point, the camera and the crash hint.
 */
#include "scenes/level/vehicles/BikeHud.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/FollowCamera.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "vehicles/BikeKit.h"

namespace scenes::level {

namespace {

using game::BikeKit;

// One row of the button table; `at` is the offset from the anchor and `size` is in the same units.
struct Control {
  const char* name;
  const char* input;
  const char* label;
  eng::Vec2 anchor, at, size;
  eng::Color colour;
};

constexpr eng::Color kSteer{0.25f, 0.55f, 1, 0.7f}, kGo{0.2f, 0.8f, 0.3f, 0.75f},
    kStop{0.95f, 0.25f, 0.2f, 0.7f}, kSkid{1, 0.55f, 0.1f, 0.7f}, kLean{0.6f, 0.4f, 0.9f, 0.7f},
    kStunt{1, 0.85f, 0.15f, 0.7f}, kRestart{0.85f, 0.85f, 0.9f, 0.7f};

// Negative y moves up from the bottom edge, and offsets add up with the sizes. The pedal starts 30
// up and is 160 high, ending at 190, so the lean button at 204 leaves a gap of 14. When resizing
// one button, move those stacked above or beside it.
const Control kControls[] = {
    {"BikeLeftButton", BikeKit::kLeft, "Left", Anchor::BottomLeft, {30, -30}, {140, 140}, kSteer},
    {"BikeRightButton", BikeKit::kRight, "Right", Anchor::BottomLeft, {190, -30}, {140, 140}, kSteer},
    {"BikePedalButton", BikeKit::kPedal, "Pedal", Anchor::BottomRight, {-30, -30}, {160, 160}, kGo},
    {"BikeLeanForwardButton",
     BikeKit::kLeanForward,
     "Lean",
     Anchor::BottomRight,
     {-30, -204},
     {160, 96},
     kLean},
    {"BikeBrakeButton", BikeKit::kBrake, "Brake", Anchor::BottomRight, {-210, -30}, {120, 120}, kStop},
    {"BikeRearBrakeButton", BikeKit::kRearBrake, "Skid", Anchor::BottomRight, {-210, -162}, {120, 96}, kSkid},
    {"BikeLeanBackButton", BikeKit::kLeanBack, "Back", Anchor::BottomRight, {-210, -270}, {120, 96}, kLean},
    {"BikeHopButton", BikeKit::kStunts[0].input, "Hop", Anchor::Bottom, {-100, -30}, {90, 90}, kStunt},
    {"BikeFlipButton", BikeKit::kStunts[1].input, "Flip", Anchor::Bottom, {0, -30}, {90, 90}, kStunt},
    {"BikeTurnButton", BikeKit::kStunts[2].input, "Turn", Anchor::Bottom, {100, -30}, {90, 90}, kStunt},
    {"BikeRestartButton", BikeKit::kRestart, "Restart", Anchor::Bottom, {0, -140}, {150, 90}, kRestart},
};

}  // namespace

void BikeHud::build(LevelBuild& b) {
  eng::GameObject* panel = b.qm.Bikecontrolls.get();
  // Without the panel there is nowhere to put the controls, so the kit is not added either.
  if (!panel) return;
  // The panel becomes the whole screen, see-through: the controls sit on its edges.
  if (auto* rect = panel->getComponent<eng::RectTransform>()) rect->stretch();
  // Invisible and open to touches, so the full-screen panel does not block what lies between the
  // buttons.
  if (auto* image = panel->getComponent<eng::Image>()) {
    image->color = {0, 0, 0, 0};
    image->raycastTarget = false;
  }
  for (const Control& c : kControls) {
    eng::GameObject* obj = b.scene.create(c.name, panel);
    obj->addComponent<eng::RectTransform>()->place(c.anchor, c.at, c.size);
    auto* control = obj->addComponent<eng::TouchControl>(eng::TouchControlKind::Button, c.input, -1, c.label);
    control->color = c.colour;
  }
  auto* kit = panel->addComponent<BikeKit>();
  // Has no parent, so it does not move with the panel.
  kit->chasePoint = b.group("BikeChasePoint", nullptr)->ref();
  // The camera is optional: if it or its follow component is absent, `chaseCamera` stays unset.
  if (eng::GameObject* cam = b.qm.MainCam.get())
    if (auto* follow = cam->getComponent<eng::FollowCamera>())
      kit->chaseCamera = follow->ref<eng::FollowCamera>();
  eng::GameObject* hint = UiKit::text(panel, "BikeCrashHint", UiKit::say(panel, "bike.bikeCrashHint"),
                                      Anchor::Center, {0, -40}, {700, 80}, 44);
  // Starts hidden; the kit holds the reference needed to show it.
  hint->setActive(false);
  kit->crashHint = hint->ref();
}

}  // namespace scenes::level

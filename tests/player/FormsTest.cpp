// [player] Walk and fly forms, the vehicle, the mounts with their zone layouts, the
// rig binding and the active-pupil record.

#include "PupilFixture.h"

#include "director/PlayerOn.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/kits/AnimationDriver.h"
#include "engine/kits/FollowCamera.h"
#include "engine/kits/TouchController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TouchControl.h"
#include "player/FlightState.h"
#include "player/Tranformation.h"
#include "player/dogsactive.h"
#include "player/playerTransform.h"

namespace game::test {
namespace {

// Loads level 0 and works on the director's form switcher. Changing form is delayed: flySetting
// and walkSetting return at once and the swap comes 0.2 seconds later, so tests look on both sides
// of that moment. Positions are read from hidden objects too, because an inactive object keeps its
// transform.
class Forms : public PupilTest {
 protected:
  void SetUp() override { load(0); }
  Tranformation* forms() const { return onDirector<Tranformation>(); }
  eng::GameObject* flyer() const { return forms()->flyingRobo[0].get(); }
  eng::Vec3 at(eng::GameObject* o) const { return o->transform().position(); }
};

TEST_F(Forms, FlyingFormTakesOverAfterPointTwoSecondsTenUnitsAbove) {
  const eng::Vec3 start = at(pupil());
  forms()->flySetting();
  // 0.15 seconds is short of the delay, and the next 0.1 takes it past. Until then the pupil stays
  // active, so there is no moment without a hero.
  seconds(0.15);
  EXPECT_FALSE(forms()->flying);
  EXPECT_TRUE(pupil()->activeSelf());
  seconds(0.1);
  EXPECT_TRUE(forms()->flying);
  EXPECT_FALSE(pupil()->activeSelf());
  EXPECT_FALSE(forms()->MainControl->activeSelf());
  EXPECT_TRUE(flyer()->activeSelf());
  EXPECT_TRUE(forms()->Cameras[0]->activeSelf());
  EXPECT_TRUE(flyer()->findChild("Arrow")->activeSelf());
  EXPECT_TRUE(forms()->Walk->activeSelf());
  EXPECT_FALSE(forms()->Fly->activeSelf());
  EXPECT_NEAR(at(flyer()).y, start.y + 10, 0.05f);
  EXPECT_NEAR(at(flyer()).x, start.x, 0.05f);
}

TEST_F(Forms, LastQuestKeepsTheFlyingFormsArrowHidden) {
  // Set before the call, as the flag is to count when the form is swapped in.
  qm->lastQuest = true;
  forms()->flySetting();
  seconds(0.3);
  EXPECT_FALSE(flyer()->findChild("Arrow")->activeSelf());
}

// The calls fall due at 0.2 and 0.3 seconds. At 0.25 the first has run and the form is thrown to
// (50, 50, 50); by 0.35 the second has brought it back. The pupil's step of 3 along x shows that
// its latest position is used, not the one at the first call.
TEST_F(Forms, TwoFlyCallsBothPlaceTheFormAboveThePupilsLastPosition) {
  forms()->flySetting();
  seconds(0.1);
  pupil()->transform().setPosition(at(pupil()) + eng::Vec3{3, 0, 0});
  forms()->flySetting();
  seconds(0.15);  // the first has run
  flyer()->transform().setPosition({50, 50, 50});
  seconds(0.1);  // the second places it again
  EXPECT_NEAR(at(flyer()).x, at(pupil()).x, 0.05f);
  EXPECT_NEAR(at(flyer()).y, at(pupil()).y + 10, 0.05f);
}

TEST_F(Forms, WalkingAgainPutsThePupilWhereTheFlyingFormIs) {
  forms()->flySetting();
  seconds(0.3);
  flyer()->transform().setPosition({5, 12, 7});
  forms()->walkSetting();
  // The flying body is frozen as soon as walking is asked for, so it holds its place until the
  // pupil takes over, and it is released after the swap.
  EXPECT_EQ(flyer()->getComponent<eng::Rigidbody>()->constraints, eng::RigidbodyConstraints::FreezeAll);
  seconds(0.25);
  EXPECT_FALSE(forms()->flying);
  EXPECT_TRUE(pupil()->activeSelf());
  EXPECT_FALSE(flyer()->activeSelf());
  EXPECT_FALSE(forms()->Cameras[0]->activeSelf());
  EXPECT_EQ(flyer()->getComponent<eng::Rigidbody>()->constraints, eng::RigidbodyConstraints::None);
  // Height is left out, since the form was at 12 and the pupil may already be falling.
  EXPECT_NEAR(at(pupil()).x, 5, 0.1f);
  EXPECT_NEAR(at(pupil()).z, 7, 0.1f);
}

// The flying form was never active, but its transform still decides where the pupil goes. The form
// is therefore placed somewhere the pupil is not, to make the move visible.
TEST_F(Forms, WalkSettingWhileWalkingOnlyMovesThePupilToTheHiddenForm) {
  flyer()->transform().setPosition({-4, 1, 3});
  forms()->walkSetting();
  seconds(0.25);
  EXPECT_TRUE(pupil()->activeSelf());
  EXPECT_FALSE(forms()->flying);
  EXPECT_NEAR(at(pupil()).x, -4, 0.1f);
  EXPECT_NEAR(at(pupil()).z, 3, 0.1f);
}

class Vehicle : public Forms {
 protected:
  // A parked car, frozen until someone gets in. The pointer is optional so a test can leave it
  // out; the arrow is there in either case, hidden at first.
  eng::GameObject* car(bool withPointer) {
    eng::GameObject* c = engine->scene().create("Car");
    c->transform().setPosition({20, 0.5f, 30});
    c->addComponent<eng::Rigidbody>()->constraints = eng::RigidbodyConstraints::FreezeAll;
    if (withPointer) engine->scene().create("Pointer", c);
    engine->scene().create("ArrowObject", c)->setActive(false);
    return c;
  }
};

TEST_F(Vehicle, GettingInHidesThePupilAndTheDrivingCameraFollowsTheCar) {
  eng::GameObject* c = car(true);
  // sitInVehicle takes no argument: the car handed over here is the one that is entered.
  forms()->showDriveButton(c);
  EXPECT_TRUE(forms()->Drive->activeSelf());
  forms()->sitInVehicle();
  EXPECT_TRUE(forms()->driving);
  EXPECT_FALSE(pupil()->activeSelf());
  EXPECT_FALSE(c->findChild("Pointer")->activeSelf());
  EXPECT_EQ(c->getComponent<eng::Rigidbody>()->constraints, eng::RigidbodyConstraints::None);
  EXPECT_TRUE(forms()->drivingCam->activeSelf());
  EXPECT_EQ(forms()->drivingCam->getComponent<eng::FollowCamera>()->getTarget(), c);
  EXPECT_FALSE(c->findChild("ArrowObject")->activeSelf()) << "no car mission";
}

TEST_F(Vehicle, GettingOutPutsThePupilSixAlongXAndOneAlongZAtItsOwnHeight) {
  eng::GameObject* c = car(true);
  forms()->showDriveButton(c);
  forms()->sitInVehicle();
  // The pupil is hidden at this point, and its height is taken over unchanged. No frame runs after
  // getting out, so gravity cannot disturb the exact comparison: 20 + 6 = 26 and 30 + 1 = 31.
  const float height = at(pupil()).y;
  forms()->getOutOfVehicle();
  EXPECT_FALSE(forms()->driving);
  EXPECT_TRUE(pupil()->activeSelf());
  EXPECT_FLOAT_EQ(at(pupil()).x, 26);
  EXPECT_FLOAT_EQ(at(pupil()).z, 31);
  EXPECT_FLOAT_EQ(at(pupil()).y, height);
  EXPECT_FALSE(forms()->drivingCam->activeSelf());
  EXPECT_TRUE(forms()->Fly->activeSelf());
}

TEST_F(Vehicle, CarMissionShowsTheCarsArrowUnlessItIsTheLastQuest) {
  for (bool last : {false, true}) {
    eng::GameObject* c = car(true);
    qm->carMission = true;
    qm->lastQuest = last;
    // Cleared so the second round cannot go on using the arrow of the first round's car.
    forms()->arrow = nullptr;
    forms()->showDriveButton(c);
    forms()->sitInVehicle();
    EXPECT_EQ(c->findChild("ArrowObject")->activeSelf(), !last) << "lastQuest " << last;
    forms()->getOutOfVehicle();
    EXPECT_FALSE(c->findChild("ArrowObject")->activeSelf());
  }
  // Counted over both rounds, so just one of the two logs it.
  EXPECT_EQ(engine->log().count("change car arrow"), 1u);
}

TEST_F(Vehicle, CarWithoutPointerIsLoggedAndStillEntered) {
  forms()->showDriveButton(car(false));
  forms()->sitInVehicle();
  EXPECT_TRUE(engine->log().contains(Tranformation::kNoPointer));
  EXPECT_TRUE(forms()->driving);
}

// showDriveButton was not called, so there is no car to step out of. The pupil must not be shifted
// by the 6 and 1 used beside a car.
TEST_F(Vehicle, GettingOutWithoutAVehicleRestoresWalkingWhereThePupilIs) {
  const eng::Vec3 before = at(pupil());
  forms()->getOutOfVehicle();
  EXPECT_TRUE(pupil()->activeSelf());
  EXPECT_TRUE(forms()->MainControl->activeSelf());
  EXPECT_EQ(at(pupil()), before);
}

// --- Mounts and zones ---

class Mounts : public Forms {
 protected:
  // The HUD up, as once the level's instructions are closed.
  void SetUp() override {
    // The level has to be loaded before the controls can be switched on, and the frame after that
    // lets the layout take effect.
    Forms::SetUp();
    qm->ControlsOn();
    frames(1);
  }
  playerTransform* mounts() const { return engine->scene().findObjectOfType<playerTransform>(); }
  bool zone(int i) { return input().zoneVisible(i); }
  // The order is zones 0, 1, 6, 7 and 8, and the three layouts below are written in that order. A
  // change here must be made there as well.
  std::vector<bool> zones() { return {zone(0), zone(1), zone(6), zone(7), zone(8)}; }
  // Down for a frame and up for a frame, so a press uses two frames. The walk-in it starts is
  // already that far along when the caller begins to wait.
  void press(const char* button) {
    input().setVirtualButton(button, true);
    frames(1);
    input().setVirtualButton(button, false);
    frames(1);
  }
};

// Zones 0, 1 and 6 are shown for walking. A mount gives up 0 and 1 for 7 and 8 and keeps 6. During
// a walk-in the five are hidden.
const std::vector<bool> kWalking{true, true, true, false, false};
const std::vector<bool> kMount{false, false, true, true, true};
const std::vector<bool> kNone{false, false, false, false, false};

TEST_F(Mounts, StartsInTheWalkingLayout) { EXPECT_EQ(zones(), kWalking); }

TEST_F(Mounts, HorseWalkInHidesEveryZoneForASecondThenSwapsTheModel) {
  press("Fire3");
  EXPECT_EQ(zones(), kNone);
  EXPECT_FALSE(mounts()->allcontrols);
  EXPECT_FALSE(mounts()->joystick->activeSelf());
  eng::GameObject* walkIn = mounts()->horseinmodel.get();
  EXPECT_TRUE(walkIn->activeSelf());
  const eng::Vec3 from = at(walkIn);
  seconds(0.5);
  EXPECT_NEAR(eng::distance(at(walkIn), from), 2, 0.2f) << "4 units a second";
  // Together with the half second before, 1.05 seconds pass the walk-in's one second, so the model
  // is already swapped. The zones need one more frame, as the layout is applied after the walk-in
  // ends.
  seconds(0.55);
  EXPECT_TRUE(mounts()->Horse->activeSelf());
  EXPECT_EQ(trigger()->mainModel.get(), mounts()->Horse.get());
  EXPECT_EQ(pupil()->getComponent<eng::AnimationDriver>()->animator.get(), mounts()->horseanim.get());
  EXPECT_FALSE(walkIn->activeSelf());
  EXPECT_TRUE(mounts()->joystick->activeSelf());
  frames(1);
  EXPECT_EQ(zones(), kWalking);
}

TEST_F(Mounts, CowboyTakesTheMountLayoutFromTheNextFrame) {
  press("Fire4");
  seconds(1.05);
  EXPECT_TRUE(mounts()->PlayerOnTank);
  EXPECT_EQ(trigger()->mainModel.get(), mounts()->CowBoy[0].get());
  EXPECT_FALSE(mounts()->Horse->activeSelf());
  frames(1);
  EXPECT_EQ(zones(), kMount);
  // Pressed while mounted, so this checks a change straight from the cowboy to the horse.
  press("Fire3");
  seconds(1.05);
  frames(1);
  EXPECT_FALSE(mounts()->PlayerOnTank) << "the horse button takes the pupil off the cowboy";
  EXPECT_EQ(zones(), kWalking);
}

// A held button reads as down on several frames in a row. It must count once, or a further walk-in
// would begin on the next frame.
TEST_F(Mounts, AHeldButtonStartsOneWalkInWhileItsButtonHides) {
  input().setVirtualButton("Fire3", true);
  frames(3);
  EXPECT_FALSE(mounts()->horseButton->getComponent<eng::TouchControl>()->shown());
  input().setVirtualButton("Fire3", false);
  frames(1);
  // Four frames have gone by since the press, so this waits for the rest of the second. The extra
  // millisecond keeps rounding from ending the wait a frame early.
  seconds(1.0 - 4 * kFrame + 0.001);
  frames(1);  // the walk-in has ended
  EXPECT_TRUE(mounts()->allcontrols);
  // Lowered by hand as a probe. A walk-in begun a frame after the first would end about now and
  // raise the flag again; it stays down when there was just one.
  mounts()->allcontrols = false;
  frames(1);
  EXPECT_FALSE(mounts()->allcontrols) << "no later walk-in was started";
}

// A level that shows no mount buttons (the archery range's "Fire3" is the bow's fan)
// takes no mount from that button or its key, nor does a HUD that is not up.
TEST_F(Mounts, AMountButtonOffScreenStartsNoWalkIn) {
  for (const char* button : {"Fire3", "Fire4"}) {
    for (const char* name : {"HorseButton", "CowboyButton"}) object(name)->setActive(false);
    press(button);
    EXPECT_TRUE(mounts()->allcontrols) << button;
    EXPECT_FALSE(mounts()->horseinmodel->activeSelf()) << button;
    EXPECT_FALSE(mounts()->horseoutmodel->activeSelf()) << button;
  }
  // The buttons are active again, so the HUD being down is what now stops the walk-in.
  for (const char* name : {"HorseButton", "CowboyButton"}) object(name)->setActive(true);
  qm->ControlsOff();
  press("Fire3");
  EXPECT_TRUE(mounts()->allcontrols) << "the HUD is down";
}

// A flying power that is always in the air.
class Airborne : public eng::Component, public FlightState {
 public:
  bool Flying() const override { return true; }
};

// The layout asks the hero of now and the flying power it has now: another hero, or
// its power taken away, changes the layout from the next frame.
TEST_F(Mounts, TheLayoutFollowsTheHeroAndItsFlyingPowerWhenEitherChanges) {
  eng::GameObject* other = engine->scene().create("OtherHero");
  auto* wings = other->addComponent<Airborne>();
  mounts()->Hero = other->ref();
  frames(1);
  EXPECT_FALSE(zone(0)) << "flying hides zones 0, 6 and 7";
  EXPECT_FALSE(zone(6));
  // The hero stays and loses just the component, so the layout may not hold on to a flying power
  // it found earlier.
  engine->scene().destroyComponent(wings);
  frames(1);
  EXPECT_EQ(zones(), kWalking) << "the power is gone";
}

// Zones 0 and 2 start the opposite way from how they should end, so both must be changed. Zones 8
// and 9 start hidden and shown and must come out the same.
TEST(PlayerOnLayout, ShowsTheWalkingZonesAndKeepsEightAndNine) {
  eng::Engine engine;
  auto& input = engine.service<eng::Input>();
  input.setZoneVisible(8, false);
  input.setZoneVisible(9, true);
  input.setZoneVisible(0, true);
  input.setZoneVisible(2, false);
  engine.runFrames(1);
  eng::Scene& s = engine.scene();
  s.beginBuild();
  auto* cfpp = s.create("CFPP")->addComponent<eng::TouchController>();
  auto* on = s.create("Rig")->addComponent<PlayerOn>();
  // Assigned before endBuild, so the rig has its controller before its first frame runs.
  on->Cfpp = cfpp->ref<eng::TouchController>();
  s.endBuild();
  engine.runFrames(1);
  for (int hiddenZone : {0, 4, 7, 8, 10, 11}) EXPECT_FALSE(input.zoneVisible(hiddenZone)) << hiddenZone;
  for (int shownZone : {1, 2, 3, 5, 6, 9}) EXPECT_TRUE(input.zoneVisible(shownZone)) << shownZone;
}

// Nothing is switched first, so index 0 is the model chosen as the level loads. The trigger and
// the driver must agree on it, or attacks and animation would work on different models.
TEST_F(Forms, RigBindingGivesTheAttackTriggerAndDriverTheChosenModel) {
  auto* on = qm->playerList[0]->getComponent<PlayerOn>();
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(trigger()->mainModel.get(), on->Players[0].get());
  EXPECT_EQ(pupil()->getComponent<eng::AnimationDriver>()->animator.get(), on->Anim[0].get());
}

// The waits end at 0.4 and 0.55 seconds, on either side of the half second. The pupil is still the
// active one afterwards: hiding the joystick does not clear that record.
TEST_F(Forms, DisableComponentsHidesTheJoystickHalfASecondLater) {
  auto* active = onDirector<dogsactive>();
  active->disableComponents();
  seconds(0.4);
  EXPECT_TRUE(active->getActiveJoystick()->activeSelf());
  seconds(0.15);
  EXPECT_FALSE(active->getActiveJoystick()->activeSelf());
  EXPECT_EQ(active->germanshepherds(), pupil());
}

}  // namespace
}  // namespace game::test

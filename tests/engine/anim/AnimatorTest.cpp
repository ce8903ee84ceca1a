// [anim] Animation controller: parameters, states, fades, transitions, layers, IK.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/CaseNames.h"

using namespace eng;

namespace {

// Sets up small state machines on one object and checks how they move. Parameters are written by
// name, conditions on them let transitions fire while frames run, and a transition either switches
// at once or fades to its target. Layers hold their own states and times but share the parameters.
// The inverse-kinematics tests add a second component that receives a callback during the frame,
// and they depend on the order in which the components were added.
constexpr double kStep = 0.05;  // frame length used throughout

// Declaration order is initialisation order: engine, then object, then animator. Derived fixtures
// add their own components after this one.
struct AnimatorFixture : ::testing::Test {
  Engine engine;
  GameObject* obj = engine.scene().create("Hero");
  Animator* anim = obj->addComponent<Animator>();

  // Rounds to the nearest number of frames, because a quotient such as 0.15 / 0.05 may land just
  // under 3.
  void run(double seconds) { engine.runFrames(int(seconds / kStep + 0.5), kStep); }
  // Time in units of the state's length: 1.0 is one full cycle, and the value goes on growing past
  // it.
  float normalized(int layer = 0) const { return anim->currentState(layer).normalizedTime; }
};

// ---------------------------------------------------------------- parameters

TEST_F(AnimatorFixture, ParametersReadBackAndAbsentOnesReadAsZero) {
  anim->setBool("Sit", true);
  anim->setFloat("lean", -0.25f);
  anim->setInt("pose", 3);
  EXPECT_TRUE(anim->getBool("Sit"));
  EXPECT_FLOAT_EQ(anim->getFloat("lean"), -0.25f);
  EXPECT_EQ(anim->getInt("pose"), 3);
  // Reading a name nobody wrote gives false or 0, so callers need not declare a parameter before
  // asking for it.
  EXPECT_FALSE(anim->getBool("never"));
  EXPECT_EQ(anim->getFloat("never"), 0.0f);
  EXPECT_EQ(anim->getInt("never"), 0);
  EXPECT_FALSE(anim->isTriggerSet("never"));
}

TEST_F(AnimatorFixture, DeclaredParametersStartAtTheirValue) {
  anim->declareParameter("Speed", AnimatorParameterType::Float, 1.5);
  // The start value is passed as a number for any type; 1 stands for true here.
  anim->declareParameter("Allow", AnimatorParameterType::Bool, 1);
  EXPECT_FLOAT_EQ(anim->getFloat("Speed"), 1.5f);
  EXPECT_TRUE(anim->getBool("Allow"));
}

TEST_F(AnimatorFixture, WriteOfTheWrongTypeIsRefusedAndReportedOnce) {
  // The first write fixes the type of the parameter; later writes of another type are refused.
  anim->setBool("run", true);
  anim->setFloat("run", 0.0f);
  // The repeat is there to show that the same mistake is logged once. The trigger write below is a
  // different mistake and gets its own message.
  anim->setFloat("run", 0.0f);
  anim->setTrigger("run");
  EXPECT_TRUE(anim->getBool("run")) << "the refused writes changed nothing";
  const Log& log = engine.log();
  EXPECT_EQ(log.count("Animator on 'Hero': parameter 'run' is a bool, not a float"), 1u);
  EXPECT_EQ(log.count("Animator on 'Hero': parameter 'run' is a bool, not a trigger"), 1u);
}

TEST_F(AnimatorFixture, TriggerStaysSetUntilATransitionTakesItOrItIsReset) {
  anim->addState("Idle");
  anim->addState("Jump");
  ASSERT_TRUE(anim->addTransition({"Idle", "Jump", {AnimatorCondition::trigger("Jump")}}));
  anim->setTrigger("Wave");  // no transition uses it
  anim->setTrigger("Jump");
  // One frame is enough for the transition to fire and take its trigger. A trigger that stayed set
  // could fire again later.
  run(kStep);
  EXPECT_EQ(anim->currentState().name, "Jump");
  EXPECT_FALSE(anim->isTriggerSet("Jump")) << "consumed by the transition";
  EXPECT_TRUE(anim->isTriggerSet("Wave")) << "nothing consumed it";
  anim->resetTrigger("Wave");
  EXPECT_FALSE(anim->isTriggerSet("Wave"));
}

// ---------------------------------------------------------------- states and time

struct TimeCase {
  const char* label;
  // The expected value is seconds * time scale * both speeds / length. Animator speed 2 on a 2 s
  // state for 1 s gives 1 * 2 / 2 = 1.0.
  float length, stateSpeed, animatorSpeed;
  double timeScale, seconds;
  float expected;
  friend std::ostream& operator<<(std::ostream& os, const TimeCase& c) { return os << c.label; }
};

class StateTime : public AnimatorFixture, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(StateTime, NormalizedTimeFollowsScaledTimeAndSpeeds) {
  const TimeCase& c = GetParam();
  anim->addState(AnimatorState{"Walk", c.length, c.stateSpeed, true});
  anim->setSpeed(c.animatorSpeed);
  engine.time().setTimeScale(c.timeScale);
  run(c.seconds);
  EXPECT_NEAR(normalized(), c.expected, 1e-4) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Animator, StateTime,
                         ::testing::Values(TimeCase{"default 1 s state", 1, 1, 1, 1, 0.5, 0.5f},
                                           TimeCase{"2 s state", 2, 1, 1, 1, 1.0, 0.5f},
                                           TimeCase{"keeps growing past one cycle", 1, 1, 1, 1, 2.5, 2.5f},
                                           TimeCase{"animator speed 2", 2, 1, 2, 1, 1.0, 1.0f},
                                           TimeCase{"state speed 0.5", 1, 0.5f, 1, 1, 1.0, 0.5f},
                                           TimeCase{"half time scale", 1, 1, 1, 0.5, 1.0, 0.5f},
                                           TimeCase{"time scale 0 holds it", 1, 1, 1, 0, 1.0, 0.0f}),
                         qtest::ByPrinted{});

TEST_F(AnimatorFixture, FirstRegisteredStateIsTheDefaultAndPlaysAtOnce) {
  // No play call is needed: the first state added becomes current at time 0, and adding more does
  // not change that.
  anim->addState("Idle");
  anim->addState("Run");
  EXPECT_EQ(anim->currentState().name, "Idle");
  EXPECT_EQ(anim->currentState(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorFixture, PlayingTheStateAlreadyPlayingKeepsItsTime) {
  anim->addState("Punch", 2);
  // 1 s of a 2 s state is 0.5 in normalized time.
  run(1.0);
  ASSERT_TRUE(anim->play("Punch"));
  EXPECT_NEAR(normalized(), 0.5f, 1e-4) << "a play every frame must not pin the state at 0";
  // Passing the start time is what makes the difference: it asks for a restart even if the state
  // is already playing.
  ASSERT_TRUE(anim->play("Punch", 0, 0.0f));
  EXPECT_EQ(normalized(), 0.0f) << "an explicit start time restarts it";
}

TEST_F(AnimatorFixture, PlayOfAnUnknownStateIsRefusedAndReported) {
  anim->addState("Idle");
  EXPECT_FALSE(anim->play("Dance"));
  // Naming the layer narrows the search and changes the message, which is why two different lines
  // are expected below.
  EXPECT_FALSE(anim->play("Dance", 0));
  EXPECT_EQ(anim->currentState().name, "Idle");
  EXPECT_TRUE(engine.log().contains("Animator on 'Hero': no state 'Dance' on any layer"));
  EXPECT_TRUE(engine.log().contains("Animator on 'Hero': no state 'Dance' on layer 0"));
}

TEST_F(AnimatorFixture, PlayWithoutALayerFindsTheLayerHoldingTheState) {
  anim->addState("Idle");
  int arms = anim->addLayer("Arms");
  anim->addState("Fireball", 1, arms);
  ASSERT_TRUE(anim->play("Fireball"));
  // The base layer must keep its own state; playing on one layer does not disturb the others.
  EXPECT_EQ(anim->currentState(arms).name, "Fireball");
  EXPECT_EQ(anim->currentState(0).name, "Idle");
}

TEST_F(AnimatorFixture, CrossFadeRunsItsLengthThenTheTargetIsCurrent) {
  anim->addState("Idle");
  anim->addState("Talk", 2);
  ASSERT_TRUE(anim->crossFade("Talk", 0.5f));
  // Halfway through the fade. Code that asks for the current state still gets the old one; the
  // target is visible through nextState.
  run(0.25);
  EXPECT_TRUE(anim->isInTransition());
  EXPECT_EQ(anim->currentState().name, "Idle") << "the state faded from stays current";
  ASSERT_TRUE(anim->nextState().has_value());
  EXPECT_EQ(anim->nextState()->name, "Talk");
  run(0.25);
  EXPECT_FALSE(anim->isInTransition());
  EXPECT_FALSE(anim->nextState().has_value());
  EXPECT_EQ(anim->currentState().name, "Talk");
  // The target has been running for the whole 0.5 s of the fade, which is 0.25 of its 2 s length.
  EXPECT_NEAR(normalized(), 0.25f, 1e-4) << "the target's time runs from the fade's start";
}

TEST_F(AnimatorFixture, CrossFadeHoldsAtTimeScaleZeroAndRepeatsDoNotRestartIt) {
  anim->addState("Idle");
  anim->addState("Talk");
  anim->crossFade("Talk", 0.5f);
  run(0.2);
  // The fade has 0.3 s left at this point. If the repeat restarted it, the final 0.3 s would not
  // be enough to finish.
  anim->crossFade("Talk", 0.5f);  // asked again every frame by some callers
  engine.time().setTimeScale(0);
  // A second at time scale 0 is longer than the rest of the fade, so the fade would be over here
  // if it ran on unscaled time.
  run(1.0);
  EXPECT_TRUE(anim->isInTransition());
  engine.time().setTimeScale(1);
  run(0.3);
  EXPECT_EQ(anim->currentState().name, "Talk");
  EXPECT_FALSE(anim->isInTransition());
}

TEST_F(AnimatorFixture, PlayCutsARunningFade) {
  anim->addState("Idle");
  anim->addState("Talk");
  anim->addState("Wave");
  anim->crossFade("Talk", 1.0f);
  run(0.2);
  // With 0.8 s of the fade left, play drops both the old state and the fade's target and switches
  // at once.
  anim->play("Wave");
  EXPECT_FALSE(anim->isInTransition());
  EXPECT_EQ(anim->currentState().name, "Wave");
}

// ---------------------------------------------------------------- transitions

TEST_F(AnimatorFixture, ExitTimeTransitionLetsLogicWaitForAStateToFinish) {
  anim->addState("Idle");
  anim->addState(AnimatorState{"GameOver_Open", 0.5f, 1, false});
  AnimatorTransition back{"GameOver_Open", "Idle"};
  // The exit time is in normalized units, not seconds: for this 0.5 s state, 1.0 is reached after
  // 0.5 s.
  back.exitTime = 1.0f;
  ASSERT_TRUE(anim->addTransition(back));
  anim->play("GameOver_Open");
  // 0.4 s is 0.8 of the state, so it must still be current. Another 0.15 s brings it to 1.1, past
  // the exit time.
  run(0.4);
  EXPECT_EQ(anim->currentState().name, "GameOver_Open");
  run(0.15);
  EXPECT_EQ(anim->currentState().name, "Idle");
}

TEST_F(AnimatorFixture, ExitTimeAndConditionMustBothHold) {
  anim->addState("Kick");
  anim->addState("Idle");
  AnimatorTransition t{"Kick", "Idle", {AnimatorCondition::ifFalse("Up")}};
  t.exitTime = 0.5f;
  anim->addTransition(t);
  anim->setBool("Up", true);
  // The state is now well past its exit time of 0.5, yet held by the condition. The exit time is a
  // lower bound and not a single moment, so the transition can still fire when the condition turns
  // true later.
  run(1.0);
  EXPECT_EQ(anim->currentState().name, "Kick") << "past the exit time, condition false";
  anim->setBool("Up", false);
  run(kStep);
  EXPECT_EQ(anim->currentState().name, "Idle");
}

// One condition tested against the fixed parameters run = true, speed = 2.0 and pose = 3, and
// whether it should let the transition through.
struct ConditionCase {
  const char* label;
  AnimatorCondition condition;
  bool fires;
  friend std::ostream& operator<<(std::ostream& os, const ConditionCase& c) { return os << c.label; }
};

class Conditions : public AnimatorFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, TransitionFiresOnlyWhenItsConditionHolds) {
  const ConditionCase& c = GetParam();
  anim->setBool("run", true);
  anim->setFloat("speed", 2.0f);
  anim->setInt("pose", 3);
  anim->addState("Idle");
  anim->addState("Moving");
  // The braces build a transition with a single condition and no exit time, so the condition alone
  // decides.
  ASSERT_TRUE(anim->addTransition({"Idle", "Moving", {c.condition}}));
  run(kStep);
  EXPECT_EQ(anim->currentState().name, c.fires ? "Moving" : "Idle") << c.label;
}

// Comparisons are strict: a speed of 2.0 is not greater than 2.0. A parameter that was not written
// makes its condition false instead of firing or failing.
INSTANTIATE_TEST_SUITE_P(
    Animator, Conditions,
    ::testing::Values(ConditionCase{"bool true", AnimatorCondition::ifTrue("run"), true},
                      ConditionCase{"bool not false", AnimatorCondition::ifFalse("run"), false},
                      ConditionCase{"float above", AnimatorCondition::greater("speed", 1.5f), true},
                      ConditionCase{"float not above itself", AnimatorCondition::greater("speed", 2.0f),
                                    false},
                      ConditionCase{"float below", AnimatorCondition::less("speed", 2.5f), true},
                      ConditionCase{"float not below", AnimatorCondition::less("speed", 1.0f), false},
                      ConditionCase{"int equal", AnimatorCondition::equals("pose", 3), true},
                      ConditionCase{"int not equal", AnimatorCondition::notEqual("pose", 3), false},
                      ConditionCase{"absent parameter", AnimatorCondition::ifTrue("ghost"), false},
                      ConditionCase{"unset trigger", AnimatorCondition::trigger("Jump"), false}),
    qtest::ByPrinted{});

TEST_F(AnimatorFixture, AllConditionsOfATransitionMustHold) {
  anim->addState("Idle");
  anim->addState("Celeb");
  anim->addTransition(
      {"Idle", "Celeb", {AnimatorCondition::ifTrue("Win"), AnimatorCondition::trigger("Go")}});
  anim->setBool("Win", true);
  // Run once with just one of the two conditions met, to show that one is not enough.
  run(kStep);
  EXPECT_EQ(anim->currentState().name, "Idle");
  anim->setTrigger("Go");
  run(kStep);
  EXPECT_EQ(anim->currentState().name, "Celeb");
}

TEST_F(AnimatorFixture, AnyStateTransitionFiresFromEveryStateButNotIntoItself) {
  anim->addState("Idle");
  anim->addState("Run");
  anim->addState("Dead");
  // An empty source name means the transition applies from any state.
  anim->addTransition({"", "Dead", {AnimatorCondition::ifTrue("dead")}});
  anim->play("Run");
  anim->setBool("dead", true);
  run(kStep);
  EXPECT_EQ(anim->currentState().name, "Dead");
  // "dead" stays true for these ten frames. Entering the state again would set its time back to 0,
  // so reaching 0.5 proves that it was entered once.
  run(0.5);
  EXPECT_NEAR(normalized(), 0.5f, 1e-4) << "the held condition must not restart the state";
}

TEST_F(AnimatorFixture, TransitionWithADurationFadesIntoItsTarget) {
  anim->addState("Idle");
  anim->addState("Run");
  AnimatorTransition t{"Idle", "Run", {AnimatorCondition::ifTrue("run")}};
  t.duration = 0.3f;
  anim->addTransition(t);
  anim->setBool("run", true);
  // The first frame starts the fade; it does not complete it. The 0.3 s that follow carry it to
  // the end.
  run(kStep);
  EXPECT_TRUE(anim->isInTransition());
  run(0.3);
  EXPECT_EQ(anim->currentState().name, "Run");
}

TEST_F(AnimatorFixture, MalformedTransitionsAreRefused) {
  anim->addState("Idle");
  // The three refusals cover an unknown target, an unknown source, and a transition with nothing
  // to wait for.
  EXPECT_FALSE(anim->addTransition({"Idle", "Nowhere", {AnimatorCondition::ifTrue("a")}}));
  EXPECT_FALSE(anim->addTransition({"Ghost", "Idle", {AnimatorCondition::ifTrue("a")}}));
  EXPECT_FALSE(anim->addTransition({"Idle", "Idle", {}}))
      << "neither a condition nor an exit time: it would fire every frame";
  EXPECT_TRUE(engine.log().contains("no state 'Nowhere' to go to"));
  EXPECT_TRUE(engine.log().contains("a transition needs a condition or an exit time"));
}

// ---------------------------------------------------------------- layers

TEST_F(AnimatorFixture, LayersAreFoundByNameAndWeightsAreClamped) {
  int arms = anim->addLayer("Arms", 0);
  int body = anim->addLayer("Body", 0);
  // The count includes the base layer, which exists from the start as index 0 under the name "Base
  // Layer".
  EXPECT_EQ(anim->layerCount(), 3);
  EXPECT_EQ(anim->layerIndex("Arms"), arms);
  EXPECT_EQ(anim->layerIndex("Body"), body);
  EXPECT_EQ(anim->layerIndex("Base Layer"), 0);
  // An unknown name gives -1, so check the result before using it as an index.
  EXPECT_EQ(anim->layerIndex("Legs"), -1);
  EXPECT_EQ(anim->addLayer("Arms"), arms) << "a name is one layer";
  anim->setLayerWeight(arms, 1.0f);
  // Weights are held between 0 and 1: 7 becomes 1, and -1 becomes 0.
  anim->setLayerWeight(body, 7.0f);
  EXPECT_EQ(anim->layerWeight(arms), 1.0f);
  EXPECT_EQ(anim->layerWeight(body), 1.0f);
  anim->setLayerWeight(body, -1.0f);
  EXPECT_EQ(anim->layerWeight(body), 0.0f);
  anim->setLayerWeight(0, 0.0f);
  EXPECT_EQ(anim->layerWeight(0), 1.0f) << "the base layer always counts fully";
}

TEST_F(AnimatorFixture, UnknownLayerIsReportedOnceAndIgnored) {
  // This animator has just its base layer, so index 2 doesn't exist. Writes are ignored with one
  // message, and reads give a weight of 0 or a state without a name.
  anim->setLayerWeight(2, 0.0f);
  anim->setLayerWeight(2, 0.0f);
  EXPECT_EQ(engine.log().count("Animator on 'Hero': cannot set the weight of layer 2"), 1u);
  EXPECT_EQ(anim->layerWeight(2), 0.0f);
  EXPECT_TRUE(anim->currentState(5).name.empty());
}

TEST_F(AnimatorFixture, LayersAdvanceIndependently) {
  anim->addState("Idle", 1);
  int arms = anim->addLayer("Arms");
  anim->addState("Aim", 2, arms);
  // The same second is a whole cycle of the 1 s state but half of the 2 s one, so each layer has
  // to divide by its own state's length.
  run(1.0);
  EXPECT_NEAR(normalized(0), 1.0f, 1e-4);
  EXPECT_NEAR(normalized(arms), 0.5f, 1e-4);
}

// ---------------------------------------------------------------- enabled, switched off

TEST_F(AnimatorFixture, DisabledOrSwitchedOffAnimatorDoesNotAdvance) {
  anim->addState("Idle");
  anim->setEnabled(false);
  run(0.5);
  EXPECT_EQ(normalized(), 0.0f);
  anim->setEnabled(true);
  // Switching off the object must hold the state just as disabling the component does, even though
  // the component itself is enabled again.
  obj->setActive(false);
  run(0.5);
  EXPECT_EQ(normalized(), 0.0f);
}

TEST_F(AnimatorFixture, SwitchingBackOnRestartsTheDefaultStateAndDropsTriggers) {
  anim->addState("Idle");
  anim->addState("Pour");
  anim->addTransition({"Idle", "Pour", {AnimatorCondition::trigger("go")}});
  // Moves away from the default state, so that the return to Idle can be seen.
  anim->play("Pour");
  anim->setBool("Sit", true);
  run(0.5);
  anim->setEnabled(false);
  // Set while disabled, so no transition can take it. If it survived the switch back on, the
  // animator could leave Idle for Pour straight away.
  anim->setTrigger("go");
  anim->setEnabled(true);
  EXPECT_EQ(anim->currentState().name, "Idle");
  EXPECT_EQ(normalized(), 0.0f);
  // Just the states and triggers are reset; a bool written earlier is still there afterwards.
  EXPECT_TRUE(anim->getBool("Sit")) << "parameters keep their values";
  EXPECT_FALSE(anim->isTriggerSet("go"));
}

// ---------------------------------------------------------------- inverse kinematics

struct IKRecorder : Component {
  // Borrowed from the fixture; this component writes to the list but does not own it.
  std::vector<std::string>* calls;
  // May be left empty, in which case the callback is still recorded but sets no goals.
  Ref<GameObject> handTarget;
  explicit IKRecorder(std::vector<std::string>* c) : calls(c) {}
  void onAnimatorIK(int layer) override {
    // Recorded before the early return, so the count of calls does not depend on a target being
    // set.
    calls->push_back("ik" + std::to_string(layer));
    Animator* a = getComponent<Animator>();
    if (!a || !handTarget) return;
    a->setIKPositionWeight(AvatarIKGoal::RightHand, 1);
    a->setIKPosition(AvatarIKGoal::RightHand, handTarget->transform().position());
    a->setLookAtPosition(handTarget->transform().position());
    a->setLookAtWeight(0.35f);
  }
  // Marks the end of the frame's work in the list, so the tests can see where the
  // inverse-kinematics calls fall relative to it.
  void lateUpdate() override { calls->push_back("late"); }
};

// The base fixture is constructed first, so the animator is on the object before the recorder. The
// call order checked below rests on that.
struct IKFixture : AnimatorFixture {
  std::vector<std::string> calls;
  IKRecorder* rec = obj->addComponent<IKRecorder>(&calls);
};

TEST_F(IKFixture, NoIKPassUnlessALayerAsksForIt) {
  engine.runFrames(3, kStep);
  // The list is not empty, since late updates are recorded in any case; that is why one kind of
  // entry is counted.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ik0"), 0);
}

TEST_F(IKFixture, IKPassCallsTheObjectsComponentsOncePerFramePerIKLayer) {
  int arms = anim->addLayer("Arms");
  // Body gets no pass and must cause no call, so "ik2" is absent from the expected list.
  anim->addLayer("Body");
  anim->setIKPass(0, true);
  anim->setIKPass(arms, true);
  engine.runFrames(1, kStep);
  // Drops what the first frame recorded, leaving exactly two frames to compare.
  calls.clear();
  engine.runFrames(2, kStep);
  // The recorder was added after the animator, so its late update follows the pass.
  EXPECT_EQ(calls, (std::vector<std::string>{"ik0", "ik1", "late", "ik0", "ik1", "late"}));
}

TEST_F(IKFixture, SwitchedOffComponentsAndADisabledAnimatorGetNoIKCalls) {
  anim->setIKPass(0, true);
  rec->setEnabled(false);
  engine.runFrames(2, kStep);
  // The recorder is disabled, so its late update is silent as well and the whole list can be
  // checked.
  EXPECT_TRUE(calls.empty());
  rec->setEnabled(true);
  anim->setEnabled(false);
  engine.runFrames(2, kStep);
  // Here the recorder is enabled again and adds "late" entries, so the check is limited to the
  // pass that the disabled animator must not run.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ik0"), 0);
}

TEST_F(IKFixture, GoalsSetDuringThePassAreReadable) {
  GameObject* grip = engine.scene().create("grip");
  grip->transform().setPosition({0.3f, 1.1f, 0.5f});
  // Has to be set before the frame runs, because the recorder copies the position into the
  // animator during the pass.
  rec->handTarget = grip->ref();
  anim->setIKPass(0, true);
  engine.runFrames(1, kStep);
  // The values are read after the frame has ended: goals set inside the callback stay available to
  // later code.
  EXPECT_EQ(anim->ikPosition(AvatarIKGoal::RightHand), (Vec3{0.3f, 1.1f, 0.5f}));
  EXPECT_EQ(anim->ikPositionWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(anim->ikPositionWeight(AvatarIKGoal::LeftHand), 0.0f) << "goals are separate";
  EXPECT_FLOAT_EQ(anim->lookAtWeight(), 0.35f);
  EXPECT_EQ(anim->lookAtPosition(), (Vec3{0.3f, 1.1f, 0.5f}));
}

TEST_F(AnimatorFixture, IKWeightsAreClamped) {
  // Values out of range are brought to the nearest limit: 2 and 5 become 1, and -1 becomes 0. The
  // position and rotation weights of one foot are kept apart.
  anim->setIKPositionWeight(AvatarIKGoal::LeftFoot, 2);
  anim->setIKRotationWeight(AvatarIKGoal::LeftFoot, -1);
  anim->setLookAtWeight(5);
  EXPECT_EQ(anim->ikPositionWeight(AvatarIKGoal::LeftFoot), 1.0f);
  EXPECT_EQ(anim->ikRotationWeight(AvatarIKGoal::LeftFoot), 0.0f);
  EXPECT_EQ(anim->lookAtWeight(), 1.0f);
}

}  // namespace

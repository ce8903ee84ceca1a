// Headless: figures show their animation parameters by moving their model only, and
// the window's focus rules pause the game through its own Back handling.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/FigureMotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/WindowFocus.h"

namespace eng::test {
namespace {

// The members are built in order, each from the ones before it: the figure needs the engine, and
// the animator, model and motion are taken from the figure.
struct Figure : ::testing::Test {
  Engine engine;
  GameObject* figure = makeFigure(engine.scene(), "Pupil", Color{1, 0, 0, 1});
  Animator* anim = figure->addComponent<Animator>();
  GameObject* model = figure->findChild("Model");
  FigureMotion* motion = figure->getComponent<FigureMotion>();

  // Highest lift of the model over `seconds`.
  float peak(double seconds) {
    float best = 0;
    // Each call runs the engine on from where the last one left it, so successive peaks cover
    // successive stretches of time. The result is never below 0.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      engine.frame(1.0 / 60);
      best = std::max(best, model->transform().localPosition().y);
    }
    return best;
  }
};

TEST_F(Figure, IsACapsuleBodyWithASphereHeadInItsColour) {
  ASSERT_NE(model, nullptr);
  auto* body = model->findChild("Body")->getComponent<MeshRenderer>();
  auto* head = model->findChild("Head")->getComponent<MeshRenderer>();
  EXPECT_EQ(body->shape, MeshShape::Capsule);
  EXPECT_EQ(body->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(head->shape, MeshShape::Sphere);
  // Feet at the root, head on top at the figure's height.
  Vec3 headTop = model->findChild("Head")->transform().localPosition() + Vec3{0, head->size.y / 2, 0};
  EXPECT_NEAR(headTop.y, FigureLook{}.height, 0.05f);
  // The whole of size.y is taken off here but only half of it for the head, because a capsule's
  // size.y is its half height and a sphere's is its diameter.
  float bodyBottom = model->findChild("Body")->transform().localPosition().y - body->size.y;
  EXPECT_NEAR(bodyBottom, 0, 0.01f);
}

TEST_F(Figure, StandsStillUntilAMoveParameterSaysItWalks) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    bool moves;
  };
  const Case cases[] = {
      {"nothing set", [](Animator&) {}, false},
      {"Speed 0", [](Animator& a) { a.setFloat("Speed", 0); }, false},
      {"Speed 2", [](Animator& a) { a.setFloat("Speed", 2); }, true},
      {"bool Walk", [](Animator& a) { a.setBool("Walk", true); }, true},
      {"bool run", [](Animator& a) { a.setBool("run", true); }, true},
      {"other bool", [](Animator& a) { a.setBool("Sit", true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own engine and figure, so a parameter set in one can't make the next one
    // walk.
    Engine e;
    GameObject* f = makeFigure(e.scene(), "Kid", Color{0, 1, 0, 1});
    c.set(*f->addComponent<Animator>());
    float best = 0;
    for (int i = 0; i < 60; ++i) {
      e.frame(1.0 / 60);
      best = std::max(best, f->findChild("Model")->transform().localPosition().y);
    }
    // Walking shows as a lift of the model above 0.02 at some point in the second, while the root
    // object stays at the origin.
    EXPECT_EQ(best > 0.02f, c.moves) << best;
    EXPECT_EQ(f->transform().position(), Vec3{}) << "the root never moves";
  }
}

// A jump starts when the trigger goes from unset to set, not for as long as it is set. The first
// peak covers exactly one jump, so the next second must stay on the ground.
TEST_F(Figure, CelebrateTriggerJumpsOnceAndADanceBoolKeepsJumping) {
  anim->setTrigger("Celebrate");
  EXPECT_GT(peak(FigureMotion::kJumpSeconds), FigureMotion::kJumpHeight * 0.9f);
  // The trigger was never consumed: still one jump only.
  EXPECT_LT(peak(1.0), 0.001f);
  anim->resetTrigger("Celebrate");
  // This frame lets the motion see the trigger unset; without it, the reset and the new set would
  // fall between two frames and look like no change.
  engine.frame(1.0 / 60);
  anim->setTrigger("Celebrate");
  EXPECT_GT(peak(FigureMotion::kJumpSeconds), FigureMotion::kJumpHeight * 0.9f) << "set again: jumps again";

  anim->setBool("Dance", true);
  int jumps = 0;
  bool wasUp = false;
  for (int i = 0; i < 3 * 60; ++i) {
    engine.frame(1.0 / 60);
    bool up = model->transform().localPosition().y > 0.1f;
    // Counts only the passage from below 0.1 to above it, so a jump that lasts many frames counts
    // once.
    if (up && !wasUp) ++jumps;
    wasUp = up;
  }
  EXPECT_GE(jumps, 4);
}

TEST_F(Figure, PausedGameHoldsTheFigureStill) {
  anim->setFloat("Speed", 3);
  // Gets the figure walking first, so the pause is tested on a motion already under way.
  engine.frame(0.05);
  engine.time().setTimeScale(0);
  float held = model->transform().localPosition().y;
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
  EXPECT_FLOAT_EQ(model->transform().localPosition().y, held);
}

// `released` and `drawing` are declared before `focus` because its callbacks write to them: they
// must exist first and outlive it.
struct Focus : ::testing::Test {
  Engine engine;
  Input& input = engine.service<Input>();
  Audio& audio = engine.service<Audio>();
  int released = 0;
  std::vector<bool> drawing;
  WindowFocus focus{engine, [this] { ++released; }, [this](bool on) { drawing.push_back(on); }};

  // Frames until Back goes down (and the count of frames it took), at most 5.
  int framesUntilBack() {
    // A key counts as down only in the frame it goes down, so it's checked after each one. The
    // result counts from 1, and -1 means that no Back came within five frames.
    for (int i = 1; i <= 5; ++i) {
      engine.frame(1.0 / 60);
      if (input.getKeyDown("escape")) return i;
    }
    return -1;
  }
};

TEST_F(Focus, LosingFocusTapsBackOnceCancelsTouchesAndPausesAudio) {
  input.pointerDown(0, {100, 100});
  engine.frame(1.0 / 60);
  ASSERT_EQ(input.touchCount(), 1);
  focus.setFocused(false);
  // Already suspended by the lost focus, so this second report adds no suspension, no release
  // callback and no drawing change.
  focus.setMinimized(true);  // the same departure reported twice
  EXPECT_EQ(focus.suspensions(), 1);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(audio.paused());
  EXPECT_EQ(drawing, std::vector<bool>{false});
  engine.frame(1.0 / 60);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Canceled);
  // The touch is cancelled in the first frame after the loss and Back goes down in the one after
  // that, so the game sees the two in separate frames.
  EXPECT_EQ(framesUntilBack(), 1);
  engine.frame(1.0 / 60);
  EXPECT_TRUE(input.getKeyUp("escape")) << "a tap: up in the next frame";
  EXPECT_EQ(framesUntilBack(), -1);
}

TEST_F(Focus, AGameStandingStillGetsNoBackTapThatWouldPlayItOn) {
  // With the time scale at 0, losing focus sends no Back but still pauses the audio. The second
  // half restores the scale before leaving again, to show that the choice is made afresh at each
  // departure.
  engine.time().setTimeScale(0);  // the game's pause window is up
  focus.setFocused(false);
  EXPECT_EQ(framesUntilBack(), -1);
  EXPECT_TRUE(audio.paused()) << "still silenced";
  focus.setFocused(true);
  engine.time().setTimeScale(1);
  focus.setFocused(false);
  EXPECT_NE(framesUntilBack(), -1) << "a running game is still sent Back";
}

// The suspension ends only when the window is both focused and not minimised, whichever comes
// last. `drawing` gets one entry per real change, so four reports leave just false and true.
TEST_F(Focus, ComingBackNeedsFocusAndNoMinimiseAndResumesOnlyWhatItPaused) {
  focus.setFocused(false);
  focus.setMinimized(true);
  focus.setFocused(true);
  EXPECT_TRUE(focus.suspended()) << "still minimised";
  EXPECT_TRUE(audio.paused());
  focus.setMinimized(false);
  EXPECT_FALSE(focus.suspended());
  EXPECT_FALSE(audio.paused());
  EXPECT_EQ(drawing, (std::vector<bool>{false, true}));

  // Audio the game had paused itself stays paused after the round trip.
  audio.setPaused(true);
  focus.setFocused(false);
  focus.setFocused(true);
  EXPECT_TRUE(audio.paused());
  // Two departures: the first was reported twice but counted once, and the second came with the
  // game's own audio pause.
  EXPECT_EQ(focus.suspensions(), 2);
}

}  // namespace
}  // namespace eng::test

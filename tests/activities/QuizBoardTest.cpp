// [quiz] What a child sees of an answer: the pressed answer turns the skin's right or
// wrong face and plays its effect, a wrong answer also shows the right one in green,
// and clearing the marks puts every answer face back.
#include <gtest/gtest.h>

#include "activities/QuizBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"

namespace {

using game::QuizBoard;

// Checks the colours, effects and marks QuizBoard gives to answers, without a quiz panel or
// director. The fixture builds a canvas with four answer buttons, each with a mark as its child,
// and passes the text slots and marks straight to showOutcome and hideMarks. One button is known
// by two indexes: answer i has its mark at marks[i] but its text at slots[i + 1], and slot 0 is
// left as constructed. Expected colours are read from the same skin service, so a new palette does
// not break the tests.
struct QuizBoardLook : testing::Test {
  QuizBoardLook() {
    eng::Scene& s = engine.scene();
    eng::GameObject* canvas = s.create("Canvas");
    canvas->addComponent<eng::Canvas>();
    const char* answers[4] = {"3", "4", "5", "6"};
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* b = s.create("Answer" + std::to_string(i), canvas);
      b->addComponent<eng::RectTransform>();
      b->addComponent<eng::Image>()->color = face("answer");
      b->addComponent<eng::Button>();
      b->addComponent<eng::UiEffect>()->kind = eng::UiEffectKind::Pop;
      b->addComponent<eng::UiEffect>()->kind = eng::UiEffectKind::Shake;
      // Answer texts are shifted by one: button 0 puts "3" in slots[1], and button 2 puts "5" in
      // slots[3].
      slots[size_t(i + 1)] = b->addComponent<eng::Text>(answers[i])->ref<eng::Text>();
      eng::GameObject* m = s.create("Mark", b);
      m->addComponent<eng::Image>();
      m->addComponent<eng::UiEffect>()->kind = eng::UiEffectKind::Burst;
      marks[size_t(i)] = m->ref();
    }
  }
  eng::Color face(const std::string& style) { return engine.service<eng::Skin>().button(style).face; }
  eng::GameObject* answer(int i) { return marks[size_t(i)]->parent(); }
  eng::Color faceOf(int i) { return answer(i)->getComponent<eng::Image>()->color; }
  // An answer carries two effects from the start, so finding the kind is not enough: it must also
  // be running.
  bool playing(eng::GameObject* o, eng::UiEffectKind k) {
    for (auto* e : o->getComponents<eng::UiEffect>())
      if (e->kind == k && e->running()) return true;
    return false;
  }

  // Declared before the slots and marks, so it is destroyed after the references into its scene.
  eng::Engine engine;
  QuizBoard::Slots slots;
  std::array<QuizBoard::ObjectRef, 4> marks;
};

TEST_F(QuizBoardLook, ARightAnswerTurnsGreenPopsAndBursts) {
  QuizBoard::showOutcome(slots, marks, 1, true, "4");
  EXPECT_EQ(faceOf(1), face("right"));
  EXPECT_TRUE(playing(answer(1), eng::UiEffectKind::Pop));
  EXPECT_TRUE(playing(marks[1].get(), eng::UiEffectKind::Burst));
  EXPECT_FALSE(playing(answer(1), eng::UiEffectKind::Shake));
  for (int i : {0, 2, 3}) EXPECT_EQ(faceOf(i), face("answer")) << i;
}

TEST_F(QuizBoardLook, AWrongAnswerTurnsRedShakesAndShowsTheRightOne) {
  // Button 0 ("3") is pressed while "5" is right, so button 2 must turn green and buttons 1 and 3
  // must keep their face.
  QuizBoard::showOutcome(slots, marks, 0, false, "5");
  EXPECT_EQ(faceOf(0), face("wrong"));
  EXPECT_TRUE(playing(answer(0), eng::UiEffectKind::Shake));
  EXPECT_FALSE(playing(marks[0].get(), eng::UiEffectKind::Burst));
  EXPECT_EQ(faceOf(2), face("right"));
  EXPECT_EQ(faceOf(1), face("answer"));
  EXPECT_EQ(faceOf(3), face("answer"));
  // Marked answers keep their colour while the buttons are off.
  EXPECT_FALSE(answer(0)->getComponent<eng::Button>()->greyWhenOff);
}

TEST_F(QuizBoardLook, ClearingTheMarksPutsTheAnswerFacesBack) {
  QuizBoard::showOutcome(slots, marks, 0, false, "5");
  // Only the marks are passed, yet the loop expects all four answers restored: red 0, green 2 and
  // the untouched 1 and 3.
  QuizBoard::hideMarks(marks);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(faceOf(i), face("answer")) << i;
    EXPECT_TRUE(answer(i)->getComponent<eng::Button>()->greyWhenOff) << i;
    EXPECT_FALSE(marks[size_t(i)]->activeSelf()) << i;
  }
}

}  // namespace

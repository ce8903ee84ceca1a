/*
 * Builds the panels of the classroom activities in code and hands each activity component
 * references to the texts, images and buttons it works with. The two quizzes share buildBoard, a
 * template that needs the same member names in both classes; each then adds its own parts. The
 * rhythm exercise has a separate layout on the HUD canvas. Presses travel back through handlers
 * that hold a Ref to the component and do nothing once it is gone. Marks, the hint button and the
 * rhythm panel are built inactive.
 */
#include "scenes/level/activities/ActivityPanels.h"

#include <functional>
#include <string>

#include "activities/AnimalGuess.h"
#include "activities/Exercise.h"
#include "activities/MultipleChoice.h"
#include "activities/QuizBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/activities/ClassroomActivities.h"

namespace scenes::level {

namespace {

constexpr eng::Color kLabel{1, 1, 1, 1};
constexpr eng::Color kBar{0.2f, 0.8f, 0.3f, 1};

// Searches the object and its children, so it serves a label, which is itself the text, as well as
// a button, whose text is a child. With no text found the Ref is empty.
eng::Ref<eng::Text> textRef(eng::GameObject* o) {
  auto* t = o->getComponentInChildren<eng::Text>(true);
  return t ? t->ref<eng::Text>() : eng::Ref<eng::Text>();
}

eng::GameObject* label(eng::GameObject* parent, const std::string& name, const std::string& text,
                       eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size, int font = 28) {
  eng::GameObject* o = UiKit::text(parent, name, text, anchor, at, size, font);
  // Overrides the ink or white that UiKit::text chose from the background.
  o->getComponent<eng::Text>()->color = kLabel;
  return o;
}

// A mark image at the right end of an answer button; it never catches the press.
eng::GameObject* markOn(eng::GameObject* button, int i) {
  eng::GameObject* m = UiKit::panel(button, "CheckImage" + std::to_string(i), Anchor::Right, {-8, 0},
                                    {56, 56}, eng::Color::white());
  m->getComponent<eng::Image>()->raycastTarget = false;
  // UiKit::panel has sliced this image as a box with borders; a mark is drawn as one whole
  // picture.
  m->getComponent<eng::Image>()->type = eng::ImageType::Simple;
  auto* burst = m->addComponent<eng::UiEffect>();
  burst->kind = eng::UiEffectKind::Burst;
  burst->duration = 0.6f;
  m->setActive(false);
  return m;
}

// A handler calling an operation of a component, safe once the component is gone.
template <class T>
std::function<void()> call(T& target, void (T::*op)(const std::string&)) {
  // The handler keeps a Ref and not the reference it was given, because the button may outlive the
  // component. The operation's string argument is passed empty.
  auto r = target.template ref<T>();
  return [r, op] {
    if (T* t = r.get()) (t->*op)({});
  };
}

// The board the two quizzes share: question, four answers on buttons with their
// marks, the right answers so far and needed, the question label and tries left.
template <class Quiz>
void buildBoard(eng::GameObject& panel, Quiz& quiz, const std::string& suffix, float answersX,
                eng::Vec2 answerSize, const char* triesName) {
  using Op = void (Quiz::*)(const std::string&);
  const Op ops[4] = {&Quiz::SelectOptionA, &Quiz::SelectOptionB, &Quiz::SelectOptionC, &Quiz::SelectOptionD};
  quiz.QuestionNo = textRef(label(&panel, "QuestionNo" + suffix, "", Anchor::TopLeft, {20, 16}, {140, 60}));
  // The width shrinks by twice the sideways shift so the text stays within the same outer edge:
  // 860 units for a shift of 0, 580 for 140.
  quiz.DisplayQuestion[0] = textRef(label(&panel, "QuestionText" + suffix, "", Anchor::Top, {answersX, 80},
                                          {860 - 2 * std::abs(answersX), 110}, 30));
  // Half a button plus 10 on each side of answersX leaves a gap of 20 between the columns: width
  // 400 gives 210, so the columns lie 420 apart.
  const float dx = answerSize.x / 2 + 10;
  // Rows kept above the lower middle of the screen, where the HUD has its own buttons.
  const eng::Vec2 places[4] = {
      {answersX - dx, -30}, {answersX + dx, -30}, {answersX - dx, 60}, {answersX + dx, 60}};
  for (int i = 0; i < 4; ++i) {
    // The suffix keeps the two boards' object names apart: i = 2 gives "SelectOptionC" in one and
    // "SelectOptionCAnimalGuessPanel" in the other.
    const std::string name = std::string("SelectOption") + char('A' + i) + suffix;
    eng::GameObject* b = UiKit::button(&panel, name, "", Anchor::Center, places[i], answerSize,
                                       call(quiz, ops[i]), game::QuizBoard::kAnswerStyle);
    b->addComponent<eng::UiEffect>()->kind = eng::UiEffectKind::Pop;
    // A second effect component on the same button, so pop and shake keep separate settings.
    auto* shake = b->addComponent<eng::UiEffect>();
    shake->kind = eng::UiEffectKind::Shake;
    shake->duration = 0.45f;
    // Slot 0 holds the question, so answer i goes to slot i + 1; slots 5 and 6 take the right
    // answers so far and needed. The marks in CheckImage count from 0.
    quiz.DisplayQuestion[size_t(i + 1)] = textRef(b);
    quiz.CheckImage[size_t(i)] = markOn(b, i)->ref();
  }
  label(&panel, "RightLabel" + suffix, UiKit::say(&panel, "quiz.right"), Anchor::BottomLeft, {20, -20},
        {110, 50});
  quiz.DisplayQuestion[5] =
      textRef(label(&panel, "CorrectAnswerText" + suffix, "0", Anchor::BottomLeft, {130, -20}, {50, 50}));
  label(&panel, "NeededLabel" + suffix, UiKit::say(&panel, "quiz.needed"), Anchor::BottomLeft, {200, -20},
        {130, 50});
  quiz.DisplayQuestion[6] = textRef(
      label(&panel, "CorrectAnswerToSuccessText" + suffix, "0", Anchor::BottomLeft, {330, -20}, {50, 50}));
  label(&panel, "TriesLabel" + suffix, UiKit::say(&panel, "quiz.answersLeft"), Anchor::BottomRight,
        {-90, -20}, {200, 50});
  // The caller picks this name and finds the object by it once the board is built.
  label(&panel, triesName, "", Anchor::BottomRight, {-20, -20}, {60, 50});
}

}  // namespace

void ActivityPanels::buildQuiz(eng::GameObject& panel, game::MultipleChoice& quiz) {
  // The title object stays and only its text is emptied; a panel without one is accepted.
  if (auto* title = panel.findChild("MultipleChoicePanelTitle"))
    if (auto* t = title->getComponent<eng::Text>()) t->text = "";
  buildBoard(panel, quiz, "", 0, {400, 88}, "Nonpictrydisplay");
  // Must follow buildBoard, which creates this child; findChild's result is used without a check.
  quiz.Nonpictrydisplay = panel.findChild("Nonpictrydisplay")->ref();
  // The hint button's own text is the number of hints left.
  label(&panel, "HintLabel", UiKit::say(&panel, "quiz.hint"), Anchor::TopRight, {-130, 16}, {100, 60});
  auto r = quiz.ref<game::MultipleChoice>();
  eng::GameObject* hint =
      UiKit::button(&panel, "hntsetting", "", Anchor::TopRight, {-20, 10}, {100, 88}, [r] {
        if (r) r->hntsetting();
      });
  // A light bulb beside the number of hints left.
  UiKit::icon(hint, "hint", Anchor::Left, {8, 0}, {44, 44});
  // Moves the number right to make room for the bulb. UiKit::iconOn would not do here: it takes
  // the empty label for a symbol and hides the text.
  hint->findChild("Text")->getComponent<eng::RectTransform>()->anchoredPosition = {20, 0};
  hint->setActive(false);
  quiz.hintbtn = hint->ref();
}

void ActivityPanels::buildGuess(eng::GameObject& panel, game::AnimalGuess& guess) {
  if (auto* title = panel.findChild("AnimalGuessPanelTitle"))
    if (auto* t = title->getComponent<eng::Text>()) t->text = "";
  eng::GameObject* picture =
      UiKit::panel(&panel, "QuesAnimal", Anchor::Left, {30, 10}, {240, 240}, eng::Color::white());
  picture->getComponent<eng::Image>()->raycastTarget = false;
  guess.QuesAnimal = picture->ref();
  // The board is shifted 140 to the right and its answers narrowed to 280 to leave room for the
  // picture on the left.
  buildBoard(panel, guess, "AnimalGuessPanel", 140, {280, 88}, "trydisplay");
  guess.trydisplay = panel.findChild("trydisplay")->ref();
}

void ActivityPanels::buildRhythm(eng::GameObject& hudCanvas, game::Exercise& rhythm) {
  // Having a size, this panel comes out opaque: the 0.85 alpha only mixes the colour with the
  // skin's panel colour.
  eng::GameObject* panel = UiKit::panel(&hudCanvas, "ExercisePanel", Anchor::Bottom, {0, -20}, {820, 300},
                                        {0.1f, 0.15f, 0.3f, 0.85f});
  rhythm.Panel = panel->ref();
  for (size_t i = 0; i < 3; ++i) {
    // Each word on a light plate (the lesson paints the words black, green and red),
    // with a tick or cross beside it once pressed.
    eng::GameObject* plate = UiKit::panel(panel, "WordPlate" + std::to_string(i), Anchor::Top,
                                          {float(i) * 200 - 200, 20}, {190, 64}, {1, 0.965f, 0.878f, 1});
    plate->getComponent<eng::Image>()->raycastTarget = false;
    eng::GameObject* t =
        UiKit::text(plate, "ShowValue" + std::to_string(i), "", Anchor::Center, {-10, 0}, {150, 60}, 34);
    eng::GameObject* mark =
        UiKit::panel(plate, "Mark", Anchor::Right, {6, -24}, {36, 36}, eng::Color::white());
    auto* markImage = mark->getComponent<eng::Image>();
    markImage->raycastTarget = false;
    markImage->type = eng::ImageType::Simple;
    mark->addComponent<eng::UiEffect>()->kind = eng::UiEffectKind::Pop;
    // Hidden until the word has been pressed.
    mark->setActive(false);
    rhythm.ShowValue[i] = t->getComponent<eng::Text>()->ref<eng::Text>();
  }
  eng::GameObject* bar = UiKit::panel(panel, "TimeFiller", Anchor::Top, {0, 96}, {600, 20}, kBar);
  auto* fill = bar->getComponent<eng::Image>();
  // Lets the bar be drawn partly filled from one side, so the exercise can show time through
  // TimeFiller.
  fill->fillMethod = eng::FillMethod::Horizontal;
  fill->raycastTarget = false;
  rhythm.TimeFiller = fill->ref<eng::Image>();
  eng::GameObject* miss = label(panel, "MissText", "", Anchor::TopRight, {-20, 20}, {80, 60}, 34);
  rhythm.MissText = miss->getComponent<eng::Text>()->ref<eng::Text>();
  auto r = rhythm.ref<game::Exercise>();
  const auto& names = ClassroomActivities::rhythmButtons();
  // Drops references from an earlier build, as the loop below appends.
  rhythm.ExerciseButtons.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i];
    // Centres the row whatever the number of names: three give -190, 0 and 190, four give -285,
    // -95, 95 and 285. At a width of 170 the gaps are 20.
    const float x = (float(i) - float(names.size() - 1) / 2) * 190;
    eng::GameObject* b = UiKit::button(panel, name, UiKit::say(panel, game::Exercise::wordKey(name)),
                                       Anchor::Bottom, {x, -24}, {170, 110}, [r, name] {
                                         if (r) r->CheckButtonClick(name);
                                       });
    b->addComponent<eng::UiEffect>()->duration = 0.3f;
    rhythm.ExerciseButtons.push_back(b->ref());
  }
  // Done last; the references handed to the exercise stay set while the panel is hidden.
  panel->setActive(false);
}

}  // namespace scenes::level

/*
 * Works the quiz board through static helpers that keep no state: they write and read the text
 * slots, switch the answer buttons, colour and mark a judged answer and play sounds. An answer
 * slot leads to its button through the text's parents, a mark leads to it through its own parent.
 * Slots count answers from 1 and marks from 0, so slot i belongs to mark i - 1. After showOutcome,
 * hideMarks has to run before the next question, or the old colours stay.
 */
#include "activities/QuizBoard.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"

namespace game {

eng::Button* QuizBoard::answerButton(const TextRef& slot) {
  return slot ? slot->gameObject().getComponentInParent<eng::Button>() : nullptr;
}

eng::GameObject* QuizBoard::answerObject(const TextRef& slot) {
  if (eng::Button* b = answerButton(slot)) return &b->gameObject();
  // Without a button the text's own object stands in, so the answer can still be hidden.
  return slot ? &slot->gameObject() : nullptr;
}

void QuizBoard::setAnswersInteractable(const Slots& slots, bool on) {
  for (int i = 1; i <= 4; ++i)
    if (eng::Button* b = answerButton(slots[size_t(i)])) b->interactable = on;
}

void QuizBoard::showAnswers(const Slots& slots) {
  for (int i = 1; i <= 4; ++i)
    if (eng::GameObject* o = answerObject(slots[size_t(i)])) o->setActive(true);
}

void QuizBoard::hideAnswer(const Slots& slots, int slot) {
  if (slot < 1 || slot > 4) return;
  if (eng::GameObject* o = answerObject(slots[size_t(slot)])) o->setActive(false);
}

void QuizBoard::write(const TextRef& slot, const std::string& text) {
  if (slot) slot->text = text;
}

// A missing slot reads as empty text, the same as a blank one.
std::string QuizBoard::read(const TextRef& slot) { return slot ? slot->text : std::string(); }

namespace {

void setFace(eng::GameObject* button, const std::string& style) {
  if (!button) return;
  // The colour comes from the skin service by style name, so right and wrong follow the skin.
  if (auto* img = button->getComponent<eng::Image>())
    img->color = button->engine().service<eng::Skin>().button(style).face;
  // A marked answer keeps its colour while the buttons wait for the next question.
  if (auto* b = button->getComponent<eng::Button>()) b->greyWhenOff = style == QuizBoard::kAnswerStyle;
}

void playEffect(eng::GameObject* obj, eng::UiEffectKind kind) {
  if (!obj) return;
  for (eng::UiEffect* e : obj->getComponents<eng::UiEffect>())
    if (e->kind == kind) e->play();
}

}  // namespace

void QuizBoard::hideMarks(const std::array<ObjectRef, 4>& marks) {
  for (const auto& m : marks)
    if (m) {
      m->setActive(false);
      // The faces are restored here as well as the marks hidden, because showOutcome may have
      // coloured a button other than the pressed one.
      setFace(m->parent(), kAnswerStyle);
    }
}

void QuizBoard::showOutcome(const Slots& slots, const std::array<ObjectRef, 4>& marks, int button, bool right,
                            const std::string& answer) {
  if (button < 0 || button > 3) return;
  // The mark image is a child of the answer button, so its parent is the object to colour and
  // shake.
  eng::GameObject* pressed = marks[size_t(button)] ? marks[size_t(button)]->parent() : nullptr;
  setFace(pressed, right ? "right" : "wrong");
  playEffect(pressed, right ? eng::UiEffectKind::Pop : eng::UiEffectKind::Shake);
  if (right) playEffect(marks[size_t(button)].get(), eng::UiEffectKind::Burst);
  if (right) return;
  // Compared by text: if two slots hold the right answer's text, both turn to the right face.
  for (int i = 1; i <= 4; ++i)
    if (read(slots[size_t(i)]) == answer && marks[size_t(i - 1)])
      setFace(marks[size_t(i - 1)]->parent(), "right");
}

void QuizBoard::mark(const std::array<ObjectRef, 4>& marks, int button, const std::string& picture) {
  if (button < 0 || button > 3) return;
  const ObjectRef& m = marks[size_t(button)];
  if (!m) return;
  // The picture is set before the mark is shown, so it does not appear with the previous one.
  if (auto* image = m->getComponent<eng::Image>()) image->sprite = picture;
  m->setActive(true);
}

void QuizBoard::playOnce(const eng::Component& owner, const eng::Ref<eng::AudioSource>& source,
                         const std::string& clip, float volume) {
  if (clip.empty()) return;
  eng::AudioSource* s = source ? source.get() : owner.getComponent<eng::AudioSource>();
  if (s) s->playOneShot(clip, volume);
}

void QuizBoard::setBoolOn(const std::vector<eng::Ref<eng::Animator>>& anims, const std::string& param,
                          bool value) {
  for (const auto& a : anims)
    if (a) a->setBool(param, value);
}

// The parameters are copies, since the sequence goes on after the caller has returned.
eng::Sequence QuizBoard::revealAnswers(Slots slots, std::array<std::string, 4> answers) {
  co_await eng::wait(1);
  for (size_t i = 0; i < answers.size(); ++i) {
    // The answers appear at about 1, 1.5, 2 and 2.5 s, and the buttons come on at 3 s.
    write(slots[i + 1], answers[i]);
    co_await eng::wait(0.5);
  }
  setAnswersInteractable(slots, true);
}

}  // namespace game

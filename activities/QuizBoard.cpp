#include "activities/QuizBoard.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

eng::Button* QuizBoard::answerButton(const TextRef& slot) {
  return slot ? slot->gameObject().getComponentInParent<eng::Button>() : nullptr;
}

eng::GameObject* QuizBoard::answerObject(const TextRef& slot) {
  if (eng::Button* b = answerButton(slot)) return &b->gameObject();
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

std::string QuizBoard::read(const TextRef& slot) { return slot ? slot->text : std::string(); }

void QuizBoard::hideMarks(const std::array<ObjectRef, 4>& marks) {
  for (const auto& m : marks)
    if (m) m->setActive(false);
}

void QuizBoard::mark(const std::array<ObjectRef, 4>& marks, int button, const std::string& picture) {
  if (button < 0 || button > 3) return;
  const ObjectRef& m = marks[size_t(button)];
  if (!m) return;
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

eng::Sequence QuizBoard::revealAnswers(Slots slots, std::array<std::string, 4> answers) {
  co_await eng::wait(1);
  for (size_t i = 0; i < answers.size(); ++i) {
    write(slots[i + 1], answers[i]);
    co_await eng::wait(0.5);
  }
  setAnswersInteractable(slots, true);
}

}  // namespace game

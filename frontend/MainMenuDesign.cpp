/*
 * Runs one endless coroutine, started once, that triggers the figures and resets the jet.
 */
#include "frontend/MainMenuDesign.h"

#include "engine/anim/Animator.h"

namespace game {

void MainMenuDesign::start() { startSequence(celebrate(), "celebrate"); }

eng::Sequence MainMenuDesign::celebrate() {
  co_await eng::wait(6);
  for (;;) {
    setCelebration(0, "Celeb1");
    setCelebration(1, "Celeb2");
    // The two waits make up the 4 s cycle, so the jet is first put back 10 s after start.
    co_await eng::wait(2.2);
    co_await eng::wait(1.8);
    if (Jet && JetPosition) {
      Jet->transform().setPosition(JetPosition->transform().position());
      Jet->transform().setRotation(JetPosition->transform().rotation());
    }
  }
}

void MainMenuDesign::setCelebration(size_t figure, const char* parameter) {
  // A missing figure is skipped without stopping the sequence.
  if (figure >= Anim.size() || !Anim[figure]) return;
  if (auto* anim = Anim[figure]->getComponent<eng::Animator>()) anim->setBool(parameter, true);
}

}  // namespace game

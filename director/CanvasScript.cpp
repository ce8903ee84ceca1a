/*
 * Drives the level HUD's tutorial, its dialogs and the eat bar. update() starts the tutorial once;
 * each step then runs as a sequence that waits, reveals a part of the HUD and ends in brk(), which
 * opens that step's dialog and stops time. closeDialog() advances the controller's
 * tutorialprogress and starts the next step, so the counter on the controller, not a field here,
 * holds the position. The newQuest and StartAgain flags tell closeDialog() that the box belonged
 * to another dialog.
 */
#include "director/CanvasScript.h"

#include "director/PlayerController.h"
#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

using R = SceneRefs;

// Makes three empty player slots and eight empty dialog lines, so the seven steps, which read
// indices 0 to 6, find an entry even when no text was set.
CanvasScript::CanvasScript() : playerList(3), dialogs(8) {}

void CanvasScript::start() {
  tutorialAccess = prefs().getString(prefkeys::kTutorialAccess);
  // PlayerController is searched for by its own type and then cast across to Component, because
  // playerClass holds a component reference. An object that is not a component is left out.
  if (!playerClass)
    if (auto* pc = dynamic_cast<eng::Component*>(scene().findObjectOfType<PlayerController>()))
      playerClass = pc->ref();
  if (!qm)
    if (auto* found = scene().findObjectOfType<QuestManager>()) qm = found->ref<QuestManager>();
}

void CanvasScript::update() {
  if (startFlow) {
    // Runs on the first update only; if several listed players are active, the last one wins.
    for (auto& p : playerList)
      if (p && p->activeInHierarchy()) player = p;
    startFlow = false;
  }
  if (tutorialAccess != "true") return;
  auto* pc = playerClass ? dynamic_cast<PlayerController*>(playerClass.get()) : nullptr;
  // A progress above 0 means the tutorial has begun, which keeps this per-frame check from
  // starting it again.
  if (!pc || !pc->tutorial || pc->tutorialprogress > 0) return;
  beginTutorial();
}

void CanvasScript::beginTutorial() {
  for (auto* o : {&health, &panel, &minimap, &DialogBox}) R::setShown(*o, false);
  R::setShown(notifier, true);
  // The picked pupil's controller, on which closeDialog() counts, may differ from the one in
  // playerClass, which update() tests. Both are set to 1; if playerClass's stayed at 0, the next
  // update would begin the tutorial again.
  if (PlayerController* c = controller()) c->tutorialprogress = 1;
  if (auto* pc = dynamic_cast<PlayerController*>(playerClass.get())) pc->tutorialprogress = 1;
  R::setShown(infoButton, false);
  runStep(1);
}

PlayerController* CanvasScript::controller() const {
  if (player)
    if (auto* c = player->getComponentInChildren<PlayerController>(true)) return c;
  return playerClass ? dynamic_cast<PlayerController*>(playerClass.get()) : nullptr;
}

void CanvasScript::runStep(int progress) { startSequence(step(progress), "tutorialStep"); }

// Each case that breaks out of the switch goes on to brk() and opens its dialog; an unknown number
// returns early and opens none.
eng::Sequence CanvasScript::step(int progress) {
  switch (progress) {
    case 1:
      co_await eng::wait(2);
      R::setShown(health, true);
      break;
    case 2:
      co_await eng::wait(1);
      R::setShown(minimap, true);
      break;
    case 3:
      co_await eng::wait(1);
      R::writeText(notifier.get(), kNotifierLine);
      playNotifier("Notifier_Open");
      co_await eng::wait(2);
      break;
    case 4:
      playNotifier("Notifier_Close");
      co_await eng::wait(1);
      R::setShown(panel, true);
      break;
    case 5:
      co_await eng::wait(2);
      R::setShown(infoButton, true);
      break;
    case 6: co_await eng::wait(0.5); break;
    case 7:
      R::setShown(infoButton, true);
      co_await eng::wait(0.5);
      break;
    default: co_return;
  }
  brk(progress);
}

void CanvasScript::playNotifier(const char* state) {
  if (notifier)
    if (auto* anim = notifier->getComponentInChildren<eng::Animator>(true)) anim->play(state);
}

void CanvasScript::brk(int progress) {
  cursorLocked = false;
  // Steps count from 1 and lines from 0, so step 3 shows dialogs[2]. A step past the end of the
  // list opens the box with empty text.
  const size_t line = size_t(progress - 1);
  openDialog(line < dialogs.size() ? dialogs[line] : std::string());
}

void CanvasScript::openDialog(const std::string& line) {
  R::setShown(DialogBox, true);
  if (showText) showText->text = line;
  time().setTimeScale(0);
}

void CanvasScript::closeDialog() {
  PlayerController* c = controller();
  // Closing step 1's dialog turns progress 1 into 2, which runs step 2 below; closing step 7's
  // gives 8, which finishes the tutorial.
  if (c) ++c->tutorialprogress;
  if (StartAgain) {
    R::setShown(DialogBox, false);
    StartAgain = false;
    // Overwrites the increment above with 50, which lies outside both ranges tested below, so
    // closing this dialog starts no tutorial step.
    if (c) c->tutorialprogress = kTutorialDone;
    time().setTimeScale(1);
  }
  if (newQuest) {
    R::setShown(DialogBox, false);
    newQuest = false;
    cursorLocked = true;
    if (c) c->tutorialprogress = kTutorialDone;
    time().setTimeScale(1);
  }
  // Without a controller the progress counts as done, so neither branch below runs.
  const int progress = c ? c->tutorialprogress : kTutorialDone;
  if (progress >= 2 && progress <= 7) {
    R::setShown(DialogBox, false);
    time().setTimeScale(1);
    cursorLocked = true;
    runStep(progress);
  } else if (progress == 8) {
    finishTutorial();
  }
}

void CanvasScript::finishTutorial() {
  // The pref keeps the tutorial off in later level loads, since start() reads it; the field stops
  // it for this component at once.
  prefs().setString(prefkeys::kTutorialAccess, "false");
  tutorialAccess = "false";
  if (qm) qm->getQuest(0);
}

void CanvasScript::StartNewQuest(bool newQuestFlag) {
  if (qm) qm->startok = false;
  cursorLocked = false;
  openDialog(kNewQuestLine);
  // Remembered until closeDialog(), which uses it to hide the box, lock the cursor and let time
  // run again.
  newQuest = newQuestFlag;
}

void CanvasScript::TimeUpStartAgain() {
  R::setShown(DialogBox, true);
  if (showText) showText->text = kTimeUpLine;
  StartAgain = true;
}

bool CanvasScript::Eatbar() {
  // From a full bar, five calls succeed and leave about 0.8, 0.6, 0.4, 0.2 and 0. Float rounding
  // leaves the fourth value just above 0.2f, so the fifth bite still counts. The sixth call hides
  // Eat, resets the progress to 1 and answers false.
  if (eatProgress > 0.2f) {
    eatProgress -= 0.2f;
    if (EatBAR) EatBAR->setFillAmount(eatProgress);
    allowEat = true;
    return true;
  }
  R::setShown(Eat, false);
  eatProgress = 1;
  allowEat = false;
  return false;
}

void CanvasScript::showEat() {
  PlayerController* pc = scene().findObjectOfType<PlayerController>();
  if (!pc) return;
  pc->eats = true;
  R::setShown(Eat, true);
}

void CanvasScript::hideEat() { R::setShown(Eat, false); }

}  // namespace game

/*
 * Runs the chemistry practical as a chain of timed coroutines. Instruction shows the opening lines
 * and then tags the elements; Check judges the acid and, for "Hcl", moves on to the second
 * experiment, where Check2 waits for two right picks before the water step. Check3 and Check4 each
 * finish the level. The tag on `Elements` changes with the step, and finished_ is the shared latch
 * that makes the Check methods ignore calls once an outcome is settled.
 */
#include "activities/ChemistryPracticle.h"

#include "cutscenes/Fadeinout.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "director/UiStrings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
using R = SceneRefs;
}  // namespace

QuestManager* ChemistryPracticle::director() const { return getComponent<QuestManager>(); }

// Switches two objects together, so an object and its twin never get different states from one
// call.
void ChemistryPracticle::show(const ObjectRef& a, const ObjectRef& b, bool on) {
  R::setShown(a, on);
  R::setShown(b, on);
}

void ChemistryPracticle::showAll(const ObjectList& list, bool on) {
  for (const auto& o : list) R::setShown(o, on);
}

// Leaves only the first experiment's objects showing. The elements are untagged until
// instruction() has shown its last line.
void ChemistryPracticle::start() {
  for (auto* pair : {&SmokeWhite, &SmokeBlack, &SmokeBlack1, &SmokeBlack2, &SmokeRed, &Fire, &Chemical})
    R::setShown(*pair, false);
  for (auto* twin :
       {&SmokeWhite22, &SmokeBlack22, &SmokeBlack122, &SmokeBlack222, &SmokeRed22, &Fire22, &Chemical22})
    R::setShown(*twin, false);
  show(TableObject, tableObject22, false);
  show(WaterObject, Water22Object, false);
  show(Water2Object, Water2Objectpipe, false);
  R::setShown(WaterBowl, false);
  showAll(Experiment1Objects, true);
  showAll(Experiment2Objects, false);
  showAll(Experiment3Objects, false);
  ElementsUntag();
}

// ---------------------------------------------------------------- tags

void ChemistryPracticle::tagElements(const std::string& tag) {
  for (const auto& e : Elements) R::setTag(e, tag);
}

void ChemistryPracticle::Elementstag() { tagElements("Element"); }
void ChemistryPracticle::Elementstag2() { tagElements("Element2"); }
void ChemistryPracticle::Elementstag3() { tagElements("Element4"); }
void ChemistryPracticle::ElementsUntag() { tagElements("Nothing"); }

// ---------------------------------------------------------------- helpers

void ChemistryPracticle::playOnce(const std::string& clip) {
  if (clip.empty()) return;
  // An assigned soundSource wins over the audio source on this object; with neither, the clip is
  // skipped.
  eng::AudioSource* s = soundSource ? soundSource.get() : getComponent<eng::AudioSource>();
  if (s) s->playOneShot(clip, 1.0f);
}

// Changes the text only. The panel itself is shown and hidden separately, so a caller has to make
// sure it is up.
void ChemistryPracticle::notify(const std::string& key) {
  if (QuestManager* qm = director())
    if (qm->NotifyText) qm->NotifyText->text = uiText(engine(), key);
}

void ChemistryPracticle::notifyOff() {
  if (QuestManager* qm = director()) qm->NotifyPanelOff();
}

void ChemistryPracticle::reportSuccess() {
  QuestManager* qm = director();
  if (!qm) return;
  qm->reportSuccess();
}

// ---------------------------------------------------------------- instructions

void ChemistryPracticle::Instruction() { startSequence(instruction(), "Instruction"); }

eng::Sequence ChemistryPracticle::instruction() {
  co_await eng::wait(1);
  if (QuestManager* qm = director()) {
    qm->pausechecking = false;
    R::setShown(qm->NotifyPanel, true);
  }
  for (const char* line : kInstructions) {
    notify(line);
    co_await eng::wait(2);
  }
  // Tagging comes last, after each line has had its 2 s, so the elements get their tag only when
  // the instructions are over.
  Elementstag();
}

// ---------------------------------------------------------------- step 1: the acid

void ChemistryPracticle::Check(const std::string& ElementName) {
  if (finished_) return;
  startSequence(check(ElementName), "Check");
}

// The name is a copy because it is compared after the 2 s wait.
eng::Sequence ChemistryPracticle::check(std::string name) {
  notifyOff();
  co_await eng::wait(2);
  if (name == "Hcl") {
    show(SmokeWhite, SmokeWhite22, true);
    co_await eng::wait(1);
    // Awaited inside this sequence, so the second experiment begins only after the white smoke has
    // shown for 1 s.
    co_await secondExperiment();
  } else {
    // A wrong acid ends the level without the failure sequence.
    finished_ = true;
    show(SmokeBlack, SmokeBlack22, true);
    co_await eng::wait(1);
    if (QuestManager* qm = director()) qm->GameOver();
  }
}

void ChemistryPracticle::NewExperiment() { startSequence(secondExperiment(), "NewExperiment"); }

// Reached from check() after the right acid, or directly through NewExperiment. The elements carry
// the "Nothing" tag for the 9 s of waits (2 + 1 + 2 + 2 + 2) and get "Element2" at the end.
eng::Sequence ChemistryPracticle::secondExperiment() {
  playOnce(ApplauseSound);
  ElementsUntag();
  co_await eng::wait(2);
  if (auto* fade = getComponent<Fadeinout>()) fade->Enter();
  co_await eng::wait(1);
  // The objects are swapped 1 s after the fade is started, not before it.
  show(SmokeWhite, SmokeWhite22, false);
  showAll(Experiment1Objects, false);
  showAll(Experiment2Objects, true);
  co_await eng::wait(2);
  if (QuestManager* qm = director()) {
    qm->pausechecking = false;
    R::setShown(qm->NotifyPanel, true);
  }
  notify("lab.reaction");
  co_await eng::wait(2);
  notify("lab.selectIodineZinc");
  co_await eng::wait(2);
  Elementstag2();
}

// ---------------------------------------------------------------- step 2: iodine and zinc

void ChemistryPracticle::Check2(const std::string& ElementName) {
  if (finished_) return;
  startSequence(check2(ElementName), "Check2");
}

eng::Sequence ChemistryPracticle::check2(std::string name) {
  co_await eng::nextFrame();
  // Tested again after the frame, because another pick may have ended the level since Check2 made
  // its own test.
  if (finished_) co_return;
  // Runs as its own sequence, so its 1 s wait does not hold up the judging below.
  startSequence(chemicalShows(), "chemical");
  if (name == "Iodine" || name == "Zinc") {
    ++i;
    // Starts the water step exactly when the count becomes 2; a further right pick takes it past 2
    // and does not start the step again.
    if (i == 2) startSequence(water(), "water");
    co_return;
  }
  // Set before the waits, so picks made while the failure plays out are refused.
  finished_ = true;
  co_await eng::wait(1);
  show(SmokeBlack1, SmokeBlack122, true);
  co_await failure();
}

eng::Sequence ChemistryPracticle::chemicalShows() {
  co_await eng::wait(1);
  show(Chemical, Chemical22, true);
}

eng::Sequence ChemistryPracticle::water() {
  co_await eng::wait(2);
  // A wrong pick during the 2 s wait ends the level, and the water must then not appear.
  if (finished_) co_return;
  // Hides up to the first three objects and then shows the fourth. The size tests let a shorter
  // list through: with two objects, both are hidden and none is shown.
  for (size_t k = 0; k < Experiment2Objects.size() && k < 3; ++k) R::setShown(Experiment2Objects[k], false);
  if (Experiment2Objects.size() > 3) R::setShown(Experiment2Objects[3], true);
  show(WaterObject, Water22Object, true);
  show(Water2Object, Water2Objectpipe, true);
  notify("lab.addWater");
}

// ---------------------------------------------------------------- the water and sodium steps

void ChemistryPracticle::Check3() {
  if (finished_) return;
  // Latched in the call itself, not in the coroutine, so a second call during the waits is
  // refused.
  finished_ = true;
  startSequence(check3(), "Check3");
}

eng::Sequence ChemistryPracticle::check3() {
  ElementsUntag();
  playOnce(ApplauseSound);
  co_await eng::wait(1);
  show(SmokeRed, SmokeRed22, true);
  notifyOff();
  reportSuccess();
}

void ChemistryPracticle::Check4(const std::string& ElementName) {
  if (finished_) return;
  finished_ = true;
  startSequence(check4(ElementName), "Check4");
}

// Both outcomes show their effect 2 s after the pick (1 + 1). "Sodium" then turns the controls off
// and reports success; another name goes on to failure().
eng::Sequence ChemistryPracticle::check4(std::string name) {
  co_await eng::wait(1);
  if (name == "Sodium") {
    playOnce(ApplauseSound);
    notifyOff();
    co_await eng::wait(1);
    show(Fire, Fire22, true);
    if (QuestManager* qm = director()) qm->ControlsOff();
    reportSuccess();
    co_return;
  }
  co_await eng::wait(1);
  show(SmokeBlack2, SmokeBlack222, true);
  co_await failure();
}

// Shared ending of check2 and check4, which set finished_ before they get here. The director is
// looked up again after the wait instead of keeping a pointer across it.
eng::Sequence ChemistryPracticle::failure() {
  if (QuestManager* qm = director()) qm->ControlsOff();
  playOnce(LevelFailSound);
  notifyOff();
  co_await eng::wait(2);
  if (QuestManager* qm = director()) qm->GameOver();
}

}  // namespace game

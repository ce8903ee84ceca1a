#pragma once
// A small classroom for lesson tests: the director with one quest row per level
// ("Success" x1), the HUD canvas with the quiz and guessing panels, the notify strip,
// the white board, the lab with its table, a main camera, and the lessons themselves
// built by the real scene builder (so panels, buttons, bottles and tables are the
// game's). Time runs in real frames; buttons are clicked through the UI service.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/AnimalGuess.h"
#include "activities/ChemistryPracticle.h"
#include "activities/Exercise.h"
#include "activities/MultipleChoice.h"
#include "activities/TouchObjects.h"
#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game::test {

class LessonTest : public ::testing::Test {
 protected:
  LessonTest();

  // Stores "Quest" = level, builds the classroom and runs its first frame (the
  // director sets the level up).
  void load(int level);
  void seconds(double s) { engine->runSeconds(s); }
  void frames(int n) { engine->runFrames(n); }

  // Presses and releases the mouse over a visible button; false when there is none.
  bool click(const std::string& name);
  bool interactable(const std::string& name) const;
  bool shown(const std::string& name) const;
  // The text on a visible object of that name (or on its first child text).
  std::string textOf(const std::string& name) const;
  eng::GameObject* object(const std::string& name) const;

  // The director has counted the level's target (the success report arrived).
  bool won() const;
  // The director's failure sequence has started.
  bool lost() const { return qm->death; }
  int gameOvers() const;

  std::unique_ptr<eng::Engine> engine;
  QuestManager* qm = nullptr;
  MultipleChoice* quiz = nullptr;
  AnimalGuess* guess = nullptr;
  Exercise* rhythm = nullptr;
  ChemistryPracticle* chem = nullptr;
  TouchObjects* router = nullptr;

 private:
  void build(eng::Scene& scene);
};

}  // namespace game::test

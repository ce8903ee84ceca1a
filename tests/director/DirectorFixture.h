#pragma once
// A small level scene for director tests: the director with its quest rows and
// progress writer, the HUD and panels it switches (buttons bound to its operations),
// four pupils, target icons, zones and props, plus fake activities that record what
// the level table asks of them. Buttons are clicked and keys pressed through the
// engine's input and UI services, one real frame at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "director/GuessActivity.h"
#include "director/PlayerController.h"
#include "director/QuestManager.h"
#include "director/Quests.h"
#include "director/QuizActivity.h"
#include "director/RaceBike.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace game::test {

struct FakeQuiz : eng::Component, QuizActivity {
  std::vector<int> setting;
  std::vector<std::string> subjects;
  int hintoffs = 0, questions = 0;
  void Setting(int a, int b, int c, int d) override { setting = {a, b, c, d}; }
  void checkingnumberofhint(const std::string& s) override { subjects.push_back(s); }
  void hintoff() override { ++hintoffs; }
  void Question() override { ++questions; }
};

struct FakeGuess : eng::Component, GuessActivity {
  std::vector<int> setting;
  int questions = 0;
  void Setting(int a, int b, int c, int d) override { setting = {a, b, c, d}; }
  void Question() override { ++questions; }
};

struct FakeController : eng::Component, PlayerController {
  int sleeps = 0;
  void Sleep() override { ++sleeps; }
};

struct FakeBike : eng::Component, RaceBike {};

// One row per level 0..26 with target "Success" x1 and a recognisable statement.
std::vector<Quests::AllQuests> simpleRows();
Quests::AllQuests row(const std::string& statement, std::vector<std::pair<std::string, int>> targets);

class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest();

  // Stores "Quest" = level and builds the test level scene with these rows.
  void load(int level, std::vector<Quests::AllQuests> rows = simpleRows());
  void frames(int n) { engine->runFrames(n); }
  void seconds(double s) { engine->runSeconds(s); }
  // Key down this frame, up the next.
  void tapKey(const std::string& key);
  // Presses and releases the mouse over a visible button; false when there is none.
  bool click(const std::string& name);
  // Load the level, run the intro, click OK.
  void startPlay(int level, std::vector<Quests::AllQuests> rows = simpleRows());

  bool shown(const std::string& name) const;
  std::string textOf(const std::string& name) const;
  eng::GameObject* object(const std::string& name) const;  // active or not
  std::string activeScene() const;
  double timeScale() const;
  int pref(const char* key) const;
  void kill(const std::string& targetName);

  std::unique_ptr<eng::Engine> engine;
  QuestManager* qm = nullptr;
  FakeQuiz* quiz = nullptr;
  FakeGuess* guess = nullptr;
  FakeController* controller = nullptr;
  FakeBike* bike = nullptr;
  std::vector<Quests::AllQuests> rows_;
  bool withController_ = false;
  bool withActivities_ = true;
};

}  // namespace game::test

#pragma once
// A bare level scene for the sports games: the director with one quest row per
// level holding the targets a test asks for, the HUD buttons it switches, and
// helpers to step time and read what the director counted. Each game's test adds the
// few objects its behaviour needs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace sports_test {

constexpr double kDt = 1.0 / 60.0;

class SportsFixture : public ::testing::Test {
 protected:
  using Targets = std::vector<std::pair<std::string, int>>;

  SportsFixture();

  // The director's object, with the level's targets (every level gets the same row).
  void buildDirector(const Targets& targets = {{"Success", 1}});
  eng::GameObject* object(const std::string& name, eng::GameObject* parent = nullptr, eng::Vec3 at = {});
  void frames(int n) { engine.runFrames(n, kDt); }
  void seconds(double s) { engine.runSeconds(s, kDt); }
  // What is left of a target, -1 when the level has no such target.
  int amountOf(const std::string& target) const;
  // Log lines equal to `line`.
  int logged(const std::string& line);
  bool shown(const eng::Ref<eng::GameObject>& o) const { return o && o->activeInHierarchy(); }

  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  eng::GameObject* director = nullptr;
  game::QuestManager* qm = nullptr;
};

}  // namespace sports_test

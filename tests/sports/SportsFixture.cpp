/*
 * Builds the director and plain named objects for the sports tests, and reads back target amounts
 * and log lines as the tests' evidence.
 */
#include "SportsFixture.h"

#include <algorithm>

#include "director/Quests.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace sports_test {

// The result is dropped; the call is there so that the scene has its physics before a test adds
// bodies.
SportsFixture::SportsFixture() { scene.system<eng::PhysicsWorld>(); }

void SportsFixture::buildDirector(const Targets& targets) {
  director = scene.create("Director");
  qm = director->addComponent<game::QuestManager>();
  auto* quests = director->addComponent<game::Quests>();
  game::Quests::AllQuests row;
  for (const auto& [name, amount] : targets) row.targets.push_back({name, name, amount});
  // Identical rows make the targets independent of the current level.
  quests->allQuests.assign(28, row);
  qm->info = object("info")->ref();
  qm->Pause = object("Pause")->ref();
}

eng::GameObject* SportsFixture::object(const std::string& name, eng::GameObject* parent, eng::Vec3 at) {
  eng::GameObject* o = scene.create(name, parent);
  o->transform().setLocalPosition(at);
  return o;
}

int SportsFixture::amountOf(const std::string& target) const {
  const auto& names = qm->getTargets();
  const auto& amounts = qm->getTargetsAmount();
  // Stops at the shorter list, so a name without an amount yields -1.
  for (size_t i = 0; i < names.size() && i < amounts.size(); ++i)
    if (names[i] == target) return amounts[i];
  return -1;
}

int SportsFixture::logged(const std::string& line) {
  const auto& lines = engine.log().lines();
  return int(std::count(lines.begin(), lines.end(), line));
}

}  // namespace sports_test

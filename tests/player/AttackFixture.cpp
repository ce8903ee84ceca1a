/*
 * Sets up a pupil that is walking and ready to attack, and keeps a log of the effects it sets off.
 * Each effect template, when copied, appends its name, the game time and the new object to spawns;
 * the counting and timing helpers only filter that list. The constructor ends with one frame, so
 * tests start on a scene that has already run.
 */
#include "AttackFixture.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "player/Projectile.h"
#include "player/SpeedModes.h"

namespace game::test {

AttackTest::AttackTest() {
  hero = scene.create("Pupil");
  hero->setTag("Player");
  trigger = hero->addComponent<eng::AttackTrigger>();
  trigger->speedModes = SpeedModes::table();
  trigger->JoystickOnOff = SpeedModes::kWalk;
  status = hero->addComponent<eng::CharacterStatus>();
  status->addAtk = 7;
  status->addMatk = 3;
  sprint = hero->addComponent<Sprint>();
  hero->addComponent<eng::AudioSource>();
  for (const char* name : {"Bolt", "Bolt2", "Kick", "Spin", "Ground", "Ring", "Spark"}) effect(name);
  frames(1);
}

void AttackTest::effect(const std::string& name) {
  scene.registerTemplate(name, [this, name](eng::GameObject& o) {
    // One point of its own damage makes the pupil's 7 and 3 visible in the sum: 1 + 7 + 3 = 11.
    o.addComponent<Projectile>()->damage = 1;
    spawns.push_back({name, engine.time().time(), &o});
  });
}

int AttackTest::spawned(const std::string& name) const {
  return int(std::count_if(spawns.begin(), spawns.end(), [&](const Spawn& s) { return s.name == name; }));
}

std::vector<double> AttackTest::spawnTimes(const std::string& name) const {
  std::vector<double> out;
  for (const Spawn& s : spawns)
    if (s.name == name) out.push_back(s.at);
  return out;
}

void AttackTest::pressJ() {
  input().keyEvent("j", true);
  frames(1);
  input().keyEvent("j", false);
}

}  // namespace game::test

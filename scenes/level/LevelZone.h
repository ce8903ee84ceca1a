#pragma once
// The creatures of level 10's zone, beside the running track: cartoon robots and
// monsters on the grass on the near side, that scatter away from the track when the
// pupil runs by, a toy helicopter hovering over the far grass, two robot companions
// that follow the pupil and zap the creatures with star bolts, and the director's
// spawner that brings a new creature to the zone for every one that is defeated (it
// vanishes in a puff of stars and leaves a star of experience for the pupil). They
// stay clear of the lanes and the intro's cameras, so the race plays as before.

#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes::level {

class LevelBuild;

class LevelZone {
 public:
  static constexpr int kLevel = 10;
  // The creature templates the spawner picks from.
  static constexpr const char* kRobot = "ZoneRobot";
  static constexpr const char* kMonster = "ZoneMonster";
  static constexpr const char* kBolt = "CompanionBolt";
  static constexpr const char* kRemains = "CreatureRemains";
  static constexpr const char* kExpStar = "ExpStar";

  static void build(LevelBuild& b);

  // A creature wearing `model` (assets/models/<model>.glb) as `obj`: tagged "Enemy",
  // with its status, death report, controller, animator and skittish AI.
  static void dressCreature(eng::Scene& scene, eng::GameObject& obj, const std::string& model);

 private:
  static void buildHelicopter(LevelBuild& b, eng::GameObject& zone);
  static void buildSpawner(LevelBuild& b, eng::GameObject& zone);
  static void buildCompanions(LevelBuild& b, eng::GameObject& zone);
  static void registerEffects(LevelBuild& b);
};

}  // namespace scenes::level

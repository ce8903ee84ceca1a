#pragma once
// The level objects the pupil reacts to and the goal components beside the director:
// the home with its "HomeCollider", the arrow trigger "Trigger2", the pond's
// "WaterCollide", the food stall (tag "Food"), the fly pad "WalkToFly", the
// collection chase (CollectionQuest with its "Meat" template and points in the music
// class), level 12's destination (tag "Trigger") and level 20's race goal, the
// tutorial slides, the celebration camera, side quests, quest events, the pupils'
// direction arrows and the day and night sets (DayNight). Call after PupilRig::build.

#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes::level {

class LevelBuild;

class PupilWorld {
 public:
  static constexpr int kChasePoints = 3;

  static void build(LevelBuild& b);

  // A goal point: a trigger volume of `size` with a SuccessPoint and a tall marker
  // the player can see from afar.
  static eng::GameObject* successPoint(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                                       eng::Vec3 at, eng::Vec3 size);
  // A trigger volume of `size`, named and tagged, at `at` under `parent`.
  static eng::GameObject* trigger(eng::Scene& scene, const std::string& name, const std::string& tag,
                                  eng::GameObject* parent, eng::Vec3 at, eng::Vec3 size);

 private:
  static void buildDirectorCompanions(LevelBuild& b);
  static void buildTriggers(LevelBuild& b);
  static void buildChase(LevelBuild& b);
  static void buildDayNight(LevelBuild& b);
  static void buildTutorialSlides(LevelBuild& b);
};

}  // namespace scenes::level

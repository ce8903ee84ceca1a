#pragma once
// The shooting range of levels 13 (archery) and 15 (pellet): the first-person rig
// `FpsPlayer` gets its camera, its look control and the shooting game; each level's
// zone holds three target boards that face the pupil and score that level's
// projectile ("Arrow" or "pellet"). The arrow, pellet and hit-effect templates are
// registered here. On the sports canvas: the rig's controls (action button
// "OnAction" with its archery and gun faces, hit counter "n / 7") and the crosshair.

namespace eng {
class GameObject;
}

namespace scenes::level {

class LevelBuild;

class ShootingArea {
 public:
  static constexpr const char* kArrowTemplate = "ArrowShot";
  static constexpr const char* kPelletTemplate = "PelletShot";
  static constexpr const char* kHitTemplate = "HitEffect";
  static constexpr float kShotForce = 200;  // about 40 units a second for a 0.1 kg shot

  static void build(LevelBuild& b, eng::GameObject& canvas);
};

}  // namespace scenes::level

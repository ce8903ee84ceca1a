#pragma once
// The first-person shooting rig (the director's FpsPlayer). Setting("Archery" or
// "Pellet") takes the level over from the main camera: object touches off, main
// camera off, controls and crosshair on, the hit total "7" shown, and the action
// button's face and prop chosen for the sport (another name keeps the current type).
// OnAction shoots what the type says — an arrow or a pellet 2.5 degrees above the
// view, or a basketball 45 degrees above it — once per actionDelay seconds; there is
// no limit on shots. Boards (TargetTrigger) call AddCount on every hit; the seventh
// hit gives the main camera back.

#include <string>

#include "director/ShootingActivity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sports/Prefab.h"

namespace eng {
class AudioSource;
class GameObject;
class Text;
}  // namespace eng

namespace game {

enum class FPSType { Basketball = 0, Archery = 1, PelletShooter = 2 };

class FPSSports : public eng::Component, public ShootingActivity {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr int kTotal = 7;
  static constexpr float kShotTilt = -2.5f;
  static constexpr float kBallTilt = -45;

  FPSType fpsType = FPSType::Basketball;
  float actionDelay = 2;
  ObjectRef attackPoint;
  ObjectRef Crosshair;
  Prefab ball;
  float ballThrowForce = 0;
  Prefab arrow;
  float arrowThrowForce = 0;
  std::string arrowSound;
  Prefab pellet;
  std::string shootSound;
  ObjectRef ArcheryObject, PelletObject;
  eng::Ref<eng::Text> Count_Text, TotalCount_Text;
  int Count = 0;
  ObjectRef Controlls;
  ObjectRef MainCam;
  ObjectRef QuestM;
  ObjectRef ArcheryButton, GunButton;
  // Where the shot sounds play (this object's first audio source when empty).
  eng::Ref<eng::AudioSource> soundSource;

  bool allowAction() const { return allowAction_; }

  void Setting(const std::string& SportName) override;
  void OnAction();
  void ThrowBall();
  void ShootArrow();
  void Shootpellet();
  void AddCount();

 private:
  eng::Sequence delay();
  // Spawns `prefab` at the attack point named `name`, pushed once by `force` along the
  // attack point's forward tilted up by `tilt` degrees. Null when nothing spawned.
  eng::GameObject* launch(const Prefab& prefab, const eng::Quat& rotation, const std::string& name,
                          float tilt, float force, bool clearVelocity);

  bool allowAction_ = true;
};

}  // namespace game

#pragma once
// The pupil's reactions to what it walks into: a car ("Vehicle") offers the enter
// button, a key ("Key") the pick-up button, a locker ("Locker") the open button when
// the key is held (else the locker text), a statue ("Statue") the take button; an
// "Enemy" ends a running level, a "Target" is counted and removed, a "Particle" is
// hidden. Leaving a car, key, locker or statue takes its button away again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class EnterExitVehicle;
class QuestManager;

class PlayerToVehicle : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  ObjectRef Player;  // carries EnterExitVehicle
  ObjectRef Hero;
  ObjectRef EnterVehicle, ExitVehicle;
  ObjectRef Vehicle;
  std::string VehicleName;
  eng::Ref<QuestManager> QuestM;
  ObjectRef KeyButton;
  std::vector<ObjectRef> Keyinhand;
  ObjectRef Handbutton;
  ObjectRef Key, Lock;
  ObjectRef LockerText;
  std::vector<ObjectRef> Axe;
  ObjectRef Statue;
  ObjectRef Hand2Button;
  int levelno = 0;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;

  // The selected player number, for the per-pupil models.
  int pupil() const;

 private:
  bool holdsKey() const;
};

}  // namespace game

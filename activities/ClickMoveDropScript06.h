#pragma once
// Grab a prop with the finger and slide it over the ground: a touch that begins on a
// prop of the `WhatIsMoveableObject` layers grabs it (its body goes kinematic); while
// grabbed it sits `moYOffsetFromGround` above the ground point under the finger, with
// the marker `mousePosYOffsetFromGround` above that point. Lifting the finger keeps
// the grab; DropMoveableObject (the Drop button, shown only while a prop is grabbed)
// lets it go. On the desktop a mouse press grabs as a touch does.

#include <cstdint>
#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

class ClickMoveDropScript06 : public eng::Component {
 public:
  bool moveabaleObjectGrabbed = false;
  eng::Ray moRay;
  eng::Ref<eng::GameObject> moTransform;
  uint32_t WhatIsMoveableObject = 0, WhatIsGround = 0;
  std::optional<eng::RaycastHit> moHit, groundHit, mousePosHit;
  eng::Ref<eng::GameObject> ground;
  eng::Ref<eng::GameObject> mousePosMarker;
  float moYOffsetFromGround = 0.5f, mousePosYOffsetFromGround = 0.05f;
  eng::Vec3 mousePosRelativeToGround;
  eng::Ref<eng::GameObject> dropControl;  // optional: the Drop button

  void start() override;
  void update() override;
  void DropMoveableObject();

 private:
  void findGround();
};

}  // namespace game

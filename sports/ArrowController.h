#pragma once
// Makes a launched arrow stick: touching the object named `arrowStopper` (gravity
// off), or — for an object named "Arrow" — the "ArcherBoard" (gravity on), stops it
// where it is: no velocity, kinematic, its box collider off. Other contacts do nothing.

#include <string>

#include "engine/core/Component.h"

namespace game {

class ArrowController : public eng::Component {
 public:
  static constexpr const char* kBoardName = "ArcherBoard";

  std::string arrowStopper;

  void onTriggerEnter(eng::GameObject& other) override;

 private:
  void stick(bool gravity);
};

}  // namespace game

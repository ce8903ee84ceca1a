#pragma once
// The first-person shooting rig's set-up ("Archery" or "Pellet"), on the director's
// `FpsPlayer` object; called when a shooting level's play begins.

#include <string>

namespace game {

class ShootingActivity {
 public:
  virtual ~ShootingActivity() = default;
  virtual void Setting(const std::string& SportName) = 0;
};

}  // namespace game

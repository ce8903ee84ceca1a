#pragma once
// A companion that can follow the pupil (the mate and the child of the home pop-up).

namespace game {

class Follower {
 public:
  virtual ~Follower() = default;
  virtual bool following() const = 0;
  virtual void setFollowing(bool on) = 0;
};

}  // namespace game

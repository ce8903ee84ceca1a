#pragma once
// The taps on objects in the level (doors, the white board, the lab table) as a sport
// needs them: switched off while it is played. The activities' TouchObjects on the
// director's object implements it beside eng::Component.

namespace game {

class WorldTouches {
 public:
  virtual ~WorldTouches() = default;
  virtual void stopWorldTouches() = 0;
};

}  // namespace game

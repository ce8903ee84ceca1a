#pragma once
// The hands of the scripted player and of the autoplay bot: taps, clicks, keys,
// held virtual buttons and joysticks, given to the engine exactly as a person's
// input would be. A tap is down for one frame and up the next. Call beginFrame()
// once per frame before the input snapshot.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace app {

class VirtualPlayer {
 public:
  explicit VirtualPlayer(eng::Engine& engine);

  // Releases the taps and key taps of the previous frame.
  void beginFrame();

  // Clicks a visible UI button by name at its screen centre. False when not on screen.
  bool clickButton(const std::string& name);
  // A touch (or a mouse click) at a screen point in pixels.
  void tapScreen(eng::Vec2 screen, bool mouse);
  // A touch at reference coordinates (1280x720 design space).
  void tapReference(eng::Vec2 reference);
  // A touch where the object appears to the main camera. False with a reason when it
  // cannot be seen.
  bool tapObject(const std::string& name, std::string& why);
  void keyDown(const std::string& key);
  void keyUp(const std::string& key);
  void keyTap(const std::string& key);
  void holdButton(const std::string& name, double seconds);
  void joystick(const std::string& name, eng::Vec2 value, double seconds);
  // How many touches, keys, holds and pushes it has given so far.
  uint64_t actions() const { return actions_; }

 private:
  struct Release {
    uint64_t frame;
    bool mouse;
    int pointerId;
    eng::Vec2 at;
    std::string key;  // a key tap's key instead of a pointer
  };

  eng::Engine& engine_;
  std::vector<Release> releases_;
  int nextTouchId_ = 100;
  uint64_t actions_ = 0;
};

}  // namespace app

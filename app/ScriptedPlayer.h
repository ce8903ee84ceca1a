#pragma once
// Plays a --play script: each action fires at its time (real seconds since the run
// began) through the virtual player's hands, just before the input snapshot of each
// frame. An action that finds nothing to act on (a button not on screen, an object
// behind the camera) is logged and skipped.

#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "app/VirtualPlayer.h"
#include "engine/core/Engine.h"

namespace app {

class ScriptedPlayer : public eng::FrameHook {
 public:
  static constexpr int kHookPriority = -10;

  ScriptedPlayer(eng::Engine& engine, std::vector<PlayAction> actions);
  ~ScriptedPlayer() override;
  ScriptedPlayer(const ScriptedPlayer&) = delete;
  ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

  void beginFrame() override;

 private:
  void perform(const PlayAction& a);
  void skip(const PlayAction& a, const std::string& why);

  eng::Engine& engine_;
  VirtualPlayer hands_;
  std::vector<PlayAction> actions_;
  size_t next_ = 0;
};

}  // namespace app

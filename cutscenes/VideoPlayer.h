#pragma once
// The video player stand-in: it has no decoder, but keeps a video's clock as a real
// player would. play() starts the clip from 0; it plays for `length` seconds of game
// time (held while paused), then stops and calls every finished handler once, unless
// `loop` is set, in which case it starts over. With playOnAwake it plays whenever its
// object is switched on; switching it off stops it. Windowed builds may draw the
// frame of `clip` at time() if they have one.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class VideoPlayer : public eng::Component {
 public:
  std::string clip;
  double length = 8;
  bool playOnAwake = true;
  bool loop = false;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip; 0 when stopped.
  double time() const { return playing_ ? elapsed_ : 0; }
  // How often the clip has reached its end.
  int finishedCount() const { return finished_; }
  void onFinished(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  bool playing_ = false;
  double elapsed_ = 0;
  int finished_ = 0;
  std::vector<std::function<void()>> handlers_;
};

}  // namespace game

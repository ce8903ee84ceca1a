/*
 * Runs a clip's clock: play() restarts it from zero, update() adds frame time, and reaching
 * `length` counts a finish before the handlers run.
 */
#include "cutscenes/VideoPlayer.h"

namespace game {

void VideoPlayer::play() {
  playing_ = true;
  elapsed_ = 0;
}

void VideoPlayer::stop() {
  playing_ = false;
  elapsed_ = 0;
}

void VideoPlayer::onEnable() {
  if (playOnAwake) play();
}

void VideoPlayer::onDisable() { stop(); }

void VideoPlayer::update() {
  if (!playing_) return;
  elapsed_ += eng::Component::time().deltaTime();
  // The tolerance ends the clip on the frame whose summed times fall a rounding error short of
  // `length`.
  if (elapsed_ + 1e-7 < length) return;
  ++finished_;
  if (loop)
    elapsed_ = 0;
  else
    stop();
  // A copy: a handler may add handlers.
  auto handlers = handlers_;
  for (auto& h : handlers)
    if (h) h();
}

}  // namespace game

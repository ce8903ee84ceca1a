#pragma once
// Whether the start-up video may still play in this run of the app
// (engine.service<VideoLaunchRecord>()): true when the app starts, cleared the first
// time the video plays and by the player selection screen. One record per engine, so
// a fresh engine is a fresh run.

namespace eng {
class Engine;
}

namespace game {

class VideoLaunchRecord {
 public:
  explicit VideoLaunchRecord(eng::Engine&) {}

  bool firstLaunch = true;
};

}  // namespace game

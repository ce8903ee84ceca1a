#pragma once
// Stand-in for the device's advertising services (engine.service<Advertising>()):
// full-screen video, rewarded video, interstitial and banner, behaving as the game
// relies on. An ad is "showing" for a simulated play time (1 s of real time unless
// set); the window draws it as a panel with a countdown and a close button.
//
// A rewarded video gets exactly one outcome: the next scripted one (Finished when
// none is scripted), delivered when its play time is over, at the start of a frame
// on the main thread. When no ad is ready (setReady(false), or another ad is
// showing) the request is answered Failed at once, from inside showRewarded. Closing
// a rewarded video before its time is up answers Skipped. Callbacks that reach scene
// objects should hold Refs: the scene may have changed by the time they run.
//
// Readiness (fill) is one switch for every kind: an interstitial loads, a video
// shows and a banner appears only while ads are ready. Every request is kept in
// shows(), for tests.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class AdOutcome { Failed, Skipped, Finished };
enum class AdKind { Video, Rewarded, Interstitial };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

const char* adOutcomeName(AdOutcome outcome);
const char* adKindName(AdKind kind);

struct AdShow {
  AdKind kind = AdKind::Video;
  std::string placement;             // rewarded placement id; empty for the others
  double requestedAt = 0;            // real seconds since start
  bool shown = false;                // false: refused, nothing was ready
  std::optional<AdOutcome> outcome;  // rewarded only, once delivered
};

class Advertising {
 public:
  using RewardCallback = std::function<void(AdOutcome)>;
  static constexpr double kDefaultPlayTime = 1.0;

  explicit Advertising(Engine& engine);
  Advertising(const Advertising&) = delete;
  Advertising& operator=(const Advertising&) = delete;
  ~Advertising();

  void setReady(bool ready) { ready_ = ready; }
  bool ready() const { return ready_; }
  void setPlayTime(double seconds) { playTime_ = seconds < 0 ? 0 : seconds; }
  double playTime() const { return playTime_; }
  // Queues the outcome of the next rewarded video not yet shown.
  void scriptOutcome(AdOutcome outcome) { script_.push_back(outcome); }
  size_t scriptedOutcomes() const { return script_.size(); }

  bool isVideoReady() const { return ready_ && !isShowing(); }
  // False (nothing shown) when no video is ready.
  bool showVideo();

  bool isRewardedReady() const { return isVideoReady(); }
  void showRewarded(const std::string& placementId, RewardCallback done);

  void loadInterstitial();
  bool isInterstitialLoaded() const { return interstitialLoaded_; }
  // Shows the loaded interstitial, which then has to be loaded again.
  bool showInterstitial();

  void requestBanner(BannerPosition position);
  void hideBanner() { bannerVisible_ = false; }
  bool bannerVisible() const { return bannerVisible_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }

  bool isShowing() const { return showing_.has_value(); }
  // What shows now; null when nothing does.
  const AdShow* showing() const;
  double secondsLeft() const;
  // The close button: ends the showing ad now.
  void close();

  const std::vector<AdShow>& shows() const { return shows_; }

  // Once a frame (the engine calls it first thing): ends the ad whose time is over.
  void tick();

 private:
  class Ticker : public FrameHook {
   public:
    explicit Ticker(Advertising& ads) : ads_(ads) {}
    void beginFrame() override { ads_.tick(); }

   private:
    Advertising& ads_;
  };
  // Early, so an outcome is written before the frame's updates read it.
  static constexpr int kHookPriority = -100;

  struct Showing {
    size_t record;  // index into shows_
    double endsAt;
    AdOutcome outcome;
    RewardCallback done;
  };
  double now() const;
  size_t record(AdKind kind, const std::string& placement, bool shown);
  void begin(size_t record, AdOutcome outcome, RewardCallback done);
  void finish(AdOutcome outcome);

  Engine& engine_;
  bool ready_ = true;
  double playTime_ = kDefaultPlayTime;
  std::deque<AdOutcome> script_;
  bool interstitialLoaded_ = false;
  bool bannerVisible_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  std::optional<Showing> showing_;
  std::vector<AdShow> shows_;
  Ticker ticker_{*this};
};

}  // namespace eng

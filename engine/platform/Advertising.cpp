/*
 * Runs one full-screen ad at a time against the engine's unscaled time. A show request first adds
 * an entry to shows_, granted or refused; a granted one then goes through begin(), which fixes its
 * end time and outcome in showing_. The frame hook's tick(), or close(), ends it through finish(),
 * where only rewarded videos get an outcome written and a callback.
 */
#include "engine/platform/Advertising.h"

namespace eng {

namespace {
// Summed real frame times land a hair short of the play time.
constexpr double kEps = 1e-9;
}  // namespace

const char* adOutcomeName(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Failed: return "Failed";
    case AdOutcome::Skipped: return "Skipped";
    case AdOutcome::Finished: return "Finished";
  }
  return "?";
}

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Video: return "video";
    case AdKind::Rewarded: return "rewarded video";
    case AdKind::Interstitial: return "interstitial";
  }
  return "?";
}

// The hook is registered by address and refers back to this object, so the destructor has to
// remove it.
Advertising::Advertising(Engine& engine) : engine_(engine) { engine.addHook(&ticker_, kHookPriority); }

Advertising::~Advertising() { engine_.removeHook(&ticker_); }

double Advertising::now() const { return engine_.time().unscaledTime(); }

// Returns an index rather than a pointer, because a later push_back may move the entries of
// shows_.
size_t Advertising::record(AdKind kind, const std::string& placement, bool shown) {
  shows_.push_back({kind, placement, now(), shown, std::nullopt});
  return shows_.size() - 1;
}

void Advertising::begin(size_t rec, AdOutcome outcome, RewardCallback done) {
  showing_ = Showing{rec, now() + playTime_, outcome, std::move(done)};
}

bool Advertising::showVideo() {
  bool ok = isVideoReady();
  size_t rec = record(AdKind::Video, "", ok);
  if (ok) begin(rec, AdOutcome::Finished, {});
  return ok;
}

void Advertising::showRewarded(const std::string& placementId, RewardCallback done) {
  bool ok = isRewardedReady();
  size_t rec = record(AdKind::Rewarded, placementId, ok);
  if (!ok) {
    shows_[rec].outcome = AdOutcome::Failed;
    if (done) done(AdOutcome::Failed);
    return;
  }
  AdOutcome outcome = AdOutcome::Finished;
  // The script is read only after the readiness check, so a refused request leaves the queued
  // outcome for the next video that is shown.
  if (!script_.empty()) {
    outcome = script_.front();
    script_.pop_front();
  }
  begin(rec, outcome, std::move(done));
}

void Advertising::loadInterstitial() {
  if (ready_) interstitialLoaded_ = true;
}

bool Advertising::showInterstitial() {
  bool ok = interstitialLoaded_ && !isShowing();
  size_t rec = record(AdKind::Interstitial, "", ok);
  if (!ok) return false;
  interstitialLoaded_ = false;
  begin(rec, AdOutcome::Finished, {});
  return true;
}

void Advertising::requestBanner(BannerPosition position) {
  bannerPosition_ = position;
  bannerVisible_ = ready_;
}

const AdShow* Advertising::showing() const { return showing_ ? &shows_[showing_->record] : nullptr; }

double Advertising::secondsLeft() const {
  if (!showing_) return 0;
  double left = showing_->endsAt - now();
  return left > 0 ? left : 0;
}

void Advertising::close() {
  if (!showing_) return;
  // With a play time of 1 s begun at 2.0, closing at 2.4 is early and a rewarded video answers
  // Skipped; closing at 3.0 gives the outcome chosen at the start.
  bool early = now() + kEps < showing_->endsAt;
  finish(early && shows_[showing_->record].kind == AdKind::Rewarded ? AdOutcome::Skipped : showing_->outcome);
}

void Advertising::tick() {
  if (showing_ && now() + kEps >= showing_->endsAt) finish(showing_->outcome);
}

void Advertising::finish(AdOutcome outcome) {
  // Clear first: the callback may well ask for the next ad.
  Showing ended = std::move(*showing_);
  showing_.reset();
  AdShow& rec = shows_[ended.record];
  if (rec.kind != AdKind::Rewarded) return;
  // Written before the callback, which can request another ad, grow shows_ and leave rec dangling.
  rec.outcome = outcome;
  if (ended.done) ended.done(outcome);
}

}  // namespace eng

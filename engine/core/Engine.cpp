#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Scene.h"

namespace eng {

size_t nextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

void Engine::putService(size_t slot, void* s) {
  if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
  services_[slot] = s;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      scheduler_(time_, *pool_),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight),
      scenes_(*this) {
  log_.setEcho(config_.logToStdout);
  if (config_.prefsPath.empty()) {
    prefs_ = std::make_unique<Prefs>();
  } else {
    Prefs::Options options;
    options.log = [this](const std::string& line) { log_.write(line); };
    options.alert = config_.prefsAlert;
    options.lockWaitSeconds = config_.prefsLockWaitSeconds;
    // Changed values are written once, at the end of the frame that changed them.
    options.batched = true;
    prefs_ = std::make_unique<Prefs>(config_.prefsPath, std::move(options));
  }
}

Engine::~Engine() {
  // Unload while every service still exists: onDestroy hooks may reach them. Then
  // drop the services while the hook list is still there for them to leave.
  scenes_.active().unloadAll();
  prefs_->flush();
  // Reverse order of creation: a service may use those made before it until it goes,
  // and finds only services that still exist.
  while (!serviceOrder_.empty()) {
    std::shared_ptr<void> last = std::move(serviceOrder_.back());
    serviceOrder_.pop_back();
    std::replace(services_.begin(), services_.end(), last.get(), static_cast<void*>(nullptr));
    last.reset();  // out of both lists first: its teardown may still reach the others
  }
  hooks_.clear();
}

void Engine::setScreenSize(int w, int h) {
  screenWidth_ = std::max(1, w);
  screenHeight_ = std::max(1, h);
}

void Engine::addHook(FrameHook* hook, int priority) {
  hooks_.push_back({priority, hook});
  std::stable_sort(hooks_.begin(), hooks_.end(),
                   [](const HookEntry& a, const HookEntry& b) { return a.priority < b.priority; });
}

void Engine::removeHook(FrameHook* hook) {
  hooks_.erase(
      std::remove_if(hooks_.begin(), hooks_.end(), [&](const HookEntry& e) { return e.hook == hook; }),
      hooks_.end());
}

bool Engine::hasHook(const FrameHook* hook) const {
  return std::any_of(hooks_.begin(), hooks_.end(), [&](const HookEntry& e) { return e.hook == hook; });
}

void Engine::runFixedSteps() {
  int steps = time_.takeFixedSteps();
  for (int i = 0; i < steps; ++i) {
    time_.setInFixedStep(true);
    scene().runFixedUpdate();
    scene().runSystemsFixedStep(Time::kFixedStep);
    time_.setInFixedStep(false);
  }
}

void Engine::frame(double realDt) {
  time_.beginFrame(realDt);
  for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i].hook->beginFrame();
  runFixedSteps();
  scene().runStartsAndUpdates();
  scheduler_.resumeDue();
  scene().runLateUpdate();
  for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i].hook->render();
  scene().endOfFrame();
  scenes_.endOfFrame();
  prefs_->flushChanges();
  for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i].hook->endFrame();
}

void Engine::runFrames(int n, double realDt) {
  for (int i = 0; i < n && !quitRequested_; ++i) frame(realDt);
}

void Engine::runSeconds(double seconds, double realDt) {
  double start = time_.unscaledTime();
  while (time_.unscaledTime() - start + 1e-9 < seconds && !quitRequested_) frame(realDt);
}

}  // namespace eng

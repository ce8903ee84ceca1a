#pragma once
// The engine: time, log, preference store, random draws, sequences, scenes, and the
// services other engine libraries attach (input, UI, audio, platform stand-ins).
// One frame runs the design's order: input, fixed steps, starts and updates,
// sequences, late updates, render, end of frame.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace eng {

class Scene;

// Each service type gets a small number of its own on first use, so finding a
// service is an array read. The numbers are shared by every engine in the process.
size_t nextServiceSlot();
template <class T>
size_t serviceSlot() {
  static const size_t slot = nextServiceSlot();
  return slot;
}

// A service that takes part in the frame (input snapshot, UI events, drawing).
class FrameHook {
 public:
  virtual ~FrameHook() = default;
  // Phase 1: read input, route pointer events.
  virtual void beginFrame() {}
  // Phase 6: draw.
  virtual void render() {}
  // After phase 7: clear per-frame state.
  virtual void endFrame() {}
};

struct EngineConfig {
  bool headless = true;
  uint64_t seed = 0;
  std::filesystem::path prefsPath;  // empty: in-memory store
  // Store faults a player or a script should see (also logged); unset: the log only.
  std::function<void(const std::string&)> prefsAlert;
  // How long to wait for another copy of the game holding the store before opening
  // it read-only.
  double prefsLockWaitSeconds = 3;
  bool logToStdout = false;
  int screenWidth = 1280;
  int screenHeight = 720;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const EngineConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }
  Time& time() { return time_; }
  Log& log() { return log_; }
  Prefs& prefs() { return *prefs_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  // Memory for scene objects, components and sequences.
  BlockPool& pool() { return *pool_; }
  // Memory for transforms alone, so a frame's walk over them reads one line per object.
  BlockPool& transformStore() { return *transforms_; }
  Scene& scene() { return scenes_.active(); }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int w, int h);

  // Engine-wide services, created on first use with a constructor taking Engine&.
  template <class T>
  T& service();
  template <class T>
  T* findService() const;
  // Installs a specific implementation (a windowed audio device instead of the silent one).
  // Services are destroyed in reverse order of creation.
  template <class T>
  void setService(std::unique_ptr<T> s);

  // Hooks run in ascending priority.
  void addHook(FrameHook* hook, int priority);
  void removeHook(FrameHook* hook);
  bool hasHook(const FrameHook* hook) const;

  // One frame of `realDt` seconds (capped at 0.1).
  void frame(double realDt);
  void runFrames(int n, double realDt = 1.0 / 60.0);
  void runSeconds(double seconds, double realDt = 1.0 / 60.0);

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void runFixedSteps();

  EngineConfig config_;
  // First: released last, after everything that hands blocks back to them.
  BlockPool::Owner pool_ = BlockPool::make();
  BlockPool::Owner transforms_ = BlockPool::make();
  Time time_;
  Log log_;
  std::unique_ptr<Prefs> prefs_;
  Random random_;
  Scheduler scheduler_;
  void* serviceAt(size_t slot) const { return slot < services_.size() ? services_[slot] : nullptr; }
  void putService(size_t slot, void* s);

  // Services in creation order (torn down in reverse: a service made later may use
  // one made earlier until it goes); services_ finds them by their type's slot.
  std::vector<std::shared_ptr<void>> serviceOrder_;
  std::vector<void*> services_;
  struct HookEntry {
    int priority;
    FrameHook* hook;
  };
  std::vector<HookEntry> hooks_;
  int screenWidth_, screenHeight_;
  bool quitRequested_ = false;
  // Last: scenes are torn down first, while every service still exists.
  SceneManager scenes_;
};

template <class T>
T& Engine::service() {
  const size_t slot = serviceSlot<T>();
  if (void* found = serviceAt(slot)) return *static_cast<T*>(found);
  auto s = std::make_shared<T>(*this);  // may create the services it uses
  T& ref = *s;
  putService(slot, s.get());
  serviceOrder_.push_back(std::move(s));
  return ref;
}

template <class T>
T* Engine::findService() const {
  return static_cast<T*>(serviceAt(serviceSlot<T>()));
}

template <class T>
void Engine::setService(std::unique_ptr<T> s) {
  const size_t slot = serviceSlot<T>();
  std::shared_ptr<void> fresh = std::shared_ptr<T>(std::move(s));
  if (void* old = serviceAt(slot)) {
    // The replacement takes the old one's place in the teardown order; the old one
    // goes once both lists hold the new one.
    for (auto& held : serviceOrder_)
      if (held.get() == old) {
        putService(slot, fresh.get());
        held.swap(fresh);
        fresh.reset();
        return;
      }
  }
  putService(slot, fresh.get());
  serviceOrder_.push_back(std::move(fresh));
}

}  // namespace eng

#pragma once
// A behaviour placed on a scene object. The engine calls its hooks in the frame
// order of the design: awake when the object first exists switched on, onEnable /
// onDisable, start before the first update, fixedUpdate per fixed step, update,
// lateUpdate, trigger and pointer events, onDestroy.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HookList.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;
class GameObject;
class Log;
class Prefs;
class Random;
class Scene;
class Time;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  Scene& scene() const;
  Engine& engine() const;
  Time& time() const { return *time_; }
  Log& log() const;
  Prefs& prefs() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // The object is switched on in the hierarchy and this component is enabled.
  bool isActiveAndEnabled() const { return live_; }
  // Its frame hooks run: on, enabled and past start.
  bool runsFrameHooks() const { return live_ && started_; }
  // Engine side: the frame-hook functions of its concrete type.
  const HookRuns* hookRuns() const { return runs_; }
  bool isDestroyed() const { return destroyed_; }
  // Engine side: creation order in its scene, the order its hooks run in.
  uint32_t creationRank() const { return rank_; }

  template <class T>
  T* getComponent() const;
  // Empty before the component is on an object.
  template <class T = Component>
  Ref<T> ref() {
    return Ref<T>(std::static_pointer_cast<T>(held()));
  }

  // Timed sequences, owned by this component and stopped with its object.
  SequenceId startSequence(Sequence seq, std::string name = {});
  void stopSequence(SequenceId id);
  void stopSequences(const std::string& name);
  void stopAllSequences();
  bool isSequenceRunning(SequenceId id) const;

  // Calls by name: `fn` runs after `delay` seconds of scaled time (repeating every
  // `rate` seconds), with the same rules as sequences.
  void invoke(const std::string& name, double delay, std::function<void()> fn);
  void invokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn);
  void cancelInvoke(const std::string& name);
  bool isInvoking(const std::string& name) const;

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}
  virtual void onCollisionEnter(GameObject& /*other*/) {}
  virtual void onCollisionExit(GameObject& /*other*/) {}
  // Pointer pressed / dragged / released on this object's collider (touches too).
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}
  // Inverse-kinematics pass of the animator on this object.
  virtual void onAnimatorIK(int /*layer*/) {}
  // Engine side: the object survived a scene load and now lives in a new scene (the
  // old scene's systems are gone); engine components re-register with the new ones.
  virtual void onAdopted() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Scheduler;
  friend BlockPool* poolOf(const Component& owner);

  static Sequence delayedCall(double delay, double rate, std::function<void()> fn);
  // Its owner's handle on it (components need no weak self-pointer of their own).
  std::shared_ptr<Component> held() const;
  Scheduler& scheduler() const;

  // Read on every update: first, so they share a cache line with the vtable pointer.
  Transform* transform_ = nullptr;
  Time* time_ = nullptr;
  bool enabled_ : 1 = true;
  bool live_ : 1 = false;  // active and enabled, as last told by onEnable/onDisable
  bool awoken_ : 1 = false;
  bool started_ : 1 = false;
  bool destroyed_ : 1 = false;
  bool queuedForStart_ : 1 = false;
  uint32_t rank_ = 0;               // creation order in its scene: the order its hooks run in
  const HookRuns* runs_ = nullptr;  // the per-frame hooks the concrete type overrides
  GameObject* owner_ = nullptr;
  SequenceState* sequences_ = nullptr;  // the running sequences it owns, linked
};

}  // namespace eng

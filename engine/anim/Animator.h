#pragma once
// Animation controller on a scene object: a state holder the renderer may show and
// tests read. It owns named parameters (bool, float, int, trigger), layers (layer 0
// "Base Layer" always exists, weight 1) with their states and declared transitions,
// the inverse-kinematics goals and the look-at target.
//
// Each frame, in the late-update phase (so every write made by updates and
// sequences this frame is seen), an enabled animator on a switched-on object
// advances every layer by scaled frame time × `speed` and fires the transitions that
// hold, then runs the IK pass: for every layer whose IK pass is on, in layer order,
// onAnimatorIK(layer) on each active, enabled component of its object.
//
// Switching the animator off freezes it; switching it back on restarts every layer
// in its default state at time 0 (parameters keep their values, pending triggers are
// dropped). Unknown states and layers, and parameter writes of the wrong type, are
// refused with one log line each (once per distinct message).

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

struct IKGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;  // 0..1
  float rotationWeight = 0;  // 0..1
};

class Animator : public Component {
 public:
  Animator();

  // --- Building (scene data) ---
  // A new layer; answers its index. A name already used answers the existing layer.
  int addLayer(const std::string& name, float weight = 1);
  // Registers a state on a layer; the first one on a layer is its default state.
  void addState(const std::string& name, float length = 1, int layer = 0);
  void addState(const AnimatorState& state, int layer = 0);
  bool setDefaultState(const std::string& name, int layer = 0);
  bool addTransition(AnimatorTransition t, int layer = 0);
  void declareParameter(const std::string& name, AnimatorParameterType type, double value = 0);

  // --- Parameters ---
  void setBool(const std::string& name, bool v);
  void setFloat(const std::string& name, float v);
  void setInt(const std::string& name, int v);
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool getBool(std::string_view name) const { return params_.getBool(name); }
  float getFloat(std::string_view name) const { return params_.getFloat(name); }
  int getInt(std::string_view name) const { return params_.getInt(name); }
  bool isTriggerSet(std::string_view name) const { return params_.isTriggerSet(name); }
  const AnimatorParameters& parameters() const { return params_; }

  // --- Layers and states ---
  int layerCount() const { return int(layers_.size()); }
  // -1 when no layer has this name.
  int layerIndex(std::string_view name) const;
  std::string layerName(int layer) const;
  // Clamped to 0..1. The base layer keeps weight 1.
  void setLayerWeight(int layer, float weight);
  float layerWeight(int layer) const;
  bool hasState(std::string_view name, int layer = 0) const;
  // The names of a layer's registered states (empty for an unknown layer).
  std::vector<std::string> stateNames(int layer = 0) const;

  // Layer -1: the first layer holding the state. False (and a log line) if unknown.
  bool play(const std::string& state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  bool crossFade(const std::string& state, float seconds, int layer = -1,
                 std::optional<float> normalizedTime = std::nullopt);

  // What plays on a layer (an empty info for an unknown layer).
  AnimatorStateInfo currentState(int layer = 0) const;
  // Its name alone, without a copy (empty for an unknown layer).
  const std::string& stateName(int layer = 0) const;
  // The state being faded to; empty when no fade runs.
  std::optional<AnimatorStateInfo> nextState(int layer = 0) const;
  bool isInTransition(int layer = 0) const;

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }

  // --- Inverse kinematics ---
  void setIKPass(int layer, bool on);
  bool ikPass(int layer) const;
  void setIKPosition(AvatarIKGoal goal, Vec3 p) { goalRef(goal).position = p; }
  void setIKRotation(AvatarIKGoal goal, Quat q) { goalRef(goal).rotation = q; }
  void setIKPositionWeight(AvatarIKGoal goal, float w);
  void setIKRotationWeight(AvatarIKGoal goal, float w);
  const IKGoal& ikGoal(AvatarIKGoal goal) const { return goals_[size_t(goal)]; }
  Vec3 ikPosition(AvatarIKGoal goal) const { return ikGoal(goal).position; }
  Quat ikRotation(AvatarIKGoal goal) const { return ikGoal(goal).rotation; }
  float ikPositionWeight(AvatarIKGoal goal) const { return ikGoal(goal).positionWeight; }
  float ikRotationWeight(AvatarIKGoal goal) const { return ikGoal(goal).rotationWeight; }
  void setLookAtPosition(Vec3 p) { lookAtPosition_ = p; }
  void setLookAtWeight(float w);
  Vec3 lookAtPosition() const { return lookAtPosition_; }
  float lookAtWeight() const { return lookAtWeight_; }

  // --- Engine side ---
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  IKGoal& goalRef(AvatarIKGoal goal) { return goals_[size_t(goal)]; }
  AnimatorLayer* layerAt(int layer, const char* action);
  const AnimatorLayer* layerAt(int layer) const;
  // The layer named by `layer`, or with -1 the first holding `state`; logs a miss.
  AnimatorLayer* layerFor(const std::string& state, int layer);
  void refused(AnimatorParameterType wanted, const std::string& name);
  void report(const std::string& what);
  void runIKPass();

  AnimatorParameters params_;
  std::vector<AnimatorLayer> layers_;
  std::array<IKGoal, 4> goals_{};
  Vec3 lookAtPosition_;
  float lookAtWeight_ = 0;
  float speed_ = 1;
  bool wasDisabled_ = false;
  std::set<std::string> reported_;
};

}  // namespace eng

/*
 * Drives a list of layers that share one parameter set. Calls that change a layer look it up by
 * number or state name, and a bad request becomes a no-op with a log line from report(); the const
 * queries answer an empty or zero value instead and log nothing. Each lateUpdate() steps the
 * layers first and then calls the IK hooks. Disabling only sets a mark, and the next enable
 * restarts the layers.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// Layer 0 exists from construction, and setLayerWeight() leaves its weight of 1 alone.
Animator::Animator() { layers_.emplace_back("Base Layer", 1.0f); }

int Animator::addLayer(const std::string& name, float weight) {
  int existing = layerIndex(name);
  // A repeated name answers the existing index, and the weight passed with it is dropped.
  if (existing >= 0) return existing;
  layers_.emplace_back(name, std::clamp(weight, 0.0f, 1.0f));
  return int(layers_.size()) - 1;
}

void Animator::addState(const std::string& name, float length, int layer) {
  addState(AnimatorState{name, length}, layer);
}

void Animator::addState(const AnimatorState& state, int layer) {
  if (AnimatorLayer* l = layerAt(layer, "add a state to")) l->addState(state);
}

bool Animator::setDefaultState(const std::string& name, int layer) {
  AnimatorLayer* l = layerAt(layer, "set the default state of");
  if (!l) return false;
  if (l->setDefaultState(name)) return true;
  report("no state '" + name + "' on layer " + std::to_string(layer));
  return false;
}

bool Animator::addTransition(AnimatorTransition t, int layer) {
  AnimatorLayer* l = layerAt(layer, "add a transition to");
  if (!l) return false;
  std::string why;
  // The transition is moved into the call, so t must not be read afterwards, even on refusal.
  if (l->addTransition(std::move(t), &why)) return true;
  report("transition refused on layer " + std::to_string(layer) + ": " + why);
  return false;
}

void Animator::declareParameter(const std::string& name, AnimatorParameterType type, double value) {
  params_.declare(name, type, value);
}

// Called by the parameter methods below when the parameter set answers false, so that a wrong type
// shows up in the log.
void Animator::refused(AnimatorParameterType wanted, const std::string& name) {
  auto actual = params_.typeOf(name);
  report("parameter '" + name + "' is a " + animatorParameterTypeName(actual.value_or(wanted)) + ", not a " +
         animatorParameterTypeName(wanted));
}

void Animator::setBool(const std::string& name, bool v) {
  if (!params_.setBool(name, v)) refused(AnimatorParameterType::Bool, name);
}

void Animator::setFloat(const std::string& name, float v) {
  if (!params_.setFloat(name, v)) refused(AnimatorParameterType::Float, name);
}

void Animator::setInt(const std::string& name, int v) {
  if (!params_.setInt(name, v)) refused(AnimatorParameterType::Int, name);
}

void Animator::setTrigger(const std::string& name) {
  if (!params_.setTrigger(name)) refused(AnimatorParameterType::Trigger, name);
}

void Animator::resetTrigger(const std::string& name) {
  if (!params_.resetTrigger(name)) refused(AnimatorParameterType::Trigger, name);
}

int Animator::layerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name() == name) return int(i);
  // addLayer() relies on -1 to tell that a name is still free.
  return -1;
}

std::string Animator::layerName(int layer) const {
  const AnimatorLayer* l = layerAt(layer);
  return l ? l->name() : std::string();
}

// The quiet lookup for queries: null for a number out of range, without a log line.
const AnimatorLayer* Animator::layerAt(int layer) const {
  if (layer < 0 || layer >= int(layers_.size())) return nullptr;
  return &layers_[size_t(layer)];
}

// The reporting lookup for calls that act on a layer. The action completes the message, as in
// "cannot play on layer 3: it has 1 layer(s)".
AnimatorLayer* Animator::layerAt(int layer, const char* action) {
  if (layer >= 0 && layer < int(layers_.size())) return &layers_[size_t(layer)];
  report(std::string("cannot ") + action + " layer " + std::to_string(layer) + ": it has " +
         std::to_string(layers_.size()) + " layer(s)");
  return nullptr;
}

void Animator::setLayerWeight(int layer, float weight) {
  if (AnimatorLayer* l = layerAt(layer, "set the weight of"))
    if (layer != 0) l->setWeight(weight);
}

float Animator::layerWeight(int layer) const {
  const AnimatorLayer* l = layerAt(layer);
  return l ? l->weight() : 0;
}

bool Animator::hasState(std::string_view name, int layer) const {
  const AnimatorLayer* l = layerAt(layer);
  return l && l->hasState(name);
}

// A layer of 0 or more means that layer alone; a negative one picks the first layer, in index
// order, that has the state. Null means the miss is already reported, so callers just answer
// false.
AnimatorLayer* Animator::layerFor(const std::string& state, int layer) {
  if (layer >= 0) {
    AnimatorLayer* l = layerAt(layer, "play on");
    if (l && !l->hasState(state)) {
      report("no state '" + state + "' on layer " + std::to_string(layer));
      return nullptr;
    }
    return l;
  }
  for (auto& l : layers_)
    if (l.hasState(state)) return &l;
  report("no state '" + state + "' on any layer");
  return nullptr;
}

bool Animator::play(const std::string& state, int layer, std::optional<float> normalizedTime) {
  AnimatorLayer* l = layerFor(state, layer);
  return l && l->play(state, normalizedTime);
}

bool Animator::crossFade(const std::string& state, float seconds, int layer,
                         std::optional<float> normalizedTime) {
  AnimatorLayer* l = layerFor(state, layer);
  return l && l->crossFade(state, seconds, normalizedTime);
}

AnimatorStateInfo Animator::currentState(int layer) const {
  const AnimatorLayer* l = layerAt(layer);
  return l ? l->current() : AnimatorStateInfo{};
}

const std::string& Animator::stateName(int layer) const {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  const AnimatorLayer* l = layerAt(layer);
  return l ? l->current().name : none;
}

std::optional<AnimatorStateInfo> Animator::nextState(int layer) const {
  const AnimatorLayer* l = layerAt(layer);
  if (!l || !l->next()) return std::nullopt;
  // Copied out, so the caller's answer does not change when the layer moves on.
  return *l->next();
}

bool Animator::isInTransition(int layer) const {
  const AnimatorLayer* l = layerAt(layer);
  return l && l->inTransition();
}

void Animator::setIKPass(int layer, bool on) {
  if (AnimatorLayer* l = layerAt(layer, "set the IK pass of")) l->setIKPass(on);
}

bool Animator::ikPass(int layer) const {
  const AnimatorLayer* l = layerAt(layer);
  return l && l->ikPass();
}

void Animator::setIKPositionWeight(AvatarIKGoal goal, float w) {
  // Weights outside 0..1 move to the nearer end: 1.5 is stored as 1.
  goalRef(goal).positionWeight = std::clamp(w, 0.0f, 1.0f);
}

void Animator::setIKRotationWeight(AvatarIKGoal goal, float w) {
  goalRef(goal).rotationWeight = std::clamp(w, 0.0f, 1.0f);
}

void Animator::setLookAtWeight(float w) { lookAtWeight_ = std::clamp(w, 0.0f, 1.0f); }

void Animator::onEnable() {
  // The first enable has no disable before it and leaves the layers as they were set up.
  if (!wasDisabled_) return;
  wasDisabled_ = false;
  for (auto& l : layers_) l.restart();
  // A trigger left from before the switch-off would fire a stale transition.
  params_.clearTriggers();
}

// The restart waits for onEnable(), so queries made while disabled still see the old states.
void Animator::onDisable() { wasDisabled_ = true; }

void Animator::lateUpdate() {
  // The speed scales the step of all layers alike: at 0.5, a frame of 0.02 s moves them by 0.01 s.
  float dt = time().deltaTime() * speed_;
  for (auto& l : layers_) l.step(dt, params_);
  // Runs after the whole loop, so a hook for layer 0 already sees this frame's states on the
  // higher layers.
  runIKPass();
}

void Animator::runIKPass() {
  GameObject& obj = gameObject();
  for (size_t layer = 0; layer < layers_.size(); ++layer) {
    if (!layers_[layer].ikPass()) continue;
    // A hook may add components; only those present when the pass began are called.
    std::vector<Ref<Component>> targets;
    // Held as refs because a hook may also remove a component still waiting its turn. The list is
    // taken anew for each layer, so a component added during one layer's hooks can be called for
    // the next.
    for (const auto& c : obj.components()) targets.push_back(c->ref());
    for (auto& r : targets)
      if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onAnimatorIK(int(layer));
  }
}

void Animator::report(const std::string& what) {
  // The whole text is the key: the same message repeated each frame is logged once, while one
  // naming another state or layer gets its own line.
  if (!reported_.insert(what).second) return;
  log().write("Animator on '" + gameObject().name() + "': " + what);
}

}  // namespace eng

namespace eng {

// Names come in the layer's own order; an unknown layer gives an empty list, just like a layer
// without states.
std::vector<std::string> Animator::stateNames(int layer) const {
  std::vector<std::string> out;
  if (const AnimatorLayer* l = layerAt(layer))
    for (const AnimatorState& s : l->states()) out.push_back(s.name);
  return out;
}

}  // namespace eng

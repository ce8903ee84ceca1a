/*
 * Stores every parameter as a double beside its type, so one write(), one value() and one set of
 * comparisons serve all four types. Transitions read through holds() and, once one is taken, pass
 * its conditions to consume(). Each path that alters a value also moves changes_, which lets a
 * reader detect a change without comparing parameters.
 */
#include "engine/anim/AnimatorParameters.h"

#include <cstring>

namespace eng {

const char* animatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

void AnimatorParameters::declare(const std::string& name, AnimatorParameterType type, double value) {
  // Replaces type and value alike, the one way to change a parameter's type. An int start value
  // loses its fraction, 2.7 becoming 2.
  params_[name] = {type, type == AnimatorParameterType::Int ? double(int(value)) : value};
  ++changes_;
}

void AnimatorParameters::assign(Param& p, double v) {
  // Comparing bits keeps a NaN written again from counting as a change, while 0.0 to -0.0 does
  // count.
  if (std::memcmp(&p.value, &v, sizeof v) != 0) ++changes_;
  p.value = v;
}

bool AnimatorParameters::write(const std::string& name, AnimatorParameterType type, double v) {
  auto it = params_.find(name);
  if (it == params_.end()) {
    // Resetting a trigger that does not exist also lands here and creates it, unset.
    params_.emplace(name, Param{type, v});
    ++changes_;
    return true;
  }
  if (it->second.type != type) return false;
  assign(it->second, v);
  return true;
}

const AnimatorParameters::Param* AnimatorParameters::find(std::string_view name) const {
  auto it = params_.find(name);
  return it == params_.end() ? nullptr : &it->second;
}

double AnimatorParameters::value(std::string_view name) const {
  const Param* p = find(name);
  return p ? p->value : 0;
}

bool AnimatorParameters::isTriggerSet(std::string_view name) const {
  const Param* p = find(name);
  return p && p->type == AnimatorParameterType::Trigger && p->value != 0;
}

std::optional<AnimatorParameterType> AnimatorParameters::typeOf(std::string_view name) const {
  const Param* p = find(name);
  if (!p) return std::nullopt;
  return p->type;
}

bool AnimatorParameters::holds(const AnimatorCondition& c) const {
  const Param* p = find(c.parameter);
  if (!p) return false;
  using Mode = AnimatorCondition::Mode;
  // The parameter's type is not looked at: bools and triggers compare as 0 or 1.
  switch (c.mode) {
    case Mode::If: return p->value != 0;
    case Mode::IfNot: return p->value == 0;
    case Mode::Greater: return p->value > c.threshold;
    case Mode::Less: return p->value < c.threshold;
    case Mode::Equals: return p->value == c.threshold;
    case Mode::NotEqual: return p->value != c.threshold;
  }
  return false;
}

void AnimatorParameters::consume(const AnimatorCondition& c) {
  auto it = params_.find(c.parameter);
  // Bools and numbers keep their values, so their conditions may hold again on a later test.
  if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) assign(it->second, 0);
}

void AnimatorParameters::clearTriggers() {
  for (auto& [name, p] : params_)
    if (p.type == AnimatorParameterType::Trigger) assign(p, 0);
}

}  // namespace eng

#pragma once
// The named parameters of an animation controller: bools, floats, ints and triggers.
// A parameter is created by its declaration or by its first write, and keeps the type
// it was created with; a write of another type is refused. Reads of an absent name
// give false / 0. A trigger stays set until a transition consumes it or it is reset.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

const char* animatorParameterTypeName(AnimatorParameterType type);

// One test of a transition, as controllers express them.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0;

  static AnimatorCondition ifTrue(std::string p) { return {Mode::If, std::move(p), 0}; }
  static AnimatorCondition ifFalse(std::string p) { return {Mode::IfNot, std::move(p), 0}; }
  // A trigger condition holds while the trigger is set.
  static AnimatorCondition trigger(std::string p) { return ifTrue(std::move(p)); }
  static AnimatorCondition greater(std::string p, float t) { return {Mode::Greater, std::move(p), t}; }
  static AnimatorCondition less(std::string p, float t) { return {Mode::Less, std::move(p), t}; }
  static AnimatorCondition equals(std::string p, float t) { return {Mode::Equals, std::move(p), t}; }
  static AnimatorCondition notEqual(std::string p, float t) { return {Mode::NotEqual, std::move(p), t}; }
};

class AnimatorParameters {
 public:
  // Declares (or re-declares) a parameter with its starting value.
  void declare(const std::string& name, AnimatorParameterType type, double value = 0);

  // Each write answers false, changing nothing, when the name has another type.
  bool setBool(const std::string& name, bool v) { return write(name, AnimatorParameterType::Bool, v); }
  bool setFloat(const std::string& name, float v) { return write(name, AnimatorParameterType::Float, v); }
  bool setInt(const std::string& name, int v) { return write(name, AnimatorParameterType::Int, v); }
  bool setTrigger(const std::string& name) { return write(name, AnimatorParameterType::Trigger, 1); }
  bool resetTrigger(const std::string& name) { return write(name, AnimatorParameterType::Trigger, 0); }

  bool getBool(std::string_view name) const { return value(name) != 0; }
  float getFloat(std::string_view name) const { return float(value(name)); }
  int getInt(std::string_view name) const { return int(value(name)); }
  bool isTriggerSet(std::string_view name) const;

  bool has(std::string_view name) const { return find(name) != nullptr; }
  // Every declared name, in name order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [n, p] : params_) out.push_back(n);
    return out;
  }
  std::optional<AnimatorParameterType> typeOf(std::string_view name) const;
  // Each parameter in name order, as fn(name, type, value).
  template <class F>
  void forEach(F&& fn) const {
    for (const auto& [n, p] : params_) fn(n, p.type, p.value);
  }

  // Goes up with every change to a parameter: a declaration, or a write, consume or
  // clear that gave one another value. Equal counts mean the same parameters.
  uint64_t changes() const { return changes_; }

  // An absent parameter fails every condition.
  bool holds(const AnimatorCondition& c) const;
  // Clears the condition's parameter if it is a trigger (a transition took it).
  void consume(const AnimatorCondition& c);
  void clearTriggers();

 private:
  struct Param {
    AnimatorParameterType type;
    double value;
  };
  bool write(const std::string& name, AnimatorParameterType type, double v);
  double value(std::string_view name) const;
  const Param* find(std::string_view name) const;

  // Sets a value, counting it as a change when its bits differ.
  void assign(Param& p, double v);

  std::map<std::string, Param, std::less<>> params_;
  uint64_t changes_ = 0;
};

}  // namespace eng

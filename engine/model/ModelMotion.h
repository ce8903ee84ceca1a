#pragma once
// Moves a model instance's nodes by its clips, as the Animator's state asks: each
// late update it picks the clip through the engine's AnimationTable (the first rule
// that holds for the Animator's parameters and state, else idle), plays it looping
// (fading 0.2 s from the last pose when the clip changes), lays the blink clip over
// it every few seconds, and shows the rule's mouth node (one `Mouth_*` node at a
// time). The Animator is `animator`, else the first one on this object or above it;
// the model is `model`, else the first ModelInstance on this object or below it. A
// clip the model lacks plays as the rest pose. Runs on scaled game time, so a paused
// game holds the figure still. A "Dust" child's particles puff while the figure
// runs or walks, a "Splash" child's while it swims, a "Stars" child's while it cheers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/model/Model.h"

namespace eng {

class AnimationTable;
class Animator;
class ModelInstance;
class ParticleEmitter;
struct ClipRule;

class ModelMotion : public Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;

  Ref<Animator> animator;
  Ref<ModelInstance> model;

  const std::string& clip() const { return clip_; }
  const std::string& mouth() const { return mouth_; }
  float clipTime() const { return time_; }
  bool blinking() const { return blinkTime_ >= 0; }

  void lateUpdate() override;

 private:
  // A clip of the model looked up by name once, and where its keys were last.
  struct ClipFound {
    std::string name;
    const ModelClip* clip = nullptr;
    bool looked = false;
    std::vector<uint32_t> keys;
  };

  // The last pick and what it was made from: the same animator, parameters, state and
  // rules pick the same rule again.
  struct Picked {
    const Animator* animator = nullptr;
    const AnimationTable* table = nullptr;
    uint64_t changes = 0, rules = 0;
    std::string state;
    const ClipRule* rule = nullptr;
  };

  // A puff's emitter, found by its child's name and kept while it is still there.
  struct Puff {
    Ref<ParticleEmitter> emitter;
  };

  void findParts();
  const ClipRule* pick(const AnimationTable& table, const Animator& a);
  void puff(Puff& p, const char* child, bool on);
  void showMouth(ModelInstance& inst, const std::string& mouth);
  void useModel(const std::shared_ptr<const Model>& m);
  const ModelClip* clipNamed(const std::string& name, ClipFound& found) const;

  std::string clip_, mouth_;
  float time_ = 0;
  float fade_ = 1;  // 0..1 into the fade from `from_`
  // Each frame's pose is built in `pose_` (from the model's rest pose) and kept in
  // `last_`; the two buffers swap rather than being made anew.
  std::vector<NodePose> from_, last_, pose_, rest_;
  std::shared_ptr<const Model> model_;  // the model rest_ and the clips found are of
  ClipFound playing_, blinking_;
  Picked picked_;
  Puff dust_, splash_, stars_;
  float nextBlink_ = 2.0f, blinkTime_ = -1;
  uint32_t random_ = 0;
};

}  // namespace eng

namespace eng {

class GameObject;
class Scene;

// A character: the model (see spawnModel) with a ModelMotion that follows the first
// Animator on the new object or above it, a soft shadow of `shadowRadius` at its
// feet (the new object's origin), dust and splash puffs at its feet and stars
// above its head.
GameObject* spawnCharacter(Scene& scene, const std::string& modelName, std::string objectName,
                           GameObject* parent = nullptr, Vec3 at = {}, float shadowRadius = 0.4f);

}  // namespace eng

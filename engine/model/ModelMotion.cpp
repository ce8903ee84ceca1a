/*
 * Builds a whole pose each late update and hands it to the ModelInstance. The pose starts as the
 * model's rest pose, the current clip is sampled over it, the blink clip over that, and a running
 * fade then mixes the result with the pose shown when the clip changed. The order matters, since
 * each stage overwrites or blends what the one before left. Clip lookups, the chosen rule and the
 * particle emitters are remembered between frames and looked up again when what they depend on
 * changes.
 */
#include "engine/model/ModelMotion.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/model/AnimationTable.h"
#include "engine/model/ModelInstance.h"
#include "engine/render/ParticleEmitter.h"

namespace eng {

namespace {

NodePose mix(const NodePose& a, const NodePose& b, float t) {
  return {lerp(a.translation, b.translation, t), Quat::slerp(a.rotation, b.rotation, t).normalized(),
          lerp(a.scale, b.scale, t)};
}

}  // namespace

void ModelMotion::findParts() {
  if (!animator) {
    if (Animator* a = gameObject().getComponentInParent<Animator>()) animator = a->ref<Animator>();
    // Another animator could later sit at the old one's address, so the remembered pick must not
    // match it.
    picked_.animator = nullptr;
  }
  if (!model)
    if (ModelInstance* m = gameObject().getComponentInChildren<ModelInstance>(true))
      model = m->ref<ModelInstance>();
}

void ModelMotion::puff(Puff& p, const char* child, bool on) {
  ParticleEmitter* e = p.emitter.get();
  const GameObject* o = e ? &e->gameObject() : nullptr;
  // The remembered emitter counts only while its object is still a live, direct child with the
  // expected name; otherwise the child is searched for again.
  if (!o || o->isDestroyed() || o->parent() != &gameObject() || o->name() != child) {
    e = nullptr;
    if (GameObject* found = gameObject().findChild(child)) e = found->getComponent<ParticleEmitter>();
    p.emitter = e ? e->ref<ParticleEmitter>() : Ref<ParticleEmitter>();
  }
  if (e) e->emitting = on;
}

void ModelMotion::showMouth(ModelInstance& inst, const std::string& mouth) {
  if (mouth == mouth_) return;
  // This keeps the asked name, even when the default mouth is shown in its place.
  mouth_ = mouth;
  bool found = false;
  for (size_t i = 0; i < inst.model->nodes.size() && i < inst.nodes.size(); ++i)
    if (inst.model->nodes[i].name == mouth) found = true;
  for (size_t i = 0; i < inst.model->nodes.size() && i < inst.nodes.size(); ++i) {
    const std::string& n = inst.model->nodes[i].name;
    if (n.rfind("Mouth_", 0) != 0) continue;
    // A model without the asked mouth keeps its default one rather than none.
    bool show = found ? n == mouth : n == "Mouth_Smile";
    if (GameObject* o = inst.nodes[i].get()) o->setActive(show);
  }
}

// The found clips point into the model, so they are looked up anew when it changes, and model_
// keeps it alive meanwhile.
void ModelMotion::useModel(const std::shared_ptr<const Model>& m) {
  if (model_ == m) return;
  model_ = m;
  rest_ = m->restPose();
  playing_.looked = blinking_.looked = false;
}

// A clip that is not found is remembered too, so a missing name is searched for once and not every
// frame. model_ must be set before the call.
const ModelClip* ModelMotion::clipNamed(const std::string& name, ClipFound& found) const {
  if (!found.looked || found.name != name) {
    found.name = name;
    found.clip = model_->findClip(name);
    found.looked = true;
  }
  return found.clip;
}

const ClipRule* ModelMotion::pick(const AnimationTable& table, const Animator& a) {
  Picked& p = picked_;
  const uint64_t changes = a.parameters().changes();
  const std::string& state = a.stateName(0);
  if (p.animator == &a && p.table == &table && p.changes == changes && p.rules == table.rules.version() &&
      p.state == state)
    return p.rule;
  p.animator = &a;
  p.table = &table;
  p.changes = changes;
  p.rules = table.rules.version();
  p.state = state;
  p.rule = table.pick(a);
  return p.rule;
}

void ModelMotion::lateUpdate() {
  findParts();
  ModelInstance* inst = model.get();
  if (!inst || !inst->model) return;
  useModel(inst->model);
  const AnimationTable& table = engine().service<AnimationTable>();
  const float dt = time().deltaTime();

  const Animator* a = animator.get();
  const ClipRule* rule = a && a->isActiveAndEnabled() ? pick(table, *a) : nullptr;
  const std::string& want = rule ? rule->clip : table.idle;
  if (want != clip_) {
    // last_ is the pose as shown, including any mixing, so a clip change in the middle of a fade
    // goes on from there without a jump. Before the first frame it is empty and no fade starts.
    if (!last_.empty()) {
      from_ = last_;
      fade_ = 0;
    }
    clip_ = want;
    time_ = 0;
  }
  showMouth(*inst, rule && !rule->mouth.empty() ? rule->mouth : table.mouth);

  std::vector<NodePose>& pose = pose_;
  pose = rest_;
  if (const ModelClip* c = clipNamed(clip_, playing_)) {
    time_ += dt;
    // Wraps the time into the clip: 2.5 s into a 2 s clip plays at 0.5 s. A duration of 0 is left
    // out because fmod by zero gives NaN.
    if (c->duration > 0) time_ = std::fmod(time_, c->duration);
    sampleClip(*c, time_, pose, playing_.keys);
  }
  // Blinks come every 2 to 5 seconds, whatever else plays.
  if (const ModelClip* b = clipNamed(table.blink, blinking_)) {
    // A negative blinkTime_ means waiting, with nextBlink_ counting down; from 0 upwards it is the
    // time into the blink.
    if (blinkTime_ < 0) {
      nextBlink_ -= dt;
      if (nextBlink_ <= 0) blinkTime_ = 0;
    }
    if (blinkTime_ >= 0) {
      sampleClip(*b, blinkTime_, pose, blinking_.keys);
      blinkTime_ += dt;
      if (blinkTime_ > b->duration) {
        blinkTime_ = -1;
        // Adding the object's id sets figures with different ids on different blink sequences.
        random_ = random_ * 1664525u + 1013904223u + uint32_t(gameObject().id());
        // The top 24 bits give a fraction from 0 to 1: a random_ of 2^31 shifts to 2^23, which is
        // one half, so the wait is 3.5 s.
        nextBlink_ = 2.0f + 3.0f * float(random_ >> 8) / float(1 << 24);
      }
    }
  }
  // The size check skips the fade when the old pose came from a model with another number of
  // nodes.
  if (fade_ < 1 && from_.size() == pose.size()) {
    fade_ = std::min(1.0f, fade_ + dt / kFadeSeconds);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = mix(from_[i], pose[i], fade_);
  }
  // With no time passing the objects are left alone, except on the first frame, which must still
  // leave the rest pose.
  if (dt > 0 || last_.empty()) inst->applyPose(pose);
  puff(dust_, "Dust", clip_ == "run" || clip_ == "walk");
  puff(splash_, "Splash", clip_ == "swim");
  puff(stars_, "Stars", clip_ == "cheer");
  last_.swap(pose_);
}

}  // namespace eng

#include "engine/render/BlobShadow.h"

namespace eng {

// The names "Dust", "Splash" and "Stars" must match those ModelMotion looks for among its direct
// children. Seeds come from the root's id, with a different factor for each emitter, so the
// effects do not run in step.
GameObject* spawnCharacter(Scene& scene, const std::string& modelName, std::string objectName,
                           GameObject* parent, Vec3 at, float shadowRadius) {
  GameObject* root = spawnModel(scene, modelName, std::move(objectName), parent, at);
  root->addComponent<ModelMotion>();
  root->addComponent<BlobShadow>(shadowRadius);
  auto* dust = scene.create("Dust", root)->addComponent<ParticleEmitter>();
  dust->makeDust();
  dust->rate = 10;
  dust->seed = uint32_t(root->id()) * 2654435761u + 1;
  auto* splash = scene.create("Splash", root)->addComponent<ParticleEmitter>();
  splash->makeSplash();
  splash->rate = 30;
  splash->seed = uint32_t(root->id()) * 40503u + 7;
  GameObject* starsAt = scene.create("Stars", root);
  starsAt->transform().setLocalPosition({0, 1.2f, 0});
  auto* stars = starsAt->addComponent<ParticleEmitter>();
  stars->makeStars();
  stars->rate = 12;
  stars->seed = uint32_t(root->id()) * 69069u + 3;
  return root;
}

}  // namespace eng

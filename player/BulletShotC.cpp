/*
 * Moves a projectile in a straight line until it sticks to a named object or bursts on a tagged
 * one. The stuck_ flag ends both movement and further hits, while the timed destroy set in start()
 * still runs.
 */
#include "player/BulletShotC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "player/Projectile.h"

namespace game {

void BulletShotC::start() {
  // The projectile's effect replaces the one set here, even when it is empty.
  if (auto* p = getComponent<Projectile>()) hitEffect = p->hitEffect;
  if (auto* body = getComponent<eng::Rigidbody>()) body->isKinematic = true;
  if (DestroyObj) scene().destroy(&gameObject(), duration);
}

void BulletShotC::update() {
  if (stuck_) return;
  eng::Transform& t = transform();
  // The direction turns with the object, and its length scales the speed.
  t.setPosition(t.position() + t.rotation() * relativeDirection * (Speed * time().deltaTime()));
}

void BulletShotC::onTriggerEnter(eng::GameObject& other) {
  if (gameObject().isDestroyed() || stuck_) return;
  // The name is tested before the tags, so a wall with that name holds the object instead of
  // bursting it.
  if (!stopAt.empty() && other.name() == stopAt)
    stick(other);
  else if (other.compareTag("building"))
    burst(FireParticle);
  else if (other.compareTag("Wall"))
    burst(hitEffect);
}

void BulletShotC::stick(eng::GameObject& on) {
  stuck_ = true;
  if (!hitEffect.empty() && scene().hasTemplate(hitEffect))
    scene().spawn(hitEffect, transform().position(), transform().rotation());
  gameObject().setParent(&on, true);
  if (auto* trail = getComponent<eng::ParticleEmitter>()) trail->emitting = false;
}

void BulletShotC::burst(const std::string& effect) {
  if (!effect.empty() && scene().hasTemplate(effect))
    scene().spawn(effect, transform().position(), transform().rotation());
  scene().destroy(&gameObject());
}

}  // namespace game

/*
 * Records each mesh's alpha at start, then scales that recorded value every frame, not the current
 * one, so the fade does not compound.
 */
#include "world/FootprintFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

float FootprintFade::strength() const {
  if (age_ <= holdFor) return 1;
  // Avoids dividing by zero: without a fade time the print vanishes when the hold ends.
  if (fadeFor <= 0) return 0;
  // With both times at 2, age 3 gives 1 - (3 - 2) / 2 = 0.5.
  return std::clamp(1 - (age_ - holdFor) / fadeFor, 0.0f, 1.0f);
}

void FootprintFade::start() {
  for (eng::MeshRenderer* m : gameObject().getComponentsInChildren<eng::MeshRenderer>(true))
    meshes_.push_back({m->ref<eng::MeshRenderer>(), m->color.a});
}

void FootprintFade::update() {
  age_ += float(time().deltaTime());
  const float k = strength();
  for (const Tinted& t : meshes_)
    if (t.mesh) t.mesh->color.a = t.alpha * k;
}

}  // namespace game

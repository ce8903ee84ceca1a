#include "scenes/Showcase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "player/MianMenuCameraScript.h"

namespace scenes {

void Showcase::turntable(eng::Scene& scene, const std::vector<eng::Ref<eng::GameObject>>& pupils) {
  eng::GameObject* obj = scene.create("Turntable");
  for (const auto& pupil : pupils) {
    if (!pupil) continue;
    // Turning the pupil about its own upright is the camera circling it, seen from
    // the camera that stays put in front.
    auto* turn = obj->addComponent<game::MianMenuCameraScript>();
    turn->cam = pupil;
    turn->player = pupil;
  }
}

}  // namespace scenes

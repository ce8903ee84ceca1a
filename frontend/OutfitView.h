#pragma once
// Dresses pupil models in the outfit of the shared pupil material: on each model
// shows Cloth_<cloth>, Hair_<hair> and Shoes_<shoes> and hides the other variant of
// each, every late update (the player selection changes the outfit while it is seen).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ModelInstance;
}

namespace game {

class PupilMaterial;

class OutfitView : public eng::Component {
 public:
  std::shared_ptr<PupilMaterial> material;
  std::vector<eng::Ref<eng::ModelInstance>> models;

  void lateUpdate() override;
};

}  // namespace game

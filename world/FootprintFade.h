#pragma once
// Fades a footprint out: after `holdFor` seconds its meshes lose their colour's alpha
// evenly over `fadeFor` seconds, so the trail thins behind the pupil instead of
// blinking out. (Its removal is the print's own timer.)

#include <vector>

#include "engine/core/Component.h"

namespace eng {
class MeshRenderer;
}

namespace game {

class FootprintFade : public eng::Component {
 public:
  float holdFor = 2;
  float fadeFor = 2;

  // 1 while held, then down to 0 at the end of the fade.
  float strength() const;

  void start() override;
  void update() override;

 private:
  struct Tinted {
    eng::Ref<eng::MeshRenderer> mesh;
    float alpha;
  };
  std::vector<Tinted> meshes_;
  float age_ = 0;
};

}  // namespace game

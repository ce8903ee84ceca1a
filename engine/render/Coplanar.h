#pragma once
// Finds shown box and plane renderers whose faces lie in one plane, face the same
// way and overlap: the depth buffer cannot order such faces, so they flicker in
// stripes. Renderers at different depthBias layers do not fight. Only axis-aligned
// shapes are compared (rotated ones and model meshes are skipped), and downward
// faces are left out (no camera looks up from below the ground). For tests and
// tools; headless.

#include <string>
#include <vector>

namespace eng {

class MeshRenderer;
class Scene;

struct CoplanarPair {
  const MeshRenderer* a;
  const MeshRenderer* b;
  std::string what;  // which plane, e.g. "y = 0.000 facing +"
};

std::vector<CoplanarPair> findCoplanarFaces(const Scene& scene);

}  // namespace eng

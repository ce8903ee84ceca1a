#pragma once
// The procedural primitive shapes a MeshRenderer can show, at their unit sizes:
//   Box       1 x 1 x 1, centred
//   Sphere    diameter 1, centred
//   Cylinder  diameter 1, height 2, centred, axis Y
//   Capsule   diameter 1, height 2 (caps included), centred, axis Y
//   Plane     10 x 10 on X-Z, facing +Y (one-sided: seen from above)
//   Cone      base diameter 1 at y = -0.5, apex at y = +0.5

#include <optional>
#include <string_view>

namespace eng {

enum class MeshShape { Box, Sphere, Cylinder, Capsule, Plane, Cone };

inline constexpr MeshShape kAllMeshShapes[] = {MeshShape::Box,     MeshShape::Sphere, MeshShape::Cylinder,
                                               MeshShape::Capsule, MeshShape::Plane,  MeshShape::Cone};

const char* meshShapeName(MeshShape shape);
// Case-insensitive; nullopt for an unknown name.
std::optional<MeshShape> meshShapeFromName(std::string_view name);

}  // namespace eng

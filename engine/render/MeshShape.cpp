/*
 * Converts shapes to names and back from a single table, the switch, so both directions agree. A
 * new shape needs a case there and an entry in kAllMeshShapes, or its name will not be found.
 */
#include "engine/render/MeshShape.h"

#include <cctype>
#include <string>

namespace eng {

const char* meshShapeName(MeshShape shape) {
  switch (shape) {
    case MeshShape::Box: return "Box";
    case MeshShape::Sphere: return "Sphere";
    case MeshShape::Cylinder: return "Cylinder";
    case MeshShape::Capsule: return "Capsule";
    case MeshShape::Plane: return "Plane";
    case MeshShape::Cone: return "Cone";
  }
  return "?";
}

std::optional<MeshShape> meshShapeFromName(std::string_view name) {
  auto lower = [](std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative char values.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  std::string wanted = lower(name);
  for (MeshShape s : kAllMeshShapes)
    if (lower(meshShapeName(s)) == wanted) return s;
  return std::nullopt;
}

}  // namespace eng

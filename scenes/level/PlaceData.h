#pragma once
// Where the level scene's things stand, as content (assets/data/places.json): the named
// origins of the areas, where the pupil starts in each level, the colours of the 3D
// scene, and per area builder ("set") a tree of nodes the builder lays out through
// LevelBuild before it wires the named ones to the director. A "repeat" entry lays out
// its nodes `count` times, each time `step` further on, "{i}" in a name standing for
// the row's number, so rows of desks stay one entry. Templates are node lists laid
// under an object the scene spawns later (a train, a footprint, a ground tile).
//
// The whole file is read and checked at once; the first fault is one line naming the
// file and the entry (unknown kind, missing field, bad number, unknown colour or
// origin, a parent no node of the file is named).

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Color.h"

namespace scenes::level {

struct PlaceNode {
  // The builder's operations (LevelBuild's functions of the same names).
  // A trigger is a collider that only reports what enters it.
  enum class Kind { Group, Shape, Solid, Collider, Trigger, Model, Figure, Teacher, Cameras };
  Kind kind = Kind::Group;
  std::string name;
  std::string parent;  // an entry of a set only: an object the scene holds by then
  eng::Vec3 at{};
  bool turned = false;  // `rotation` given (local Euler angles, degrees)
  eng::Vec3 rotation{};
  eng::Vec3 size{1, 1, 1};
  eng::MeshShape mesh = eng::MeshShape::Box;
  eng::Color colour = eng::Color::white();
  std::string model;  // a model's file; a figure's model ("" a classmate, "-" a capsule)
  std::string tag;
  bool active = true;
  int depthBias = 0;
  int number = 0;                   // a teacher's number
  std::vector<std::string> bools;   // a figure's animator flags switched on
  std::vector<eng::Vec3> from;      // a camera list's viewpoints
  eng::Vec3 lookAt{};               // and where they look
  std::vector<PlaceNode> children;  // laid out under this node, in order
};

class PlaceData {
 public:
  static constexpr const char* kFileName = "places.json";

  static PlaceData parse(const std::string& text, const std::string& source);
  static PlaceData load(const std::filesystem::path& file);

  bool ok() const { return error.empty(); }
  std::string error;

  // A named origin ({0, 0, 0} for a name the file lacks; the check names the ones
  // the builders use).
  eng::Vec3 origin(const std::string& name) const;
  // The pupil's start point for a level number (27: the classroom).
  eng::Vec3 startPoint(int level) const;
  // A set's or a template's nodes (empty when the file lacks it).
  const std::vector<PlaceNode>& set(const std::string& name) const;
  const std::vector<PlaceNode>& templ(const std::string& name) const;
  // A palette colour (white for an unknown name).
  eng::Color colour(const std::string& name) const;

  // The origins, sets, templates and palette names the builders ask for.
  static const std::vector<std::string>& requiredOrigins();
  static const std::vector<std::string>& requiredSets();
  static const std::vector<std::string>& requiredTemplates();
  static const std::vector<std::string>& requiredColours();
  // Per set, the nodes the builders wire or the rest of the scene finds by name.
  static const std::vector<std::pair<std::string, std::vector<std::string>>>& requiredNodes();

 private:
  struct Seats {
    eng::Vec3 at{}, step{};
    int cycle = 1;
  };
  std::map<std::string, eng::Vec3> origins_;
  std::map<std::string, eng::Color> palette_;
  std::map<int, eng::Vec3> starts_;
  Seats seats_;
  std::map<std::string, std::vector<PlaceNode>> sets_;
  std::map<std::string, std::vector<PlaceNode>> templates_;

  friend class PlaceReader;
};

}  // namespace scenes::level

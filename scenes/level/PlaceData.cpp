/*
 * Turns the JSON text of a places document into a PlaceData, which then answers lookups by name or
 * level number. PlaceData::load reads the text and hands it to parse, which lets a PlaceReader
 * walk the document and fill the maps. Origins and palette are read first, because later entries
 * name them and the names are turned into coordinates and colours on the spot. Parents and
 * required names are checked last, once everything is laid out. A bad entry throws a Fault, which
 * parse catches and returns as a PlaceData holding nothing but the error line.
 */
#include "scenes/level/PlaceData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

namespace scenes::level {

namespace {

using nlohmann::json;
using Kind = PlaceNode::Kind;

// "repeat" is absent on purpose: readList expands it before readNode looks a kind up, so no
// PlaceNode has that kind. The order here is the order in which the unknown-kind message lists
// them.
const std::vector<std::pair<std::string, Kind>>& kinds() {
  static const std::vector<std::pair<std::string, Kind>> k = {
      {"group", Kind::Group},       {"shape", Kind::Shape},     {"solid", Kind::Solid},
      {"collider", Kind::Collider}, {"trigger", Kind::Trigger}, {"model", Kind::Model},
      {"figure", Kind::Figure},     {"teacher", Kind::Teacher}, {"cameras", Kind::Cameras}};
  return k;
}

const std::vector<std::pair<std::string, eng::MeshShape>>& meshes() {
  static const std::vector<std::pair<std::string, eng::MeshShape>> m = {
      {"box", eng::MeshShape::Box},           {"sphere", eng::MeshShape::Sphere},
      {"cylinder", eng::MeshShape::Cylinder}, {"capsule", eng::MeshShape::Capsule},
      {"plane", eng::MeshShape::Plane},       {"cone", eng::MeshShape::Cone}};
  return m;
}

// Exact, case-sensitive match by a walk through the table. No match gives nullopt, so the caller
// can word the fault with its own place in the document.
template <class T>
std::optional<T> lookup(const std::vector<std::pair<std::string, T>>& table, const std::string& name) {
  for (const auto& [n, v] : table)
    if (n == name) return v;
  return std::nullopt;
}

// Joins a table's names for a fault line, as in "box, sphere, cylinder".
std::string names(const auto& table) {
  std::string out;
  for (const auto& [n, v] : table) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Coordinates, sizes and colours: numbers a float holds well (a kilometre-wide world).
constexpr double kFar = 1e6;
// The type is tested first because get<double>() on a string or an object throws the library's own
// exception, and parse catches nothing but Fault. The limit itself is excluded: 999999 passes,
// 1000000 does not.
bool finite(const json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) < kFar;
}

std::optional<eng::Vec3> vec(const json& v) {
  if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), finite)) return std::nullopt;
  return eng::Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Three numbers give an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Both ends of the 0 to 1
// range are allowed, for alpha too.
std::optional<eng::Color> rgba(const json& v) {
  if (!v.is_array() || (v.size() != 3 && v.size() != 4) || !std::all_of(v.begin(), v.end(), finite))
    return std::nullopt;
  for (const auto& c : v)
    if (c.get<double>() < 0 || c.get<double>() > 1) return std::nullopt;
  return eng::Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                    v.size() == 4 ? v[3].get<float>() : 1};
}

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that contains `what` is not
  // replaced again. `what` must not be empty: an empty match is found everywhere and the string
  // would grow without end.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

// A repeated node's copy: "{i}" in its names and model names (and its children's) is
// the row's number.
void number(PlaceNode& n, const std::string& i) {
  replaceAll(n.name, "{i}", i);
  replaceAll(n.model, "{i}", i);
  for (PlaceNode& c : n.children) number(c, i);
}

// Counts nodes at every depth: two nodes, one of them with three children, make 5. The recursion
// is as deep as the tree, which readList has bounded by then.
size_t nodesIn(const std::vector<PlaceNode>& nodes) {
  size_t n = nodes.size();
  for (const PlaceNode& c : nodes) n += nodesIn(c.children);
  return n;
}

// The text of one fault, without the file's name; parse puts the source in front of it.
struct Fault {
  std::string line;
};

}  // namespace

// Reads the document into a PlaceData, throwing a Fault at the first bad entry.
class PlaceReader {
 public:
  // Fills `out` in place through a reference, so `out` must outlive the reader. Use a reader for
  // one document: its node count, name list and set/template switch are not reset.
  explicit PlaceReader(PlaceData& out) : out_(out) {}

  // The order of the calls matters: placeOf looks into the origins and colourOf into the palette,
  // so a set read before them would fail on names the file does define.
  void read(const json& doc) {
    if (!doc.is_object()) fail("the file", "not a JSON object");
    allow(doc, "the file", {"origins", "palette", "starts", "sets", "templates"});
    readOrigins(member(doc, "origins", "the file"));
    readPalette(member(doc, "palette", "the file"));
    readStarts(member(doc, "starts", "the file"));
    const json& sets = member(doc, "sets", "the file");
    if (!sets.is_object()) fail("sets", "must map set names to node lists");
    for (auto it = sets.begin(); it != sets.end(); ++it)
      out_.sets_[it.key()] = readList(it.value(), "sets." + it.key(), true);
    // From here on readNode refuses figures, teachers and camera lists.
    inSet_ = false;
    if (doc.contains("templates")) {
      const json& t = doc["templates"];
      if (!t.is_object()) fail("templates", "must map template names to node lists");
      for (auto it = t.begin(); it != t.end(); ++it)
        out_.templates_[it.key()] = readList(it.value(), "templates." + it.key(), false);
    }
    // Must wait until all lists are read, as a parent may be named in a set that is read later
    // than the node asking for it.
    checkParents();
    checkRequired();
  }

 private:
  PlaceData& out_;
  // Bounds that keep a broken file from exhausting the stack or the memory.
  static constexpr int kDeepest = 32;
  // Limits a single repeat; kMostNodes limits what all the repeats of the document lay together.
  static constexpr int kMostRepeats = 1000;
  static constexpr size_t kMostNodes = 100000;
  int depth_ = 0;
  // Nodes laid by repeats so far. Nested repeats count at both levels: 10 copies of one node
  // inside 5 copies of that row add 10 and then 50.
  size_t laid_ = 0;
  // Names met by readNode in sets and templates alike, for checkParents to look parents up in.
  std::set<std::string> named_;
  bool inSet_ = true;  // reading the sets (templates come after them)

  // Declared noreturn so that callers such as vecOf can end in a fail() without returning a value.
  [[noreturn]] static void fail(const std::string& where, const std::string& what) {
    throw Fault{where + ": " + what};
  }

  // The check has to come first: the const operator[] is undefined for a key that is not there.
  // The reference points into the document and lives as long as it does.
  static const json& member(const json& o, const std::string& key, const std::string& where) {
    if (!o.contains(key)) fail(where, "'" + key + "' is missing");
    return o[key];
  }

  // A misspelt field becomes a fault instead of being silently skipped. "note" is on the lists of
  // nodes and repeats but is not read, which leaves room for remarks in the file. A new field must
  // be added to its list as well as read.
  static void allow(const json& o, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!o.is_object()) fail(where, "must be an object");
    for (auto it = o.begin(); it != o.end(); ++it)
      if (std::find(keys.begin(), keys.end(), std::string_view(it.key())) == keys.end())
        fail(where, "unknown field '" + it.key() + "'");
  }

  static eng::Vec3 vecOf(const json& o, const std::string& key, const std::string& where) {
    if (auto v = vec(member(o, key, where))) return *v;
    fail(where, "'" + key + "' must be [x, y, z] of numbers");
  }

  static int intOf(const json& o, const std::string& key, const std::string& where, int min) {
    const json& v = member(o, key, where);
    // A number written as 3.0 is not an integer to the library and is refused. The value is
    // compared as long long before it is narrowed to int.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > 100000)
      fail(where, "'" + key + "' must be a whole number from " + std::to_string(min));
    return v.get<int>();
  }

  // Refuses an empty string too. A model name is not read through here, since "" has a meaning for
  // figures.
  static std::string stringOf(const json& o, const std::string& key, const std::string& where) {
    const json& v = member(o, key, where);
    if (!v.is_string() || v.get<std::string>().empty()) fail(where, "'" + key + "' must be a name");
    return v.get<std::string>();
  }

  eng::Vec3 originOf(const std::string& name, const std::string& where) const {
    auto it = out_.origins_.find(name);
    if (it == out_.origins_.end()) fail(where, "unknown origin '" + name + "'");
    return it->second;
  }

  // "at", offset by the named "origin" when there is one.
  eng::Vec3 placeOf(const json& o, const std::string& where) const {
    // With origin [10, 0, 5] and "at" [1, 0, -2] the place is [11, 0, 3]. Either may be left out;
    // without both the place is zero.
    eng::Vec3 at = o.contains("at") ? vecOf(o, "at", where) : eng::Vec3{};
    if (o.contains("origin")) at = originOf(stringOf(o, "origin", where), where) + at;
    return at;
  }

  // A palette name is replaced by its colour here, so the node keeps the value and not the name.
  eng::Color colourOf(const json& v, const std::string& where) const {
    if (v.is_string()) {
      auto it = out_.palette_.find(v.get<std::string>());
      if (it == out_.palette_.end()) fail(where, "unknown colour '" + v.get<std::string>() + "'");
      return it->second;
    }
    if (auto c = rgba(v)) return *c;
    fail(where, "'colour' must be a palette name or [r, g, b(, a)] from 0 to 1");
  }

  void readOrigins(const json& o) {
    if (!o.is_object()) fail("origins", "must map names to [x, y, z]");
    for (auto it = o.begin(); it != o.end(); ++it)
      if (auto v = vec(it.value()))
        out_.origins_[it.key()] = *v;
      else
        fail("origins." + it.key(), "must be [x, y, z] of numbers");
  }

  // Palette entries must be numbers; one colour cannot refer to another by name.
  void readPalette(const json& o) {
    if (!o.is_object()) fail("palette", "must map names to [r, g, b(, a)]");
    for (auto it = o.begin(); it != o.end(); ++it)
      if (auto c = rgba(it.value()))
        out_.palette_[it.key()] = *c;
      else
        fail("palette." + it.key(), "must be [r, g, b(, a)] from 0 to 1");
  }

  // Reads the two ways to a start point: the seats, which serve any level by rule, and the
  // explicit points, which startPoint prefers.
  void readStarts(const json& o) {
    if (!o.is_object()) fail("starts", "must hold 'seats' and 'levels'");
    allow(o, "starts", {"seats", "levels"});
    const json& seats = member(o, "seats", "starts");
    allow(seats, "starts.seats", {"origin", "at", "step", "cycle"});
    out_.seats_.at = placeOf(seats, "starts.seats");
    out_.seats_.step = vecOf(seats, "step", "starts.seats");
    // At least 1, because startPoint takes the remainder of a division by it.
    out_.seats_.cycle = intOf(seats, "cycle", "starts.seats", 1);
    const json& levels = member(o, "levels", "starts");
    if (!levels.is_array()) fail("starts.levels", "must be a list");
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string where = "starts.levels[" + std::to_string(i) + "]";
      const json& e = levels[i];
      if (!e.is_object()) fail(where, "must be an object");
      allow(e, where, {"levels", "origin", "at"});
      const json& list = member(e, "levels", where);
      if (!list.is_array() || list.empty()) fail(where, "'levels' must be a list of level numbers");
      // One point shared by all the levels in this entry's list.
      const eng::Vec3 at = placeOf(e, where);
      for (const json& l : list) {
        if (!l.is_number_integer() || l.get<long long>() < 0 || l.get<long long>() > 1000)
          fail(where, "'levels' must be a list of level numbers");
        // emplace leaves an existing entry alone and reports it, so a level listed twice, in one
        // entry or in two, is a fault and not a silent override.
        if (!out_.starts_.emplace(l.get<int>(), at).second)
          fail(where, "level " + std::to_string(l.get<int>()) + " has a start point already");
      }
    }
  }

  // `top` is true for a set's own entries, which may name a parent. A repeat passes it on
  // unchanged because its nodes take its place in the list; child nodes and templates get false.
  std::vector<PlaceNode> readList(const json& list, const std::string& where, bool top) {
    if (!list.is_array()) fail(where, "must be a list of nodes");
    // Each list counts as one step down, a repeat's "nodes" as well as a node's children. The
    // matching decrement is skipped on a fault, which ends the reading anyway.
    if (++depth_ > kDeepest) fail(where, "nodes nest deeper than " + std::to_string(kDeepest));
    std::vector<PlaceNode> nodes;
    for (size_t i = 0; i < list.size(); ++i) {
      const json& e = list[i];
      // Builds the place shown in a fault line, such as "sets.lab[2] 'Table'".
      std::string at = where + "[" + std::to_string(i) + "]";
      if (e.is_object() && e.contains("name") && e["name"].is_string())
        at += " '" + e["name"].get<std::string>() + "'";
      if (e.is_object() && e.contains("kind") && e["kind"] == "repeat")
        for (PlaceNode& n : readRepeat(e, at, top)) nodes.push_back(std::move(n));
      else
        nodes.push_back(readNode(e, at, top));
    }
    --depth_;
    return nodes;
  }

  // Reads the row once and then copies it, so a fault inside the row is found before anything is
  // repeated. With count 3, from 1, step [2, 0, 0] and a node "Desk{i}" at [5, 0, 0], the result
  // is Desk1 at x = 5, Desk2 at 7 and Desk3 at 9.
  std::vector<PlaceNode> readRepeat(const json& e, const std::string& where, bool top) {
    allow(e, where, {"kind", "note", "count", "from", "step", "nodes"});
    const int count = intOf(e, "count", where, 1);
    if (count > kMostRepeats) fail(where, "'count' must be at most " + std::to_string(kMostRepeats));
    const int first = e.contains("from") ? intOf(e, "from", where, 0) : 0;
    const eng::Vec3 step = vecOf(e, "step", where);
    const std::vector<PlaceNode> row = readList(member(e, "nodes", where), where + " nodes", top);
    std::vector<PlaceNode> out;
    // Counted before the copying starts, so an oversized repeat fails without first taking the
    // memory.
    laid_ += size_t(count) * nodesIn(row);
    if (laid_ > kMostNodes) fail(where, "repeats lay more than " + std::to_string(kMostNodes) + " nodes");
    for (int k = 0; k < count; ++k)
      for (PlaceNode n : row) {
        // The loop takes each node by value, so the row stays as it was read and every shift
        // starts from the first position. Children keep their own `at`.
        n.at = n.at + step * float(k);
        // An inner repeat has numbered its nodes before the outer one gets here, so "{i}" inside
        // it is the inner row's number.
        number(n, std::to_string(first + k));
        out.push_back(std::move(n));
      }
    return out;
  }

  // Reads the kind first, since the name, the required fields and what a template may hold all
  // depend on it. An entry without a kind is a group.
  PlaceNode readNode(const json& e, const std::string& where, bool top) {
    if (!e.is_object()) fail(where, "must be an object");
    allow(e, where,
          {"name", "note", "kind", "parent", "origin", "at", "rotation", "size", "mesh", "colour", "model",
           "tag", "active", "depthBias", "number", "bools", "from", "lookAt", "nodes"});
    PlaceNode n;
    const std::string kind = e.contains("kind") ? stringOf(e, "kind", where) : "group";
    if (auto k = lookup(kinds(), kind))
      n.kind = *k;
    else
      fail(where, "unknown kind '" + kind + "' (repeat, " + names(kinds()) + ")");
    // A teacher's name is the director's: "TeacherLevel<number>Animator".
    if (n.kind == Kind::Teacher) {
      n.number = intOf(e, "number", where, 1);
      n.name = "TeacherLevel" + std::to_string(n.number) + "Animator";
      // The name may be left out; if it is given, it must match the one made from the number,
      // "TeacherLevel3Animator" for 3.
      if (e.contains("name") && e["name"] != n.name) fail(where, "a teacher is named '" + n.name + "'");
    } else {
      n.name = stringOf(e, "name", where);
    }
    if (!inSet_ && (n.kind == Kind::Figure || n.kind == Kind::Teacher || n.kind == Kind::Cameras))
      fail(where, "a template holds groups, shapes, solids, colliders, triggers and models only");
    named_.insert(n.name);
    if (e.contains("parent")) {
      if (!top) fail(where, "'parent' belongs to a set's own entries (nested nodes sit in their node)");
      n.parent = stringOf(e, "parent", where);
    }
    n.at = placeOf(e, where);
    if (e.contains("rotation")) {
      // Keeps a given rotation of [0, 0, 0] distinct from none at all.
      n.turned = true;
      n.rotation = vecOf(e, "rotation", where);
    }
    // Needs n.kind to be set, as does readKindFields below.
    readLooks(e, where, n);
    if (e.contains("tag")) n.tag = stringOf(e, "tag", where);
    if (e.contains("active")) {
      if (!e["active"].is_boolean()) fail(where, "'active' must be true or false");
      n.active = e["active"].get<bool>();
    }
    readKindFields(e, where, n);
    if (e.contains("nodes")) n.children = readList(e["nodes"], where + " nodes", false);
    return n;
  }

  // Mesh, size and colour: required by shapes and solids, a size by colliders.
  void readLooks(const json& e, const std::string& where, PlaceNode& n) const {
    // Fields that a kind does not require are still read and checked when they are given, so a bad
    // mesh or colour on a group is a fault too.
    const bool drawn = n.kind == Kind::Shape || n.kind == Kind::Solid;
    if (drawn || e.contains("mesh")) {
      const std::string mesh = stringOf(e, "mesh", where);
      if (auto m = lookup(meshes(), mesh))
        n.mesh = *m;
      else
        fail(where, "unknown mesh '" + mesh + "' (" + names(meshes()) + ")");
    }
    // Without this a collider or trigger would quietly take the default size of 1 by 1 by 1.
    if (drawn || n.kind == Kind::Collider || n.kind == Kind::Trigger || e.contains("size"))
      n.size = vecOf(e, "size", where);
    if (drawn || e.contains("colour")) n.colour = colourOf(member(e, "colour", where), where);
    if (e.contains("depthBias")) n.depthBias = intOf(e, "depthBias", where, 0);
  }

  void readKindFields(const json& e, const std::string& where, PlaceNode& n) const {
    if (n.kind == Kind::Model || e.contains("model")) {
      const json& m = member(e, "model", where);
      if (!m.is_string()) fail(where, "'model' must be a name");
      n.model = m.get<std::string>();
      // A model node needs a file to show, while a figure may have an empty name, which stands for
      // a classmate.
      if (n.kind == Kind::Model && n.model.empty()) fail(where, "'model' must be a name");
    }
    if (e.contains("bools")) {
      const json& b = e["bools"];
      // All entries are tested before any is taken, because get<std::string>() on another type
      // would throw past parse's handler. An empty list is allowed.
      if (!b.is_array() || !std::all_of(b.begin(), b.end(), [](const json& s) { return s.is_string(); }))
        fail(where, "'bools' must be a list of names");
      for (const json& s : b) n.bools.push_back(s.get<std::string>());
    }
    if (n.kind == Kind::Cameras) {
      const json& from = member(e, "from", where);
      if (!from.is_array() || from.empty()) fail(where, "'from' must be a list of [x, y, z]");
      for (const json& p : from)
        if (auto v = vec(p))
          n.from.push_back(*v);
        else
          fail(where, "'from' must be a list of [x, y, z]");
      n.lookAt = vecOf(e, "lookAt", where);
    }
  }

  // Looks at the top entries alone, as readNode refuses a parent on nested nodes. A parent may
  // stand in any set or template and at any depth.
  void checkParents() const {
    for (const auto& [name, nodes] : out_.sets_)
      for (size_t i = 0; i < nodes.size(); ++i)
        if (!nodes[i].parent.empty() && !named_.count(nodes[i].parent))
          fail("sets." + name + "[" + std::to_string(i) + "] '" + nodes[i].name + "'",
               "parent '" + nodes[i].parent + "' is no node of the file");
  }

  void checkRequired() const {
    // Works for the maps and for the set of names alike, since all it asks of `have` is count().
    auto need = [](const auto& have, const std::vector<std::string>& names, const std::string& what) {
      for (const std::string& n : names)
        if (!have.count(n)) fail(what, "'" + n + "' is missing (the level scene's builders use it)");
    };
    need(out_.origins_, PlaceData::requiredOrigins(), "origins");
    need(out_.sets_, PlaceData::requiredSets(), "sets");
    need(out_.templates_, PlaceData::requiredTemplates(), "templates");
    need(out_.palette_, PlaceData::requiredColours(), "palette");
    // Runs after the required sets are known to exist, so the [] below finds a set and does not
    // add an empty one. The names must be in that very set, at any depth; they are compared after
    // numbering, so a repeated "Coin{i}" can supply Coin0 and Coin1.
    for (const auto& [set, nodes] : PlaceData::requiredNodes()) {
      std::set<std::string> laid;
      collect(out_.sets_[set], laid);
      need(laid, nodes, "sets." + set);
    }
  }

  static void collect(const std::vector<PlaceNode>& nodes, std::set<std::string>& names) {
    for (const PlaceNode& n : nodes) {
      names.insert(n.name);
      collect(n.children, names);
    }
  }
};

// Reports failure through `error` and not by a Fault, so callers check ok() before they use the
// result. `source` appears only in the error line.
PlaceData PlaceData::parse(const std::string& text, const std::string& source) {
  PlaceData data;
  const json doc = eng::JsonText::parse(text);
  if (doc.is_discarded()) {
    data.error = source + ": not valid JSON";
    return data;
  }
  try {
    PlaceReader(data).read(doc);
  } catch (const Fault& f) {
    // A fresh object, so that the maps filled before the fault are not handed out with the error.
    PlaceData bad;
    bad.error = source + ": " + f.line;
    return bad;
  }
  return data;
}

PlaceData PlaceData::load(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    PlaceData bad;
    bad.error = file.string() + ": cannot be read";
    return bad;
  }
  return parse(*text, file.string());
}

eng::Vec3 PlaceData::origin(const std::string& name) const {
  auto it = origins_.find(name);
  return it == origins_.end() ? eng::Vec3{} : it->second;
}

// A level's own point wins; the others share the seats in turn. With the first seat at [0, 0, 0],
// step [2, 0, 0] and cycle 4, level 6 takes seat 6 % 4 = 2, at [4, 0, 0].
eng::Vec3 PlaceData::startPoint(int level) const {
  if (auto it = starts_.find(level); it != starts_.end()) return it->second;
  return seats_.at + seats_.step * float(level % seats_.cycle);
}

const std::vector<PlaceNode>& PlaceData::set(const std::string& name) const {
  // A static empty list, so there is something to refer to when the name is missing. A list that
  // is found belongs to this PlaceData and must not be used after it is gone.
  static const std::vector<PlaceNode> none;
  auto it = sets_.find(name);
  return it == sets_.end() ? none : it->second;
}

const std::vector<PlaceNode>& PlaceData::templ(const std::string& name) const {
  static const std::vector<PlaceNode> none;
  auto it = templates_.find(name);
  return it == templates_.end() ? none : it->second;
}

// checkRequired tests against this list and the ones below, so a name added to any of them makes a
// file without it fail to load.
const std::vector<std::string>& PlaceData::requiredOrigins() {
  static const std::vector<std::string> names = {"Front", "Roads", "Lab", "PropBesideStart"};
  return names;
}

const std::vector<std::string>& PlaceData::requiredSets() {
  static const std::vector<std::string> names = {"pupils", "ground",  "classrooms",  "lab",
                                                 "sports", "pool",    "track",       "roads",
                                                 "world",  "cameras", "pupilPlaces", "chase"};
  return names;
}

const std::vector<std::string>& PlaceData::requiredTemplates() {
  static const std::vector<std::string> names = {"GroundTile", "Footprint", "Train"};
  return names;
}

const std::vector<std::string>& PlaceData::requiredColours() {
  static const std::vector<std::string> names = {"capsuleHead", "capsuleNose", "teacherCoat"};
  return names;
}

// Each set name here must also be in requiredSets, which is what guarantees that the set exists
// when its nodes are checked.
const std::vector<std::pair<std::string, std::vector<std::string>>>& PlaceData::requiredNodes() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> names = {
      {"pupils",
       {"Pupils", "Player0", "Player1", "Player2", "Player3", "PupilModel0", "PupilModel1", "PupilModel2",
        "PupilModel3", "arrow"}},
      {"ground", {"Ground"}},
      {"classrooms",
       {"Front", "School", "MultipleChioceClass", "WhiteBoard", "Bag", "ExerciseClass", "GuitarModel",
        "Guitar", "DanceClass"}},
      {"lab", {"ChemistryClass", "Table", "Table22", "DirectionLight"}},
      {"sports", {"OutSide", "FpsPlayer", "AttackPoint"}},
      {"pool", {"SwimmingPool"}},
      {"track", {"RunningTrack"}},
      {"roads", {"Roads", "Level0BusModel", "Level19BusModel"}},
      {"world", {"Coin0", "Coin1", "Flag", "FanBlades", "TrainLine"}},
      {"cameras", {"MainCam", "CutSceneCam"}},
      {"pupilPlaces", {"PupilPlaces", "Level12Destination", "Level20Finish"}},
      {"chase", {"MeatPoints", "MeatPoint0", "MeatPoint1", "MeatPoint2"}}};
  return names;
}

eng::Color PlaceData::colour(const std::string& name) const {
  auto it = palette_.find(name);
  return it == palette_.end() ? eng::Color::white() : it->second;
}

}  // namespace scenes::level

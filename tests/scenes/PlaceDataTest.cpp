// [scenes] Reading the places file: rows expanded from repeats, origins and start
// points, and one line naming the entry for each kind of fault.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "director/AssetsRoot.h"
#include "scenes/level/PlaceData.h"

namespace {

using scenes::level::PlaceData;
using scenes::level::PlaceNode;

// A file with everything the builders ask for, and `sets` / `templates` spliced in.
std::string document(const std::string& extraSets, const std::string& templates = "") {
  // Builds the smallest file the parser accepts by asking PlaceData for its own lists of required
  // names, so a new requirement is met here without an edit. Each required node is a bare name,
  // placed nowhere in particular.
  std::string sets;
  for (const std::string& s : PlaceData::requiredSets()) {
    std::string nodes;
    for (const auto& [set, names] : PlaceData::requiredNodes())
      if (set == s)
        for (const std::string& n : names)
          nodes += std::string(nodes.empty() ? "" : ", ") + "{\"name\": \"" + n + "\"}";
    sets += std::string(sets.empty() ? "" : ", ") + "\"" + s + "\": [" + nodes + "]";
  }
  // The extra text is a raw JSON key and value without a leading comma. When it is empty the comma
  // must be left out too, or the document would no longer parse.
  if (!extraSets.empty()) sets += ", " + extraSets;
  std::string templ;
  for (const std::string& t : PlaceData::requiredTemplates())
    templ += std::string(templ.empty() ? "" : ", ") + "\"" + t + "\": []";
  if (!templates.empty()) templ += ", " + templates;
  // Given as three numbers on purpose: the tests expect alpha to come out as 1.
  std::string palette = "\"rose\": [1, 0.5, 0.5]";
  for (const std::string& c : PlaceData::requiredColours()) palette += ", \"" + c + "\": [0.5, 0.5, 0.5, 1]";
  // Room is the one origin away from zero, so a test that uses it notices when an offset is lost.
  std::string origin = "\"Room\": [10, 0, 20]";
  for (const std::string& o : PlaceData::requiredOrigins()) origin += ", \"" + o + "\": [0, 0, 0]";
  return "{\"origins\": {" + origin + "}, \"palette\": {" + palette +
         "}, \"starts\": {\"seats\": {\"origin\": \"Room\", \"at\": [-2, 0, -2], \"step\": [1.5, 0, 0], "
         "\"cycle\": 4},"
         " \"levels\": [{\"levels\": [3, 7], \"origin\": \"Room\", \"at\": [0, 1, 0]}]}, \"sets\": {" +
         sets + "}, \"templates\": {" + templ + "}}";
}

// `text` with its first `what` replaced by `with`.
std::string edited(std::string text, const std::string& what, const std::string& with) {
  // If the text isn't found, the test is marked failed and the document comes back unchanged;
  // replace() would throw if handed npos. Without the check, a pattern gone stale would show up
  // only as a missing parse error.
  const size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// "places.json" is just the label that the error messages begin with; the text comes from memory
// and no file is read.
PlaceData parsed(const std::string& sets, const std::string& templates = "") {
  return PlaceData::parse(document(sets, templates), "places.json");
}

TEST(PlaceData, RepeatLaysNumberedRowsStepByStep) {
  // The repeats nest, and {i} takes the inner number, which runs from 4 to 6. Rows come out one
  // outer step after another, so the index is outer * 3 + inner: index 5 is outer 1, inner 2,
  // named Desk6, at 1 + 2 = 3 on x and 1 + 2 = 3 on z.
  const PlaceData d = parsed(R"("rows": [{"kind": "repeat", "count": 2, "step": [0, 0, 2], "nodes": [
      {"kind": "repeat", "count": 3, "from": 4, "step": [1, 0, 0], "nodes": [
        {"name": "Desk{i}", "kind": "model", "model": "desk_{i}", "at": [1, 0, 1],
         "nodes": [{"name": "Lid{i}", "kind": "shape", "mesh": "box", "colour": "rose", "size": [1, 1, 1]}]}]}]}])");
  ASSERT_TRUE(d.ok()) << d.error;
  const auto& rows = d.set("rows");
  ASSERT_EQ(rows.size(), 6u);
  const struct {
    size_t index;
    std::string name;
    eng::Vec3 at;
  } cases[] = {
      {0, "Desk4", {1, 0, 1}}, {2, "Desk6", {3, 0, 1}}, {3, "Desk4", {1, 0, 3}}, {5, "Desk6", {3, 0, 3}}};
  for (const auto& c : cases) {
    const PlaceNode& n = rows[c.index];
    EXPECT_EQ(n.name, c.name) << c.index;
    // substr(4) drops "Desk" and leaves the number, which must be the same in the node's name, its
    // model and its child's name.
    EXPECT_EQ(n.model, "desk_" + c.name.substr(4)) << c.index;
    EXPECT_EQ(n.at, c.at) << c.index;
    ASSERT_EQ(n.children.size(), 1u);
    EXPECT_EQ(n.children[0].name, "Lid" + c.name.substr(4));
    EXPECT_EQ(n.children[0].at, eng::Vec3{}) << "a child stays where its row node puts it";
    EXPECT_EQ(n.children[0].colour, (eng::Color{1, 0.5f, 0.5f, 1}));
  }
}

TEST(PlaceData, OriginsOffsetNodesAndStartPoints) {
  const PlaceData d =
      parsed(R"("room": [{"name": "Board", "origin": "Room", "at": [1, 2, 3], "rotation": [0, 90, 0]},
      {"kind": "teacher", "number": 4, "at": [0, 0.85, 4]}])");
  ASSERT_TRUE(d.ok()) << d.error;
  // Room (10, 0, 20) plus the node's own (1, 2, 3). The rotation is what marks the node as turned.
  EXPECT_EQ(d.set("room")[0].at, (eng::Vec3{11, 2, 23}));
  EXPECT_TRUE(d.set("room")[0].turned);
  // The entry gives no name, so it is made from the teacher's number.
  EXPECT_EQ(d.set("room")[1].name, "TeacherLevel4Animator");
  // Listed levels start where listed; every other level at a seat, four in a row.
  const struct {
    int level;
    eng::Vec3 at;
  } starts[] = {{3, {10, 1, 20}}, {7, {10, 1, 20}},   {0, {8, 0, 18}},
                {2, {11, 0, 18}}, {5, {9.5f, 0, 18}}, {27, {12.5f, 0, 18}}};
  // Seats start at Room + (-2, 0, -2) = (8, 0, 18) and move 1.5 on x for each level, with the
  // remainder by 4 choosing the seat. Level 27 leaves 3, so x is 8 + 4.5 = 12.5. Levels 3 and 7
  // skip this and start at Room + (0, 1, 0).
  for (const auto& s : starts) EXPECT_EQ(d.startPoint(s.level), s.at) << "level " << s.level;
  EXPECT_EQ(d.origin("Room"), (eng::Vec3{10, 0, 20}));
  EXPECT_EQ(d.colour("rose"), (eng::Color{1, 0.5f, 0.5f, 1}));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores,
// and no two cases may share one.
struct BadCase {
  const char* name;
  std::string sets;
  std::string error;  // the line after "places.json: "
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as BadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class PlaceDataFault : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlaceDataFault, NamesTheFileAndTheEntry) {
  const PlaceData d = parsed(GetParam().sets);
  EXPECT_FALSE(d.ok());
  EXPECT_EQ(d.error, "places.json: " + GetParam().error);
  EXPECT_TRUE(d.set("pupils").empty()) << "a faulty file lays nothing out";
}

// The messages are compared whole, including the lists of kinds and meshes, so a kind or mesh
// added to the parser's message must be added here too. The path in front leads to the entry: set,
// index and name, then nodes[1] and its name for a nested one. An entry without a name, such as a
// repeat, shows its index only.
const BadCase kFaults[] = {
    {"UnknownKind", R"("x": [{"name": "A", "kind": "sofa"}])",
     "sets.x[0] 'A': unknown kind 'sofa' (repeat, group, shape, solid, collider, trigger, model, figure, "
     "teacher, "
     "cameras)"},
    {"MissingParent", R"("x": [{"name": "A", "parent": "Nowhere"}])",
     "sets.x[0] 'A': parent 'Nowhere' is no node of the file"},
    {"BadNumber", R"("x": [{"name": "A", "at": [1, "two", 3]}])",
     "sets.x[0] 'A': 'at' must be [x, y, z] of numbers"},
    {"ShapeWithoutSize", R"("x": [{"name": "A", "kind": "shape", "mesh": "box", "colour": "rose"}])",
     "sets.x[0] 'A': 'size' is missing"},
    {"UnknownColour",
     R"("x": [{"name": "A", "kind": "shape", "mesh": "box", "colour": "mauve", "size": [1, 1, 1]}])",
     "sets.x[0] 'A': unknown colour 'mauve'"},
    {"ColourOutOfRange",
     R"("x": [{"name": "A", "kind": "shape", "mesh": "box", "colour": [2, 0, 0], "size": [1, 1, 1]}])",
     "sets.x[0] 'A': 'colour' must be a palette name or [r, g, b(, a)] from 0 to 1"},
    {"UnknownMesh",
     R"("x": [{"name": "A", "kind": "shape", "mesh": "torus", "colour": "rose", "size": [1, 1, 1]}])",
     "sets.x[0] 'A': unknown mesh 'torus' (box, sphere, cylinder, capsule, plane, cone)"},
    {"UnknownOrigin", R"("x": [{"name": "A", "origin": "Moon"}])", "sets.x[0] 'A': unknown origin 'Moon'"},
    {"MisspeltField", R"("x": [{"name": "A", "postion": [0, 0, 0]}])",
     "sets.x[0] 'A': unknown field 'postion'"},
    {"NestedFault", R"("x": [{"name": "A", "nodes": [{"name": "B"}, {"name": "C", "active": "no"}]}])",
     "sets.x[0] 'A' nodes[1] 'C': 'active' must be true or false"},
    {"RepeatWithoutCount", R"("x": [{"kind": "repeat", "step": [1, 0, 0], "nodes": []}])",
     "sets.x[0]: 'count' is missing"},
    {"NegativeCount", R"("x": [{"kind": "repeat", "count": -1, "step": [1, 0, 0], "nodes": []}])",
     "sets.x[0]: 'count' must be a whole number from 1"},
    {"CamerasWithoutViews", R"("x": [{"name": "Cams", "kind": "cameras", "from": [], "lookAt": [0, 0, 0]}])",
     "sets.x[0] 'Cams': 'from' must be a list of [x, y, z]"},
    {"TeacherMisnamed", R"("x": [{"kind": "teacher", "name": "Bob", "number": 2}])",
     "sets.x[0] 'Bob': a teacher is named 'TeacherLevel2Animator'"},
    {"ParentInsideANode", R"("x": [{"name": "A", "nodes": [{"name": "B", "parent": "A"}]}])",
     "sets.x[0] 'A' nodes[0] 'B': 'parent' belongs to a set's own entries (nested nodes sit in their node)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlaceDataFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(PlaceData, WholeFileFaults) {
  // Only one fault is reported per file. The second case also has empty sets and no templates, yet
  // the unknown field is the one named. The edited cases each break a single spot in an otherwise
  // complete document. Removing WhiteBoard relies on another node following it, since the pattern
  // includes the comma after it.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"[1, 2", "places.json: not valid JSON"},
      {"{\"origins\": {}, \"palette\": {}, \"starts\": {}, \"sets\": {}, \"extra\": 1}",
       "places.json: the file: unknown field 'extra'"},
      // A template is laid under a spawned object, so it holds no figures.
      {document("", "\"Kid\": [{\"name\": \"K\", \"kind\": \"figure\"}]"),
       "places.json: templates.Kid[0] 'K': a template holds groups, shapes, solids, colliders, triggers and "
       "models only"},
      {edited(document(""), "\"cameras\": [", "\"cameras_\": ["),
       "places.json: sets: 'cameras' is missing (the level scene's builders use it)"},
      {edited(document(""), "{\"name\": \"WhiteBoard\"}, ", ""),
       "places.json: sets.classrooms: 'WhiteBoard' is missing (the level scene's builders use it)"},
      {edited(document(""), "\"levels\": [3, 7]", "\"levels\": [3, 3]"),
       "places.json: starts.levels[0]: level 3 has a start point already"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceData::parse(c.text, "places.json").error, c.error) << c.text;
  // Here the message begins with the path as it was passed in, and a file that can't be read gives
  // an error in the result like any other fault.
  EXPECT_EQ(PlaceData::load("/nonexistent/places.json").error, "/nonexistent/places.json: cannot be read");
}

// Reads the game's real places file, so a slip made while editing that data fails here with the
// entry named, before a scene is built from it.
TEST(PlaceData, TheGameFileIsWhole) {
  const auto file = game::AssetsRoot::dataFile(PlaceData::kFileName);
  const PlaceData d = PlaceData::load(file);
  EXPECT_TRUE(d.ok()) << d.error;
}

}  // namespace

// [director] The scene dump the level comparisons rest on: what a line holds, that
// one changed thing anywhere is found and named by its path, and that two builds of
// one scene agree.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneSnapshot.h"

namespace {

using qtest::SceneSnapshot;

// Builds one small scene, dumps it to text lines and compares such dumps, so that a level check
// can say which object changed. build() makes the objects; the tests alter some of them through
// the pointers kept here, then compare the new dump with one taken from an unaltered scene. The
// first Chair has no pointer because no test touches it. The pointers are borrowed, so twin must
// not be used after a test destroys it.
struct Built {
  eng::GameObject *root, *board, *label, *twin;
};

// The order of creation matters: the tests index the dump as Room, Board, Label, Chair, Chair#1.
// Adding or moving an object here shifts those indexes and the expected count of five.
Built build(eng::Scene& scene) {
  scene.beginBuild();
  Built b{};
  b.root = scene.create("Room");
  b.board = scene.create("Board", b.root);
  // The odd fractions test the rounding to two decimals: 1.004 must print as 1.00, and -0.001 as
  // 0.00 without a minus sign.
  b.board->transform().setLocalPosition({1.004f, 2, -0.001f});
  b.board->addComponent<eng::MeshRenderer>(eng::MeshShape::Box, eng::Color{0.2f, 0.4f, 0.6f},
                                           eng::Vec3{2, 1, 0.1f});
  b.board->addComponent<eng::BoxCollider>()->size = {2, 1, 0.1f};
  b.label = scene.create("Label", b.board);
  b.label->addComponent<eng::Text>("Find the cat");
  // Two siblings share one name on purpose. The second is told apart by its path, Room/Chair#1,
  // and alone carries an Image.
  scene.create("Chair", b.root);
  b.twin = scene.create("Chair", b.root);
  b.twin->addComponent<eng::Image>("chair_icon");
  scene.endBuild();
  return b;
}

TEST(SceneSnapshot, LinesNamePathsAndWhatEachComponentShows) {
  eng::Engine engine;
  build(engine.scene());
  const auto lines = SceneSnapshot::lines(engine.scene());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(SceneSnapshot::pathOf(lines[0]), "Room");
  EXPECT_EQ(SceneSnapshot::pathOf(lines[1]), "Room/Board");
  EXPECT_EQ(SceneSnapshot::pathOf(lines[2]), "Room/Board/Label");
  EXPECT_EQ(SceneSnapshot::pathOf(lines[4]), "Room/Chair#1");
  EXPECT_NE(lines[1].find("p=(1.00,2.00,0.00)"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("eng::MeshRenderer Box rgba(0.20,0.40,0.60,1.00) size=(2.00,1.00,0.10)"),
            std::string::npos)
      << lines[1];
  EXPECT_NE(lines[1].find("eng::BoxCollider box"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("\"Find the cat\""), std::string::npos) << lines[2];
  EXPECT_NE(lines[4].find("'chair_icon'"), std::string::npos) << lines[4];
}

// One alteration of a built scene with the message it must cause. apply is a plain function
// pointer, so the lambdas can't capture anything and reach the scene through b.root.
struct Change {
  const char* what;
  void (*apply)(Built&);
  // The closing quote is part of the searched text, so 'Room/Board' can't be satisfied by a
  // message about 'Room/Board/Label'.
  const char* named;  // the object the comparison must name
};

TEST(SceneSnapshot, CompareNamesTheFirstObjectThatDiffers) {
  const Change changes[] = {
      {"switched off", [](Built& b) { b.label->setActive(false); }, "'Room/Board/Label' differs"},
      {"retagged", [](Built& b) { b.board->setTag("Board"); }, "'Room/Board' differs"},
      {"moved",
       [](Built& b) {
         b.twin->transform().setLocalPosition({0, 0.5f, 0});
       },
       "'Room/Chair#1' differs"},
      {"recoloured",
       [](Built& b) { b.board->getComponent<eng::MeshRenderer>()->color = eng::Color::black(); },
       "'Room/Board' differs"},
      {"hidden mesh", [](Built& b) { b.board->getComponent<eng::MeshRenderer>()->visible = false; },
       "'Room/Board' differs"},
      {"new words", [](Built& b) { b.label->getComponent<eng::Text>()->text = "Find the dog"; },
       "'Room/Board/Label' differs"},
      {"collider resized",
       [](Built& b) {
         b.board->getComponent<eng::BoxCollider>()->size = {3, 1, 1};
       },
       "'Room/Board' differs"},
      {"component off", [](Built& b) { b.twin->getComponent<eng::Image>()->setEnabled(false); },
       "'Room/Chair#1' differs"},
      {"object added", [](Built& b) { b.root->scene().create("Lamp", b.root); }, "'Room/Lamp' is new"},
      {"object gone", [](Built& b) { b.root->scene().destroy(b.twin); }, "'Room/Chair#1' is missing"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // Fresh engines for each case keep one alteration from leaking into the next comparison.
    eng::Engine before, after;
    build(before.scene());
    Built b = build(after.scene());
    c.apply(b);
    // The unaltered dump goes first. An object found just in the second is reported as new, and
    // one found just in the first as missing, so swapping the arguments would swap the two
    // messages.
    const std::string diff =
        SceneSnapshot::compare(SceneSnapshot::lines(before.scene()), SceneSnapshot::lines(after.scene()));
    EXPECT_NE(diff.find(c.named), std::string::npos) << diff;
  }
}

TEST(SceneSnapshot, ChangesAreWhatDiffersFromTheBaseAndWhatIsGone) {
  eng::Engine engine;
  Built b = build(engine.scene());
  const auto base = SceneSnapshot::lines(engine.scene());
  EXPECT_TRUE(SceneSnapshot::changes(base, base).empty());
  b.label->setActive(false);
  engine.scene().destroy(b.twin);
  const auto changed = SceneSnapshot::changes(base, SceneSnapshot::lines(engine.scene()));
  // Two entries: the label that was switched off, then the destroyed twin. Objects that are gone
  // have no line in the new dump and are listed with the prefix "gone".
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(SceneSnapshot::pathOf(changed[0]), "Room/Board/Label");
  EXPECT_EQ(changed[0], "Room/Board/Label :: off") << "only what changed";
  EXPECT_EQ(changed[1], "gone Room/Chair#1");
}

TEST(SceneSnapshot, ChangedFieldsNameTheMovedObjectAndTheChangedComponentOnly) {
  eng::Engine engine;
  Built b = build(engine.scene());
  const auto base = SceneSnapshot::lines(engine.scene());
  // The whole position is reported though y alone visibly changes, from 2 to 3; x goes from 1.004
  // to 1, which prints as 1.00 both times.
  b.board->transform().setLocalPosition({1, 3, 0});
  b.label->getComponent<eng::Text>()->text = "Find the dog";
  const auto changed = SceneSnapshot::changes(base, SceneSnapshot::lines(engine.scene()));
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0], "Room/Board :: p=(1.00,3.00,0.00)");
  // rfind with start position 0 is a prefix test: it leaves room for further text after the quoted
  // words.
  EXPECT_EQ(changed[1].rfind("Room/Board/Label :: | eng::Text \"Find the dog\"", 0), 0u) << changed[1];
}

TEST(SceneSnapshot, TwoBuildsOfOneSceneAgreeAndSurviveAFileRoundTrip) {
  eng::Engine one, two;
  build(one.scene());
  build(two.scene());
  const auto lines = SceneSnapshot::lines(one.scene());
  EXPECT_EQ(SceneSnapshot::compare(lines, SceneSnapshot::lines(two.scene())), "");
  // Joining the lines into one text and splitting it again must give back the same lines, or a
  // stored dump would differ from a live one.
  EXPECT_EQ(SceneSnapshot::compare(SceneSnapshot::split(SceneSnapshot::text(one.scene())), lines), "");
}

}  // namespace

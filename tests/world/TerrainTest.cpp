// The endless terrain's grid following the player, and the footprint trail.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "world/FootprintFade.h"
#include "world/FootprintSystem.h"
#include "world/InfiniteTerrain.h"

using namespace eng;
using game::FootprintSystem;
using game::InfiniteTerrain;
using game::TerrainTile;

namespace {

// A tile reaches from its position towards +x and +z, so the one at the origin covers 0 to 10 on
// both axes.
constexpr float kSize = 10;

struct Terrain : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* player = scene.create("Player");
  GameObject* ground = scene.create("Ground");
  InfiniteTerrain* terrain = nullptr;

  // The tile size, the player reference and the player's place are all set before the one frame
  // runs. Each test therefore starts with a laid grid and the player at (5, 5), in the middle of
  // the centre tile.
  Terrain() {
    ground->addComponent<TerrainTile>()->size = {kSize, 0, kSize};
    terrain = ground->addComponent<InfiniteTerrain>();
    terrain->PlayerObject = player->ref();
    player->transform().setPosition({5, 0, 5});
    engine.runFrames(1);
  }
  // The first index counts columns towards +x, the second counts rows towards smaller z.
  Vec3 at(int a, int b) const { return terrain->grid()[a][b]->transform().position(); }
  // A single frame must be enough for the grid to catch up, however far the player has moved.
  void walkTo(Vec3 p) {
    player->transform().setPosition(p);
    engine.runFrames(1);
  }
};

TEST_F(Terrain, LaysNineTilesRoundTheCentreWithLargerZFirst) {
  // The ground's own tile serves as the centre of the grid.
  EXPECT_EQ(terrain->centre(), ground->getComponent<TerrainTile>());
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE(std::to_string(a) + "," + std::to_string(b));
      // With tiles of 10, [0][0] lies at (-10, 0, 10) and [2][1] at (10, 0, 0). The minus sign on
      // z puts the larger z first.
      EXPECT_TRUE(nearlyEqual(at(a, b), {float(a - 1) * kSize, 0, -float(b - 1) * kSize}));
    }
  // Neighbours: left, top, right, bottom; none past the edge.
  const TerrainTile* corner = terrain->grid()[0][0];
  EXPECT_EQ(corner->left, nullptr);
  EXPECT_EQ(corner->top, nullptr);
  // Links follow the indices: right is one more in a, bottom one more in b. From the centre, top
  // is one less in b, which gives [1][0].
  EXPECT_EQ(corner->right, terrain->grid()[1][0]);
  EXPECT_EQ(corner->bottom, terrain->grid()[0][1]);
  EXPECT_EQ(terrain->centre()->top, terrain->grid()[1][0]);
}

TEST_F(Terrain, WalkingIntoTheRightTileMakesItTheCentreAndWrapsTheLeftColumn) {
  // This is a copy, so it still holds the old arrangement after the walk and can be compared with
  // the new one.
  const auto before = terrain->grid();
  walkTo({15, 0, 5});  // on [2][1]
  const auto& now = terrain->grid();
  EXPECT_EQ(now[1][1], before[2][1]);
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    // The same tile objects are reused: the column at x = -10 moves to x = 20, while the old
    // centre column becomes the left one without moving.
    EXPECT_EQ(now[2][b], before[0][b]);  // wrapped over to the far side
    EXPECT_EQ(now[0][b], before[1][b]);
    EXPECT_NEAR(now[2][b]->transform().position().x, 20, 1e-4f);
  }
  EXPECT_TRUE(terrain->centre()->contains(player->transform().position()));
}

TEST_F(Terrain, FollowsAPlayerWalkingFarOutInBothAxes) {
  // A step of 7 is shorter than a tile, so each step crosses at most one border per axis. The walk
  // ends at (47, -37), far outside the first grid.
  for (int step = 1; step <= 6; ++step) walkTo({5 + step * 7.0f, 0, 5 - step * 7.0f});
  EXPECT_TRUE(terrain->centre()->contains(player->transform().position()));
  std::map<std::pair<float, float>, int> cells;
  // Counting tiles by position exposes overlaps: two tiles on one cell would share a key and leave
  // fewer than nine entries.
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) ++cells[{at(a, b).x, at(a, b).z}];
  EXPECT_EQ(cells.size(), 9u) << "no two tiles on one cell";
}

TEST_F(Terrain, ABorderBelongsToTheTileScannedFirst) {
  // x = 0 is the border of [0][1] and [1][1]: the smaller a wins.
  EXPECT_EQ((terrain->cellHolding({0, 0, 5})), (std::array<int, 2>{0, 1}));
  // z = 0 borders [1][1] and [1][2] (smaller z): [1][1] is scanned first.
  EXPECT_EQ((terrain->cellHolding({5, 0, 0})), (std::array<int, 2>{1, 1}));
  // A point outside all nine tiles gives -1 for both indices.
  EXPECT_EQ((terrain->cellHolding({500, 0, 5})), (std::array<int, 2>{-1, -1}));
  const auto before = terrain->grid();
  // The player is still on the old centre's edge, yet the tile to the left becomes the centre,
  // since the scan reaches it first.
  walkTo({0, 0, 5});
  EXPECT_EQ(terrain->centre(), before[0][1]);
}

TEST_F(Terrain, APlayerMovedOffTheGridGetsGroundUnderHimInStep) {
  walkTo({500, 0, -333});
  EXPECT_TRUE(terrain->centre()->contains(player->transform().position()));
  // The new centre stays on the same lattice of tens: z = -333 lies between -340 and -330, so the
  // tile sits at -340.
  EXPECT_TRUE(nearlyEqual(terrain->centre()->transform().position(), {500, 0, -340}));
  // Still a whole grid round him, and walking on from there follows as before.
  EXPECT_TRUE(nearlyEqual(at(0, 0), {490, 0, -330}));
  // Crossing from 500 into the tile at 510 is an ordinary one-column shift, which shows that the
  // grid still works after the jump.
  walkTo({512, 0, -333});
  EXPECT_TRUE(nearlyEqual(terrain->centre()->transform().position(), {510, 0, -340}));
}

struct Footprints : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* pupil = scene.create("Pupil");
  // The trail has an object of its own, so a test can switch it off without touching the pupil.
  FootprintSystem* prints = scene.create("Footprints")->addComponent<FootprintSystem>();
  int spawned = 0;

  Footprints() {
    // The template adds nothing to the print; it counts how often one is spawned, which most of
    // these tests check.
    scene.registerTemplate("Print", [this](GameObject&) { ++spawned; });
    prints->footprint = "Print";
    prints->players = {pupil->ref()};
    pupil->transform().setPosition({2, 0, 3});
    pupil->transform().setEulerAngles({0, 30, 0});
    engine.runFrames(1);
  }
  // Collects prints in the scene's own order. The alternating-feet test relies on the first print
  // coming before the second.
  std::vector<GameObject*> printsOnGround() const {
    std::vector<GameObject*> out;
    for (GameObject* o : scene.allObjects())
      if (o->name() == "Print(Clone)") out.push_back(o);
    return out;
  }
};

TEST_F(Footprints, AlternateFeetAlongWorldXTurnedAwayFromTheHeading) {
  prints->drawFootprint("Walking");
  engine.runSeconds(0.55);
  prints->drawFootprint("Walking");
  auto ground = printsOnGround();
  ASSERT_EQ(ground.size(), 2u);
  // The feet fall 0.33 either side of the pupil's x of 2, and z stays 3 although he is heading 30
  // degrees off.
  EXPECT_TRUE(nearlyEqual(ground[0]->transform().position(), {2.33f, 0, 3}));
  EXPECT_TRUE(nearlyEqual(ground[1]->transform().position(), {1.67f, 0, 3}));
  // The print is turned half round from the heading: 30 + 180 = 210.
  EXPECT_NEAR(ground[0]->transform().eulerAngles().y, 210, 1e-2f);
}

TEST_F(Footprints, SpacingDependsOnTheGait) {
  struct Case {
    const char* state;
    double gap;
    int expected;
  };
  const Case cases[] = {
      {"Walking", 0.2, 1},   // the second step comes while the trail is paused
      {"Walking", 0.55, 2},  // after the half-second pause
      {"Running", 0.35, 2},
      {"Running", 0.2, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.state) + " " + std::to_string(k.gap));
    engine.runSeconds(1);  // any earlier pause is over
    // The counter runs on across the cases, so each one compares against its own starting value.
    int before = spawned;
    prints->drawFootprint(k.state);
    engine.runSeconds(k.gap);
    prints->drawFootprint(k.state);
    EXPECT_EQ(spawned - before, k.expected);
  }
}

TEST_F(Footprints, PrintsHoldThenFadeOutEvenly) {
  GameObject* print = scene.create("Print");
  // The mesh sits on a child, so the fade has to reach renderers below the object that carries it.
  auto* mesh = scene.create("Sole", print)
                   ->addComponent<MeshRenderer>(MeshShape::Cylinder, Color{0.3f, 0.2f, 0.1f, 0.6f});
  print->addComponent<game::FootprintFade>();  // holds 2 s, fades over 2 s
  struct Step {
    double until;
    float alpha;
  };
  // At 3.0 s the fade is halfway through its 2 s, so 0.6 has dropped to 0.3. By 4.2 s it is over
  // and alpha stays at 0.
  const Step steps[] = {{1.9, 0.6f}, {3.0, 0.3f}, {4.2, 0}};
  double now = 0;
  for (const Step& k : steps) {
    SCOPED_TRACE(k.until);
    // The table holds times since the start, so only the difference from the last step is run.
    engine.runSeconds(k.until - now);
    now = k.until;
    EXPECT_NEAR(mesh->color.a, k.alpha, 0.02f);
  }
}

TEST_F(Footprints, ATrailSwitchedOffDuringItsPauseComesBack) {
  prints->drawFootprint("Walking");
  // Switched off inside the half-second pause. The trail must not stay blocked once it is on
  // again, so the second call has to draw.
  prints->gameObject().setActive(false);
  engine.runSeconds(1);
  prints->gameObject().setActive(true);
  prints->drawFootprint("Walking");
  EXPECT_EQ(spawned, 2);
}

TEST_F(Footprints, NoPupilOrNoTemplateDrawsNothing) {
  // Only one pupil is registered, so number 3 points past the list. The second call picks a valid
  // pupil but names an unregistered template.
  prints->selectedPlayer = [] { return 3; };
  prints->drawFootprint("Walking");
  prints->selectedPlayer = [] { return 0; };
  prints->footprint = "Missing";
  prints->drawFootprint("Walking");
  EXPECT_EQ(spawned, 0);
  // A call that drew nothing must not begin the pause, or the next proper step would be lost.
  EXPECT_TRUE(prints->allowTrail);
}

}  // namespace

// The pupil's health bars: fills, the empty-below rule, potions, the status panel and
// the friend's meeting point.
#include <gtest/gtest.h>

#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/AiFollow.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/ui/Image.h"
#include "player/HealthBarC.h"
#include "player/HealthBarFill.h"
#include "player/NewHealthBarC.h"

using namespace eng;

namespace {

// Checks how the pupil's status numbers become bar fills and panel pieces, and what trigger
// contacts do to them. The fixture puts a status of 200 out of 200, a horizontal fill image and
// the bar component on a bare engine, without loading a level. Tests change the status, run a
// frame and read the image, or call the trigger handlers directly. The meeting point test builds
// its own scene, since it needs none of the bars.
struct Bars : ::testing::Test {
  // Must stay the first member: the ones below are created from it, and members are initialised in
  // the order they are declared.
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* pupil = scene.create("Pupil");
  CharacterStatus* status = pupil->addComponent<CharacterStatus>();
  Image* health = scene.create("HealthFill")->addComponent<Image>();
  game::NewHealthBarC* bars = nullptr;
  // The tag and the health are set before the first frame, in which the bar finds the pupil by its
  // tag.
  Bars() {
    pupil->setTag("Player");
    status->maxHealth = 200;
    status->health = 200;
    health->fillMethod = FillMethod::Horizontal;
    bars = pupil->addComponent<game::NewHealthBarC>();
    bars->health = health->ref<Image>();
    engine.runFrames(1);
  }
  // The frame is needed because the component copies health to the image when it updates.
  float fillAt(int hp) {
    status->health = hp;
    engine.runFrames(1);
    return health->fillAmount();
  }
};

TEST_F(Bars, HealthFillsOverTwoHundredAndASliverShowsEmpty) {
  EXPECT_EQ(bars->player.get(), pupil) << "found by the Player tag";
  EXPECT_EQ(bars->maxHp, 200);
  EXPECT_FLOAT_EQ(bars->hptext, 160);
  struct Case {
    int hp;
    float fill;
  };
  // The fill is health over 200: 17 gives 0.085 and still shows, while 16 would be 0.08 but is
  // drawn as 0. 250 would be 1.25 and stops at 1.
  const Case cases[] = {{200, 1}, {100, 0.5f}, {17, 0.085f}, {16, 0}, {5, 0}, {0, 0}, {250, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hp);
    EXPECT_FLOAT_EQ(fillAt(k.hp), k.fill);
  }
}

TEST_F(Bars, PotionsHealFortyUpToTheMaximum) {
  struct Case {
    int before, after;
  };
  // 170 + 40 would be 210 and is cut to 200, while 160 + 40 lands exactly on the maximum.
  const Case cases[] = {{170, 200}, {150, 190}, {160, 200}, {20, 60}};
  GameObject* potion = scene.create("PotionC");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.before);
    status->health = k.before;
    bars->onTriggerEnter(*potion);
    EXPECT_EQ(status->health, k.after);
  }
  status->health = 100;
  // The name of a spawned copy counts as a potion too. Two contacts take 100 to 140 and then to
  // 180.
  GameObject* spawned = scene.create("PotionC(Clone)");
  bars->onTriggerEnter(*spawned);
  bars->onTriggerEnter(*spawned);
  EXPECT_EQ(status->health, 180) << "each contact heals";
  EXPECT_FALSE(spawned->isDestroyed()) << "the potion stays";
  bars->onTriggerEnter(*scene.create("Apple"));
  EXPECT_EQ(status->health, 180);
}

TEST_F(Bars, StatusPanelBarsArePercentTimesBarMultiply) {
  auto* panel = pupil->addComponent<game::HealthBarC>();
  engine.runFrames(1);
  status->health = 50;
  status->maxHealth = 200;
  status->mana = 30;
  status->maxMana = 60;
  status->exp = 1;
  status->maxExp = 3;
  status->level = 4;
  // Piece 0 is the widest, pieces 1 to 3 are the health, mana and experience bars, and 4 to 6 are
  // their texts. Health 50 of 200 is 25 percent, so its bar is 25 * 1.6 = 40 wide.
  auto pieces = panel->panel();
  ASSERT_EQ(pieces.size(), 7u);
  EXPECT_FLOAT_EQ(pieces[0].size.x, 310);
  EXPECT_FLOAT_EQ(pieces[1].size.x, 25 * 1.6f);
  EXPECT_FLOAT_EQ(pieces[1].size.y, 19);
  EXPECT_FLOAT_EQ(pieces[2].size.x, 50 * 1.6f);
  EXPECT_NEAR(pieces[3].size.x, 1.6f * 100.0f / 3, 1e-3f);
  EXPECT_FLOAT_EQ(pieces[3].size.y, 8);
  EXPECT_EQ(pieces[4].what, "4");
  EXPECT_EQ(pieces[5].what, "50/200");
  EXPECT_FLOAT_EQ(pieces[5].size.x, 160);
  EXPECT_EQ(pieces[6].what, "30/60");
  // A maximum of 0 would mean dividing by zero, so the width has to come out as 0.
  status->maxMana = 0;
  EXPECT_FLOAT_EQ(panel->panel()[2].size.x, 0) << "an empty maximum is an empty bar, not a crash";
}

TEST(HealthBarFill, ArrisaJoinsThePupilAndCountsForTheDirector) {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject* pupil = scene.create("Pupil");
  pupil->setTag("Player");
  GameObject* meet = scene.create("MeetingPoint");
  auto* fill = meet->addComponent<game::HealthBarFill>();
  engine.runFrames(1);
  GameObject* arrisa = scene.create("Arrisa");
  auto* ai = arrisa->addComponent<AiFollow>();
  // Switched off first, so that the handler turning it on can be seen.
  ai->setEnabled(false);
  GameObject* marker = scene.create("MapMarker", arrisa);
  GameObject* stranger = scene.create("Bob");
  // The stranger goes first because the log keeps its lines: after Arrisa's "ok" its absence could
  // no longer be checked.
  fill->onTriggerEnter(*stranger);
  EXPECT_FALSE(engine.log().contains("ok"));
  EXPECT_EQ(ai->followTarget.get(), nullptr);
  fill->onTriggerEnter(*arrisa);
  EXPECT_TRUE(engine.log().contains("ok"));
  EXPECT_EQ(ai->followTarget.get(), pupil);
  EXPECT_TRUE(ai->enabled());
  EXPECT_FALSE(marker->activeSelf());
}

}  // namespace

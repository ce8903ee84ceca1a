// [system] Level 10's zone in the real level scene: the creatures stand beside the
// lanes, the helicopter's guns cannot reach the race and it shows clear of the HUD's
// controls in the opening view, and a defeated creature goes in a puff of stars,
// leaves experience for the pupil and is replaced by the spawner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/render/LayoutDump.h"
#include "engine/render/LiveView.h"
#include "engine/ui/UiSystem.h"
#include "player/FriendAI.h"
#include "player/HelicopterAttack.h"
#include "player/WeakAI.h"
#include "scenes/Registry.h"

namespace {

class ZoneCreatures : public ::testing::Test {
 protected:
  ZoneCreatures() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  void play(int level) {
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    engine.runFrames(2);
  }
  game::QuestManager* director() { return engine.scene().findObjectOfType<game::QuestManager>(); }
  std::vector<game::WeakAI*> creatures() { return engine.scene().findObjectsOfType<game::WeakAI>(); }
  eng::Engine engine;
};

TEST_F(ZoneCreatures, LevelTenShowsItsCreaturesBesideTheLanesAndNoOtherLevelDoes) {
  play(10);
  game::QuestManager* qm = director();
  ASSERT_NE(qm, nullptr);
  const std::vector<game::WeakAI*> zone = creatures();
  ASSERT_GE(zone.size(), 3u);
  const eng::Vec3 start = qm->selectedPlayer()->transform().position();
  for (game::WeakAI* c : zone) {
    EXPECT_TRUE(c->gameObject().compareTag("Enemy"));
    // The lanes run along x from the pupil's start; the creatures keep off them.
    EXPECT_GT(std::abs(c->transform().position().z - start.z), 6.0f) << c->gameObject().name();
  }
  EXPECT_EQ(engine.scene().findObjectsOfType<game::FriendAI>().size(), 2u) << "the two companions";

  play(11);
  EXPECT_TRUE(creatures().empty());
  EXPECT_TRUE(engine.scene().findObjectsOfType<game::FriendAI>().empty());
}

TEST_F(ZoneCreatures, TheHelicopterHoversOutOfGunReachOfTheWholeRace) {
  play(10);
  auto* guns = engine.scene().findObjectOfType<game::HelicopterAttack>();
  ASSERT_NE(guns, nullptr);
  const eng::Vec3 start = director()->selectedPlayer()->transform().position();
  // Along the pupil's lane from the start to past the finish, bobbing included.
  for (float x = 0; x <= 55; x += 1) {
    const eng::Vec3 p = start + eng::Vec3{x, 0, 0};
    EXPECT_GT(eng::distance(p, guns->transform().position()), guns->Distance + 1) << x;
  }
}

struct Aspect {
  const char* name;
  int width, height;
};
void PrintTo(const Aspect& a, std::ostream* out) { *out << a.name; }
constexpr Aspect kAspects[] = {{"Wide16x9", 1280, 720}, {"Ultra21x9", 2560, 1080}, {"Classic4x3", 960, 720}};

class HelicopterView : public ::testing::TestWithParam<Aspect> {
 protected:
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.screenWidth = GetParam().width;
    c.screenHeight = GetParam().height;
    return c;
  }
  HelicopterView() : engine(config()) {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  // Where the helicopter shows, bobbing included, in the layout's reference units.
  eng::Rect onScreen(const eng::LiveView& view, eng::Vec3 at) const {
    const float aspect = float(engine.screenWidth()) / float(engine.screenHeight());
    const float width = kReferenceHeight * aspect;
    const eng::Mat4 m = view.viewProjection(aspect);
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (float dx : {-kHalfSize.x, kHalfSize.x})
      for (float dy : {-kHalfSize.y, kHalfSize.y})
        for (float dz : {-kHalfSize.z, kHalfSize.z}) {
          const eng::Vec3 p = m.transformPoint(at + eng::Vec3{dx, dy, dz});
          const eng::Vec2 q{(p.x + 1) / 2 * width, (1 - p.y) / 2 * kReferenceHeight};
          lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
          hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
    return eng::Rect::fromCorners(lo, hi);
  }
  // Whether `a` comes within `gap` of `b`.
  static bool near(const eng::Rect& a, const eng::Rect& b, float gap) {
    return a.x < b.max().x + gap && b.x < a.max().x + gap && a.y < b.max().y + gap && b.y < a.max().y + gap;
  }
  static constexpr float kReferenceHeight = 720;
  // The model's reach from its centre (rotors and tail), its bob added to the height.
  static constexpr eng::Vec3 kHalfSize{2, 1.3f, 2};
  // Sky kept between it and any control: half a button.
  static constexpr float kClearance = 44;
  eng::Engine engine;
};

// The opening view: the one the level opens on, behind its instructions.
TEST_P(HelicopterView, ShowsClearOfEveryControlInTheOpeningView) {
  engine.prefs().setInt("Quest", 10);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
  ASSERT_NE(qm, nullptr);
  for (int i = 0; i < 40 && !qm->infoBox->activeInHierarchy(); ++i) engine.runSeconds(0.5);
  ASSERT_TRUE(qm->infoBox->activeInHierarchy());
  auto* guns = engine.scene().findObjectOfType<game::HelicopterAttack>();
  ASSERT_NE(guns, nullptr);
  std::optional<eng::LiveView> view = eng::LiveView::of(engine.scene());
  ASSERT_TRUE(view);
  const eng::Vec3 at = guns->transform().position();
  const float aspect = float(engine.screenWidth()) / float(engine.screenHeight());
  EXPECT_TRUE(view->sees(at, aspect, 0.1f)) << "the helicopter is out of the opening view";
  const eng::Rect heli = onScreen(*view, at);
  for (const eng::LayoutElement& e : eng::LayoutDump::elements(engine.scene()))
    EXPECT_FALSE(e.pressable && near(heli, e.rect, kClearance))
        << "the helicopter (" << heli.x << ", " << heli.y << ", " << heli.width << " x " << heli.height
        << ") shows by " << e.name;
}

INSTANTIATE_TEST_SUITE_P(Aspects, HelicopterView, ::testing::ValuesIn(kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneCreatures, ADefeatedCreatureGoesLeavesExperienceAndIsReplaced) {
  play(10);
  game::QuestManager* qm = director();
  auto* pupil = qm->selectedPlayer()->getComponent<eng::CharacterStatus>();
  ASSERT_NE(pupil, nullptr);
  const int exp = pupil->exp;
  const size_t before = creatures().size();
  game::WeakAI* victim = creatures().front();
  eng::Ref<eng::GameObject> gone = victim->gameObject().ref();
  victim->getComponent<eng::CharacterStatus>()->OnDamage(1000, 0);
  engine.runSeconds(0.5);
  EXPECT_TRUE(!gone || gone->isDestroyed());
  EXPECT_FALSE(qm->count) << "the spawner has read the flag";
  EXPECT_EQ(creatures().size(), before) << "one new creature for the one defeated";
  EXPECT_NE(engine.scene().find("CreatureRemains(Clone)"), nullptr) << "a puff of stars";
  engine.runSeconds(1.5);
  EXPECT_TRUE(pupil->exp > exp || pupil->level > 1) << "the star of experience reached the pupil";
  EXPECT_FALSE(qm->death);
}

}  // namespace

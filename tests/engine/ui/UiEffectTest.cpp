// Effects run on unscaled time, start when played (or shown), and end on their own;
// a press eases in and out.
#include "UiFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/UiEffect.h"

namespace eng::test {
namespace {

struct UiEffectTest : UiFixture {
  UiEffect* effect(UiEffectKind kind, float duration) {
    GameObject* o = scene.create("Fx", canvas("HUD"));
    o->addComponent<RectTransform>();
    auto* e = o->addComponent<UiEffect>();
    e->kind = kind;
    e->duration = duration;
    return e;
  }
};

TEST_F(UiEffectTest, PopGrowsAndSettlesBackWhileTheWorldIsPaused) {
  UiEffect* pop = effect(UiEffectKind::Pop, 0.5f);
  engine.time().setTimeScale(0);  // a panel holds the world
  EXPECT_FALSE(pop->running());
  EXPECT_EQ(pop->growth(), 1.0f);
  pop->play();
  // Halfway through the 0.5 s the growth is near 1.25. The further 0.3 s reaches 0.55 s, past the
  // end, so the effect has stopped by itself and growth is exactly 1 again.
  engine.runSeconds(0.25);
  EXPECT_TRUE(pop->running());
  EXPECT_NEAR(pop->growth(), 1.25f, 0.02f);
  engine.runSeconds(0.3);
  EXPECT_FALSE(pop->running());
  EXPECT_EQ(pop->growth(), 1.0f);
  EXPECT_EQ(pop->offset(1), (Vec2{}));
}

TEST_F(UiEffectTest, ShakeMovesSidewaysAndFadesOut) {
  UiEffect* shake = effect(UiEffectKind::Shake, 0.4f);
  shake->play();
  float widest = 0;
  // 24 frames of 1/60 s cover the full 0.4 s. The widest offset over all of them is kept, because
  // a single sample could fall where the swing is near zero.
  for (int i = 0; i < 24; ++i) {
    engine.frame(1.0 / 60);
    Vec2 o = shake->offset(1);
    EXPECT_EQ(o.y, 0);
    widest = std::max(widest, std::abs(o.x));
  }
  EXPECT_GT(widest, 4.0f);
  engine.runSeconds(0.1);
  EXPECT_EQ(shake->offset(1), (Vec2{}));
}

TEST_F(UiEffectTest, PlayOnEnableStartsEachTimeTheElementShows) {
  UiEffect* confetti = effect(UiEffectKind::Confetti, 1);
  confetti->playOnEnable = true;
  confetti->gameObject().setActive(false);
  engine.runSeconds(2);
  // Switching the object on is what starts the effect: it is running before another frame passes,
  // and the 2 s spent hidden do not count towards its progress.
  confetti->gameObject().setActive(true);
  EXPECT_TRUE(confetti->running());
  EXPECT_NEAR(confetti->progress(), 0.0f, 1e-6f);
}

TEST_F(UiEffectTest, APressEasesDownAndBackUp) {
  GameObject* c = canvas("HUD");
  Button* b = button(c, "Go", {0.5f, 0.5f}, {}, {200, 100});
  EXPECT_EQ(b->pressAmount(), 0.0f);
  // Called directly, with no pointer involved. The amount starts at 0 and moves with time: partway
  // after half of kPressSeconds, full after one and a half, and back at 0 once endPress has had
  // twice that time.
  b->beginPress();
  EXPECT_EQ(b->pressAmount(), 0.0f);
  engine.runSeconds(Selectable::kPressSeconds / 2);
  EXPECT_GT(b->pressAmount(), 0.2f);
  EXPECT_LT(b->pressAmount(), 0.8f);
  engine.runSeconds(Selectable::kPressSeconds);
  EXPECT_EQ(b->pressAmount(), 1.0f);
  b->endPress();
  engine.runSeconds(Selectable::kPressSeconds * 2);
  EXPECT_EQ(b->pressAmount(), 0.0f);
}

}  // namespace
}  // namespace eng::test

// The game's own screens in a real window: the main menu shows its Play button and a
// level its HUD where their layouts put them, on 16:9 and 21:9 screens; losing focus
// in a level pauses it and silences sound, and on return the pause window is up.
#include <set>

#include "WindowFixture.h"
#include "director/SceneNames.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace eng::test {
namespace {

struct Shape {
  const char* name;
  int width, height;
};
void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

class GameScreens : public WindowFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  // False when no window can be opened here (the test is then skipped).
  bool start() {
    openWindow(GetParam().width, GetParam().height);
    if (IsSkipped()) return false;
    scenes::registerGameScenes(engine());
    return true;
  }

  void click(const std::string& name) {
    Button* b = UiSystem::findButton(scene(), name);
    ASSERT_NE(b, nullptr) << name << " is not on screen";
    Vec2 at = UiSystem::screenCenter(*b->gameObject().getComponent<RectTransform>());
    events().mouseMove(at);
    events().mouseButton(at, true);
    frames(2);
    events().mouseButton(at, false);
    frames(2);
  }

  void runSeconds(double s) { frames(int(s * 60)); }

  // The button's rect is on screen and is drawn: not the same colour all over.
  void expectDrawnOnScreen(const PixelImage& img, const std::string& name) {
    Button* b = UiSystem::findButton(scene(), name);
    ASSERT_NE(b, nullptr) << name << " is not on screen";
    Rect r = RectTransform::screenRectOf(b->gameObject());
    EXPECT_GE(r.x, 0) << name;
    EXPECT_GE(r.y, 0) << name;
    EXPECT_LE(r.x + r.width, float(img.width)) << name;
    EXPECT_LE(r.y + r.height, float(img.height)) << name;
    std::set<uint32_t> colours;
    for (int y = int(r.y) + 2; y < int(r.y + r.height) - 2; y += 3)
      for (int x = int(r.x) + 2; x < int(r.x + r.width) - 2; x += 3) {
        Rgb p = pixel(img, x, y);
        colours.insert(uint32_t(p.r << 16 | p.g << 8 | p.b));
      }
    EXPECT_GT(colours.size(), 1u) << name << " shows nothing (no label on its face)";
  }

  static size_t colourCount(const PixelImage& img) {
    std::set<uint32_t> colours;
    for (int y = 0; y < img.height; y += 9)
      for (int x = 0; x < img.width; x += 9) {
        Rgb p = pixel(img, x, y);
        colours.insert(uint32_t(p.r << 16 | p.g << 8 | p.b));
      }
    return colours.size();
  }
};

TEST_P(GameScreens, MainMenuShowsItsButtons) {
  if (!start()) return;
  engine().prefs().setInt("PrivacyPolicy", 1);  // a returning player: straight to the bar
  ASSERT_TRUE(engine().scenes().loadNow(scenes::kMainMenu));
  runSeconds(8);  // the loading bar, then the menu
  PixelImage img = host().screenshot();
  EXPECT_GT(colourCount(img), 8u) << "the frame is blank or one colour";
  expectDrawnOnScreen(img, "PlayLevel");
}

TEST_P(GameScreens, LevelShowsItsHudAndFocusLossPausesIt) {
  if (!start()) return;
  engine().prefs().setInt("Quest", 12);  // the bicycle ride: play keeps the HUD up
  ASSERT_TRUE(engine().scenes().loadNow(scenes::kLevel));
  for (int i = 0; i < 60 * 30 && !UiSystem::findButton(scene(), "infoBoxOk"); ++i) frames(1);
  click("infoBoxOk");
  runSeconds(0.5);
  PixelImage img = host().screenshot();
  EXPECT_GT(colourCount(img), 8u);
  expectDrawnOnScreen(img, "Pause");
  expectDrawnOnScreen(img, "info");

  Audio& audio = engine().service<Audio>();
  events().focus(false);
  frames(3);
  EXPECT_EQ(engine().time().timeScale(), 0) << "focus loss pauses the level";
  EXPECT_TRUE(audio.paused()) << "and silences it";
  events().focus(true);
  frames(3);
  EXPECT_FALSE(audio.paused());
  EXPECT_NE(UiSystem::findButton(scene(), "Resume"), nullptr) << "the pause window is up";
}

TEST_P(GameScreens, FiftyFocusRoundTripsEachPauseSilenceAndLoseNothing) {
  if (!start()) return;
  engine().prefs().setInt("Quest", 12);
  engine().prefs().setInt("TotalScore", 700);
  ASSERT_TRUE(engine().scenes().loadNow(scenes::kLevel));
  for (int i = 0; i < 60 * 30 && !UiSystem::findButton(scene(), "infoBoxOk"); ++i) frames(1);
  click("infoBoxOk");
  runSeconds(2);  // past the interstitial that play begins with
  Audio& audio = engine().service<Audio>();
  const std::string level = engine().scenes().activeName();
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE("round trip " + std::to_string(i + 1));
    const bool wasPlaying = engine().time().timeScale() > 0;
    events().focus(false);
    frames(3);
    const double awayAt = engine().time().time();
    frames(5);
    ASSERT_EQ(engine().time().timeScale(), 0) << "away, the level is paused";
    EXPECT_EQ(engine().time().time(), awayAt) << "no game time passes while away";
    EXPECT_TRUE(audio.paused()) << "and silent";
    ASSERT_NE(UiSystem::findButton(scene(), "Resume"), nullptr) << "the pause window is up";
    events().focus(true);
    frames(3);
    EXPECT_FALSE(audio.paused());
    EXPECT_EQ(engine().time().timeScale(), 0) << "back, it waits for the player";
    ASSERT_NE(UiSystem::findButton(scene(), "Resume"), nullptr);
    // Every other round the player plays on; the others leave again from the pause window.
    if (i % 2 == 0 || !wasPlaying) {
      click("Resume");
      ASSERT_GT(engine().time().timeScale(), 0) << "Resume plays on";
    }
  }
  EXPECT_EQ(engine().scenes().activeName(), level);
  EXPECT_EQ(engine().prefs().getInt("Quest"), 12);
  EXPECT_EQ(engine().prefs().getInt("TotalScore"), 700);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameScreens,
                         ::testing::Values(Shape{"wide16x9", 1280, 720}, Shape{"ultrawide21x9", 1680, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::test

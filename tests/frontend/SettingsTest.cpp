// [frontend] The settings panel: each choice is saved, survives a restart and is
// applied at once (volumes to the audio, size and side to the touch controls, intro
// skipping to the cutscenes).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FrontEndFixture.h"
#include "director/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/RectTransform.h"
#include "services/GameSettings.h"

namespace {

using game::GameSettings;

struct Place {
  eng::Vec2 anchorMin, pos, size;
};

class Settings : public fe::FrontEndTest {
 protected:
  std::map<std::string, Place> controls() {
    std::map<std::string, Place> out;
    for (eng::GameObject* o : engine->scene().allObjects())
      if (o->getComponent<eng::TouchControl>())
        if (auto* rt = o->getComponent<eng::RectTransform>())
          out[o->name()] = {rt->anchorMin, rt->anchoredPosition, rt->sizeDelta};
    return out;
  }
  void openLevel() {
    engine->prefs().setInt("Quest", 0);
    open(scenes::kLevel);
    runSeconds(0.1);
  }
};

TEST_F(Settings, EveryChoiceIsSavedAndAppliedAfterARestart) {
  openLevel();
  const auto built = controls();
  ASSERT_FALSE(built.empty());

  engine->prefs().setInt("PrivacyPolicy", 1);
  open(scenes::kMainMenu);
  runSeconds(8);
  ASSERT_TRUE(click("OpenSettings"));
  for (const char* b : {"MusicDown", "MusicDown", "EffectsDown", "SizeUp", "SizeUp", "SizeUp",
                        "LeftHandedToggle", "SkipIntrosToggle", "VibrationToggle"})
    ASSERT_TRUE(click(b)) << b;
  EXPECT_EQ(text("MusicValue"), "80%");
  EXPECT_EQ(text("SizeValue"), "150%") << "the size stops at 150 %";
  auto& audio = engine->service<eng::Audio>();
  EXPECT_FLOAT_EQ(audio.groupVolume(eng::Audio::Group::Music), 0.8f) << "applied at once";
  ASSERT_TRUE(click("CloseSettings"));

  restart();
  const GameSettings s = GameSettings::load(engine->prefs());
  EXPECT_EQ(s.music, 80);
  EXPECT_EQ(s.effects, 90);
  EXPECT_EQ(s.buttonSize, 150);
  EXPECT_TRUE(s.leftHanded);
  EXPECT_FALSE(s.skipSeenIntros);
  EXPECT_FALSE(s.vibration);

  openLevel();
  auto& audio2 = engine->service<eng::Audio>();
  EXPECT_FLOAT_EQ(audio2.groupVolume(eng::Audio::Group::Effects), 0.9f);
  // The level's music loop is heard at 80 % of its own volume.
  bool heardMusic = false;
  for (const eng::AudioPlay& p : audio2.plays())
    if (p.loop) {
      EXPECT_LE(p.volume, 0.8f + 1e-5f) << p.clip;
      heardMusic = true;
    }
  EXPECT_TRUE(heardMusic);
  // The level's instructions are up, so no control on screen stands in the way of the
  // full 150 %: every one grows by it (its offset from its anchor too, so a group keeps
  // its gaps) and sits mirrored. (How they fit once shown: tests/layout.)
  for (const auto& [name, now] : controls()) {
    const Place& was = built.at(name);
    EXPECT_FLOAT_EQ(now.size.x, was.size.x * 1.5f) << name;
    EXPECT_FLOAT_EQ(now.size.y, was.size.y * 1.5f) << name;
    EXPECT_FLOAT_EQ(now.anchorMin.x, 1 - was.anchorMin.x) << name << " mirrored";
    EXPECT_FLOAT_EQ(now.pos.x, -was.pos.x * 1.5f) << name;
  }
}

TEST_F(Settings, EveryWordOfTheMenuThePanelAndTheGateIsInTheStringTable) {
  engine->prefs().setInt("PrivacyPolicy", 1);
  open(scenes::kMainMenu);
  runSeconds(8);
  ASSERT_TRUE(click("OpenSettings"));
  ASSERT_TRUE(click("CloseSettings"));
  ASSERT_TRUE(click("more"));
  for (const std::string& line : engine->log().lines())
    EXPECT_EQ(line.find("No UI string"), std::string::npos) << line;
  EXPECT_EQ(text("SettingsTitle"), "Settings");
}

TEST_F(Settings, MuteSilencesBothGroupsAndOutOfRangeValuesAreBroughtBack) {
  engine->prefs().setInt(GameSettings::kMute, 1);
  engine->prefs().setInt(GameSettings::kButtonSize, 400);
  engine->prefs().setInt(GameSettings::kMusic, -5);
  const GameSettings s = GameSettings::load(engine->prefs());
  EXPECT_EQ(s.buttonSize, GameSettings::kMaxButtonSize);
  EXPECT_EQ(s.music, 0);
  openLevel();
  auto& audio = engine->service<eng::Audio>();
  EXPECT_EQ(audio.groupVolume(eng::Audio::Group::Music), 0);
  EXPECT_EQ(audio.groupVolume(eng::Audio::Group::Effects), 0);
}

}  // namespace

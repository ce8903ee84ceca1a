// [system][assets] Every picture, sound and model a scene names has a file in the assets:
// each front-end scene, and each level from its build through the intro and info box
// into play, with every sound that was played, every sprite, texture and audio clip on
// its objects (switched-off ones included) and the clip names the activities keep for
// later. Also: every place has a music loop, each level starts its place's loop and
// the front end the menu's, and effects sound louder than music.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/AnimalGuess.h"
#include "activities/ChemistryPracticle.h"
#include "activities/Exercise.h"
#include "activities/MultipleChoice.h"
#include "director/AssetsRoot.h"
#include "director/PlaceMusic.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/ImageFiles.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/model/ModelInstance.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "sports/BallKick.h"
#include "sports/FPSSports.h"
#include "sports/Running.h"
#include "sports/SwimmingControlls.h"
#include "sports/TargetTrigger.h"
#include "sports/ThrowBall.h"

namespace {

namespace fs = std::filesystem;

// What a scene names, each name with where it was seen.
struct Names {
  // Each name maps to the place it was first seen; emplace leaves an existing entry alone, so a
  // picture used by ten objects is reported once.
  std::map<std::string, std::string> sprites, textures, clips;
  // Models that could not be loaded (a placeholder stands in), by where.
  std::vector<std::string> missingModels;

  // An empty name means no clip is set, so it is dropped here and callers can pass fields
  // unchecked.
  void clip(const std::string& name, const std::string& where) {
    if (!name.empty()) clips.emplace(name, where);
  }
};

// Calls f with every T component in the scene and its object's name; T must be given explicitly,
// since it cannot be deduced from the arguments.
template <class T, class F>
void each(eng::Scene& scene, F f) {
  for (eng::GameObject* o : scene.allObjects())
    for (T* c : o->getComponents<T>()) f(*c, o->name());
}

// The clips components keep by name, to play later in the level.
void heldClips(eng::Scene& scene, Names& n) {
  each<game::QuestManager>(scene, [&](auto& c, const std::string& at) {
    for (const auto* s : {&c.GuitarBgSound, &c.DanceBgSound, &c.ExerciseBgSound}) n.clip(*s, at);
  });
  // A generic lambda, so it fits any component that has these four fields, with no common base
  // class needed; Exercise reuses it and adds its song.
  auto lesson = [&](auto& c, const std::string& at) {
    for (const auto* s : {&c.FailedSound, &c.SuccessSound, &c.ApplauseSound, &c.LevelFailSound})
      n.clip(*s, at);
  };
  each<game::MultipleChoice>(scene, lesson);
  each<game::AnimalGuess>(scene, lesson);
  each<game::Exercise>(scene, [&](auto& c, const std::string& at) {
    lesson(c, at);
    n.clip(c.SingingSong, at);
  });
  each<game::ChemistryPracticle>(scene, [&](auto& c, const std::string& at) {
    n.clip(c.ApplauseSound, at);
    n.clip(c.LevelFailSound, at);
  });
  each<game::BallKick>(scene, [&](auto& c, const std::string& at) {
    n.clip(c.GoalSound, at);
    n.clip(c.OppsSound, at);
  });
  each<game::ThrowBall>(scene, [&](auto& c, const std::string& at) {
    n.clip(c.ApplauseSound, at);
    n.clip(c.BallHitSound, at);
  });
  // Shared by both race components in the same way as the lesson lambda above.
  auto race = [&](auto& c, const std::string& at) {
    for (const auto* s : {&c.ApplauseSound, &c.LevelFailSound, &c.ButtonSound}) n.clip(*s, at);
  };
  each<game::SwimmingControlls>(scene, race);
  each<game::Running>(scene, race);
  each<game::TargetTrigger>(scene, [&](auto& c, const std::string& at) { n.clip(c.sound, at); });
  each<game::FPSSports>(scene, [&](auto& c, const std::string& at) {
    n.clip(c.arrowSound, at);
    n.clip(c.shootSound, at);
  });
}

// Adds to n rather than replacing it, so one Names can gather several scenes in turn. Clips on
// audio sources go in before the held and played ones, so a clip found in more than one way keeps
// the label with scene and object.
void collect(eng::Engine& engine, const std::string& where, Names& n) {
  eng::Scene& scene = engine.scene();
  for (eng::GameObject* o : scene.allObjects()) {
    const std::string at = where + " / " + o->name();
    for (eng::Image* img : o->getComponents<eng::Image>())
      if (!img->sprite.empty()) n.sprites.emplace(img->sprite, at);
    for (eng::MeshRenderer* m : o->getComponents<eng::MeshRenderer>())
      if (!m->texture.empty()) n.textures.emplace(m->texture, at);
    for (eng::AudioSource* s : o->getComponents<eng::AudioSource>()) n.clip(s->clip(), at);
    // The parent's name is added to tell apart models whose own objects are named alike.
    if (auto* m = o->getComponent<eng::ModelInstance>(); m && m->placeholder())
      n.missingModels.push_back("model of " + at + (o->parent() ? " under " + o->parent()->name() : ""));
  }
  heldClips(scene, n);
  // Catches clips started by name from code, which sit on no audio source and in no field read
  // above.
  for (const eng::AudioPlay& p : engine.service<eng::Audio>().plays()) n.clip(p.clip, where + " (played)");
}

// One line per name without a file, so an empty result means everything was found. Pictures and
// textures go through the engine's own resolver, while a clip must be exactly its name plus ".wav"
// in the sounds folder.
std::vector<std::string> missing(const Names& n) {
  const fs::path root = game::AssetsRoot::find();
  std::vector<std::string> out;
  for (const auto& [name, at] : n.sprites)
    if (!eng::ImageFiles::resolve(root, eng::ImageKind::Sprite, name))
      out.push_back("picture '" + name + "' (" + at + ")");
  for (const auto& [name, at] : n.textures)
    if (!eng::ImageFiles::resolve(root, eng::ImageKind::Texture, name))
      out.push_back("texture '" + name + "' (" + at + ")");
  for (const auto& [name, at] : n.clips)
    if (!fs::exists(root / "sounds" / (name + ".wav"))) out.push_back("sound '" + name + "' (" + at + ")");
  out.insert(out.end(), n.missingModels.begin(), n.missingModels.end());
  return out;
}

// A headless player with its own engine, so preferences, played sounds and scene state never pass
// from one Game to the next.
class Game {
 public:
  Game() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  // Steps simulated time, not real time: run(3) is about 180 frames of 1/60 s.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine.frame(1.0 / 60);
  }
  // Tests the condition before each frame, so nothing advances when it already holds, and once
  // more at the end so the last frame's effect counts. The limit is in simulated seconds.
  template <class F>
  bool runUntil(F done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (done()) return true;
      engine.frame(1.0 / 60);
    }
    return done();
  }
  bool shown(const char* button) { return eng::UiSystem::findButton(engine.scene(), button) != nullptr; }
  // Does nothing when the button is absent, which playStart relies on for the rate box. Press and
  // release each get a frame of their own, so the UI sees the button held before it is let go.
  void click(const char* name) {
    eng::Button* b = eng::UiSystem::findButton(engine.scene(), name);
    if (!b) return;
    eng::Vec2 at = eng::UiSystem::screenCenter(*b->gameObject().getComponent<eng::RectTransform>());
    auto& input = engine.service<eng::Input>();
    input.pointerDown(0, at, eng::PointerKind::Mouse);
    engine.frame(1.0 / 60);
    input.pointerUp(0, at, eng::PointerKind::Mouse);
    engine.frame(1.0 / 60);
  }
  // Loads the level and plays it to its play start: the intro, OK, the rate box where
  // there is one, the teacher's lines.
  void playStart(int level) {
    // The level number reaches the scene through this preference, so it must be set before the
    // load.
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    engine.runFrames(1);
    ASSERT_TRUE(runUntil([&] { return shown("infoBoxOk"); }, 15)) << "no info box";
    click("infoBoxOk");
    // The result is ignored on purpose: levels without a rate box just use up the second, and the
    // click that follows is then a no-op.
    runUntil([&] { return shown("HideRateus"); }, 1);
    click("HideRateus");
    // Long enough for the teacher's lines to pass, so the sounds they trigger are in the list of
    // plays when the caller collects.
    run(14);
  }

  eng::Engine engine;
};

// Every entry starts on a new indented line, ready to follow a "no file for:" message.
std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "\n  " + l;
  return out;
}

class LevelAssets : public ::testing::TestWithParam<int> {};

TEST_P(LevelAssets, EveryNameInTheLevelHasAFile) {
  Game g;
  Names names;
  g.playStart(GetParam());
  collect(g.engine, "level " + std::to_string(GetParam()), names);
  // Guards against an empty pass: had nothing been collected, there would be no gaps either.
  EXPECT_FALSE(names.clips.empty());
  auto gaps = missing(names);
  EXPECT_TRUE(gaps.empty()) << "no file for:" << join(gaps);
}

// Range leaves out its end, so this covers levels 0 to 26, named Level0 to Level26.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelAssets, ::testing::Range(0, 27),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Level" + std::to_string(i.param);
                         });

// One engine walks through all six scenes and one Names gathers them, so a name shared by several
// scenes is reported under the first.
TEST(FrontEndAssets, EveryNameInTheFrontEndHasAFile) {
  Game g;
  Names names;
  for (const char* scene : {scenes::kLogo, scenes::kMainMenu, scenes::kPlayerSelection,
                            scenes::kLevelSelection, scenes::kLoading, scenes::kClassSelection}) {
    ASSERT_TRUE(g.engine.scenes().loadNow(scene)) << scene;
    // Three seconds let objects and sounds that come after the load appear before collecting.
    g.run(3);
    collect(g.engine, scene, names);
  }
  EXPECT_FALSE(names.sprites.empty());
  auto gaps = missing(names);
  EXPECT_TRUE(gaps.empty()) << "no file for:" << join(gaps);
}

// The check itself finds a name with no file, of each kind.
TEST(FrontEndAssets, ANameWithNoFileIsReported) {
  Names n;
  n.sprites.emplace("no_such_picture", "here");
  n.textures.emplace("no_such_texture", "here");
  n.clip("no_such_sound", "here");
  // This one has a file, so of the five entries only four are reported: one picture, one texture,
  // one sound and one model.
  n.clip("correct", "here");
  n.missingModels.push_back("model of here");
  EXPECT_EQ(missing(n).size(), 4u);
}

// ---- Music ----

game::PlaceMusic::Table musicTable() {
  return game::PlaceMusic::load(game::AssetsRoot::dataFile(game::PlaceMusic::kFileName));
}

// The loop flag must match as well as the name, so a one-shot play of the same clip does not
// count. Null when there is none.
const eng::AudioPlay* loopPlayed(eng::Engine& engine, const std::string& clip) {
  for (const eng::AudioPlay& p : engine.service<eng::Audio>().plays())
    if (p.clip == clip && p.loop) return &p;
  return nullptr;
}

TEST(PlaceMusic, EveryPlaceHasALoopAndEveryLevelAPlace) {
  auto t = musicTable();
  ASSERT_TRUE(t.ok()) << t.error;
  for (const char* place : {"menu", "classroom", "musicroom", "sports"}) {
    const std::string clip = t.loopOfPlace(place);
    EXPECT_FALSE(clip.empty()) << place;
    auto info = eng::WavInfo::read(game::AssetsRoot::find() / "sounds" / (clip + ".wav"), nullptr);
    ASSERT_TRUE(info) << place << ": " << clip;
    EXPECT_GE(info->seconds(), 4.0) << clip;
  }
  for (int level = 0; level < 27; ++level) EXPECT_FALSE(t.loopOf(level).empty()) << level;
}

TEST(PlaceMusic, EachLevelStartsItsPlacesLoopAndTheMenuItsOwn) {
  auto t = musicTable();
  ASSERT_TRUE(t.ok()) << t.error;
  struct Case {
    int level;
    const char* place;
  };
  // A sample of levels for each teaching place, each in a fresh Game so that a loop started by one
  // case cannot disturb the next.
  for (Case c : {Case{0, "classroom"}, Case{3, "musicroom"}, Case{11, "sports"}, Case{14, "sports"},
                 Case{17, "musicroom"}, Case{21, "classroom"}}) {
    SCOPED_TRACE(c.level);
    Game g;
    g.engine.prefs().setInt("Quest", c.level);
    ASSERT_TRUE(g.engine.scenes().loadNow(scenes::kLevel));
    g.run(0.5);
    const eng::AudioPlay* p = loopPlayed(g.engine, t.loopOfPlace(c.place));
    ASSERT_NE(p, nullptr) << "no loop of " << c.place;
    // No other place's loop may have started. This needs every place to have a clip of its own:
    // two places sharing one would fail here.
    for (const char* other : {"classroom", "musicroom", "sports", "menu"})
      if (std::string(other) != c.place) {
        EXPECT_EQ(loopPlayed(g.engine, t.loopOfPlace(other)), nullptr) << other;
      }
  }
  for (const char* scene :
       {scenes::kMainMenu, scenes::kPlayerSelection, scenes::kLevelSelection, scenes::kClassSelection}) {
    // A new engine per scene, since a loop begun in an earlier menu scene would otherwise satisfy
    // the check.
    Game menu;
    ASSERT_TRUE(menu.engine.scenes().loadNow(scene));
    menu.run(0.5);
    EXPECT_NE(loopPlayed(menu.engine, t.loopOfPlace("menu")), nullptr) << scene;
  }
}

TEST(PlaceMusic, AMalformedTableIsOneLineNamingTheEntry) {
  struct Case {
    const char* text;
    const char* says;
  };
  // In order: not an object, no loops, a loop that is not a string, a level whose place "b" has no
  // loop (levels count from 0, so it is level 1), and no levels.
  for (Case c : {Case{"[", "not a JSON object"}, Case{R"({"levels": ["a"]})", "'loops'"},
                 Case{R"({"loops": {"a": 3}, "levels": ["a"]})", "place 'a'"},
                 Case{R"({"loops": {"a": "x"}, "levels": ["a", "b"]})", "level 1"},
                 Case{R"({"loops": {"a": "x"}})", "'levels'"}}) {
    auto t = game::PlaceMusic::parse(c.text, "music.json");
    EXPECT_FALSE(t.ok()) << c.text;
    EXPECT_NE(t.error.find("music.json: "), std::string::npos) << t.error;
    EXPECT_NE(t.error.find(c.says), std::string::npos) << t.error;
  }
  auto good = game::PlaceMusic::parse(R"({"loops": {"a": "x"}, "levels": ["a"]})", "m");
  EXPECT_TRUE(good.ok());
  EXPECT_EQ(good.loopOf(0), "x");
  // The table has one level, so 1 and -1 both fall outside it and give an empty name instead of
  // failing.
  EXPECT_EQ(good.loopOf(1), "");
  EXPECT_EQ(good.loopOf(-1), "");
}

// ---- Loudness ----

// dBFS of the loudest 100 ms window of a 16-bit mono WAV file; NaN when unreadable.
double loudness(const fs::path& file) {
  auto info = eng::WavInfo::read(file, nullptr);
  if (!info || info->bitsPerSample != 16 || info->channels != 1) return NAN;
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t count = size_t(info->dataBytes / 2);
  // A file shorter than its header claims is refused, as the subtraction below would otherwise
  // start before the buffer.
  if (bytes.size() < count * 2) return NAN;
  // Counts back from the end of the file to skip the header, which expects the samples to be the
  // last thing in it.
  const int16_t* samples = reinterpret_cast<const int16_t*>(bytes.data() + bytes.size() - count * 2);
  const size_t window = size_t(info->sampleRate / 10);
  double sum = 0, best = 0;
  for (size_t i = 0; i < count; ++i) {
    const double s = samples[i] / 32768.0;
    sum += s * s;
    // Keeps a running sum over the last window samples: with a window of 4, at i = 4 sample 0
    // leaves and samples 1 to 4 remain. Before the window fills, the sum is still divided by its
    // full length, so a short start is never overrated.
    if (i >= window) {
      const double old = samples[i - window] / 32768.0;
      sum -= old * old;
    }
    best = std::max(best, sum / double(window));
  }
  // Ten times the log of a mean square equals twenty times the log of the RMS: a steady 0.5 gives
  // 0.25, about -6 dB. The floor keeps silence at -120 instead of minus infinity.
  return 10 * std::log10(std::max(best, 1e-12));
}

TEST(SoundBalance, EffectsSoundLouderThanMusic) {
  const fs::path sounds = game::AssetsRoot::find() / "sounds";
  auto t = musicTable();
  ASSERT_TRUE(t.ok()) << t.error;
  std::set<std::string> music{"guitar", "dance", "exercise", "singing"};
  for (const auto& [place, clip] : t.loops) music.insert(clip);
  // Below the -120 that loudness gives for silence, so the first clip measured always replaces it.
  double loudestMusic = -200;
  for (const auto& clip : music) {
    const double db = loudness(sounds / (clip + ".wav"));
    ASSERT_FALSE(std::isnan(db)) << clip;
    loudestMusic = std::max(loudestMusic, db);
  }
  for (const char* fx : {"correct", "wrong", "success", "button", "applause", "oops", "bow", "gunshot",
                         "ballhit", "targethit", "failure"}) {
    const double db = loudness(sounds / (std::string(fx) + ".wav"));
    ASSERT_FALSE(std::isnan(db)) << fx;
    // Measured against the loudest music, so the gap holds for every pairing. With music at -20 dB
    // an effect must lie between -14 and -1; music above -7 would leave no room for any effect.
    EXPECT_GE(db, loudestMusic + 6) << fx << " is not clearly above the music";
    EXPECT_LE(db, -1) << fx << " is too close to full scale";
  }
}

}  // namespace

/*
 * Carries out one run of the program from parsed Options. run checks its inputs, sets up the
 * engine, loads the first scene and drives frames in a window or headless, then prints the
 * requested dumps and returns the exit status. Both ways of running ask limitReached whether to
 * stop, and share the frame count, panel timer and give-up flag that run holds.
 */
#include "app/Runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/PlayScript.h"
#include "app/SandboxScene.h"
#include "app/ScriptedPlayer.h"
#include "app/WindowRunner.h"
#include "app/bot/Autoplay.h"
#include "director/SceneNames.h"
#include "director/UiStrings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AssetPlaces.h"
#include "engine/render/LayoutDump.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "services/SaveNotice.h"

namespace app {

namespace {

// Returns the exit status for bad input, so that callers can report and leave in one statement.
int badInput(const std::string& line) {
  std::fprintf(stderr, "quillora: %s\n", line.c_str());
  return 2;
}

// A play script is a small text file; anything bigger is not one.
constexpr std::uintmax_t kMaxPlayScriptBytes = 1 << 20;

std::optional<std::vector<PlayAction>> loadPlayScript(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  // Refuses directories, pipes and devices before anything is opened, as reading a pipe could
  // block. A missing file passes this test and the next and is reported by the failed read below.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = "play script " + file.string() + " is not a regular file";
    return std::nullopt;
  }
  if (std::filesystem::is_regular_file(status) &&
      std::filesystem::file_size(file, ec) > kMaxPlayScriptBytes) {
    error = "play script " + file.string() + " is larger than 1 MiB";
    return std::nullopt;
  }
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    error = "cannot read play script " + file.string();
    return std::nullopt;
  }
  auto parsed = parsePlayScript(*text, file.string());
  if (auto* e = std::get_if<PlayScriptError>(&parsed)) {
    error = e->message;
    return std::nullopt;
  }
  return std::get<std::vector<PlayAction>>(parsed);
}

std::string firstScene(const Options& opt) {
  if (opt.scene) return *opt.scene;
  if (opt.level) return scenes::kLevel;
  return scenes::kLogo;
}

// A bot run with no limit of its own ends when the bot's game is over, or at this
// many real seconds if it never is.
constexpr double kAutoplayGiveUp = 900;

// Where a bot that found no outcome stopped, for the one line that says so.
std::string whereStopped(eng::Engine& engine) {
  std::string where = "scene '" + engine.scene().name() + "'";
  if (engine.prefs().hasKey("Quest")) where += ", Quest " + std::to_string(engine.prefs().getInt("Quest"));
  return where;
}

// The level's success box, or its game-over panel or skip offer.
bool levelPanelUp(eng::Engine& engine) {
  // Any one of these buttons is enough. They are found by name, so a button renamed in its scene
  // would no longer end an --until-panel run.
  for (const char* name : {"hideSuccessStartNext", "Restart", "SkipNo"})
    if (eng::UiSystem::findButton(engine.scene(), name)) return true;
  return false;
}

// A panel counts as up once it has been on screen this long (unscaled seconds), so
// that whatever animates it in has settled.
constexpr double kPanelSettle = 1.0;

// upSince belongs to the caller and lasts between calls. It is cleared when the panel goes, so the
// time on screen must be unbroken: up at 10.0, gone at 10.5 and back at 11.0 settles at 12.0.
bool panelSettled(eng::Engine& engine, std::optional<double>& upSince) {
  if (!levelPanelUp(engine)) {
    upSince.reset();
    return false;
  }
  const double now = engine.time().unscaledTime();
  if (!upSince) upSince = now;
  // The small allowance covers rounding in a time summed from frame steps, which could otherwise
  // cost an extra frame.
  return now - *upSince + 1e-9 >= kPanelSettle;
}

// The order decides which limit counts. A settled panel ends the run first; --frames or --seconds
// then answers alone, so a bot that finishes early does not shorten such a run. With no limit and
// no bot this stays false, and the run lasts until something asks to quit.
bool limitReached(const Options& opt, eng::Engine& engine, long frames, const bot::Autoplay* bot,
                  std::optional<double>& panelSince, bool& gaveUp) {
  if (opt.untilPanel && panelSettled(engine, panelSince)) return true;
  if (opt.frames) return frames >= *opt.frames;
  if (opt.seconds) return engine.time().unscaledTime() + 1e-9 >= *opt.seconds;
  if (bot && bot->finished()) return true;
  if (bot && engine.time().unscaledTime() >= kAutoplayGiveUp) {
    const std::string line = "autoplay: no outcome after " + std::to_string(int(kAutoplayGiveUp)) +
                             " s; stopped in " + whereStopped(engine);
    engine.log().write(line);
    std::fprintf(stderr, "quillora: %s\n", line.c_str());
    gaveUp = true;
    return true;
  }
  return false;
}

}  // namespace

int run(const Options& opt) {
  std::vector<PlayAction> actions;
  // Read before the engine exists, so a bad script ends the run before a preference store is
  // opened or a window appears.
  if (opt.playFile) {
    std::string error;
    auto loaded = loadPlayScript(*opt.playFile, error);
    if (!loaded) return badInput(error);
    actions = std::move(*loaded);
  }

  eng::EngineConfig config;
  config.headless = opt.headless;
  // Without --seed, a headless run uses 0 and draws the same numbers each time, while a windowed
  // run gets a different seed.
  config.seed = opt.seed ? *opt.seed : (opt.headless ? 0 : std::random_device{}());
  config.prefsPath = opt.prefs ? *opt.prefs : eng::Prefs::defaultPath();
  config.prefsAlert = [](const std::string& line) { std::fprintf(stderr, "quillora: %s\n", line.c_str()); };
  config.logToStdout = opt.log;
  config.screenWidth = opt.width;
  config.screenHeight = opt.height;
  eng::Engine engine(config);
  if (!engine.prefs().unusable().empty()) return badInput(engine.prefs().unusable());
  // Analytics lives beside the store in use, so --prefs elsewhere takes it along (a
  // headless run without --prefs still writes none).
  if (!opt.headless || opt.prefs)
    engine.service<eng::Analytics>().setFilePath(engine.prefs().path().parent_path() / "analytics.jsonl");
  game::SaveNotice::install(engine);
  if (opt.longStrings) engine.service<game::UiStrings>().setMode(game::UiStrings::Mode::Long);
  if (opt.logSounds) engine.service<eng::Audio>().setLogPlays(true);

  registerSandboxScene(engine);
  scenes::registerGameScenes(engine);

  if (eng::AssetSearch where = eng::searchAssets(); !where.found) return badInput(where.missingMessage());
  if (std::string bad = scenes::checkContent(engine); !bad.empty()) return badInput(bad);
  std::string start = firstScene(opt);
  // Can be tested only after both registrations above, which supply the names that --scene may
  // use.
  if (!engine.scenes().has(start)) return badInput("unknown scene '" + start + "'");
  // Stored before the scene is loaded, so that the level scene finds the requested number as it
  // starts. This changes the store in use, not a copy for the run.
  if (opt.level) engine.prefs().setInt("Quest", *opt.level);
  engine.scenes().loadNow(start);
  // Declared after engine, as is the bot, so both are destroyed before the engine they were made
  // with.
  std::unique_ptr<ScriptedPlayer> player;
  if (!actions.empty()) player = std::make_unique<ScriptedPlayer>(engine, std::move(actions));
  std::unique_ptr<bot::Autoplay> autoplay;
  if (opt.autoplay != Autoplay::Off)
    autoplay = bot::makeAutoplay(engine, opt.autoplay == Autoplay::Win ? bot::Goal::Win : bot::Goal::Lose);
  if (autoplay) autoplay->holdAtPanels(opt.untilPanel);

  long frames = 0;
  std::optional<double> panelSince;
  int status = 0;
  bool gaveUp = false;
  bool ranWindowed = false;
  if (!opt.headless) {
    WindowOptions w;
    w.width = opt.width;
    w.height = opt.height;
    w.fullscreen = opt.fullscreen;
    w.screenshot = opt.screenshot;
    if (opt.fixedStep) w.fixedStep = opt.dt;
    w.drawEvery = opt.drawEvery;
    // The callback counts its own calls: the first compares 0 with --frames, the next 1. It refers
    // to locals of run, which stay alive for the whole call.
    status = runWindowed(
        engine, w, [&] { return !limitReached(opt, engine, frames++, autoplay.get(), panelSince, gaveUp); });
    // This status ends the run at once, without falling back to headless or printing the dumps.
    if (status == kNoWindowModule) return status;
    // Whether a window ran is judged by the engine's frame count, not by status. With no frame
    // done, the headless loop below takes over and drops the status of the failed attempt.
    ranWindowed = engine.time().frameCount() > 0;
    if (!ranWindowed) std::fprintf(stderr, "quillora: no window could be opened; running headless\n");
  }
  if (!ranWindowed) {
    status = 0;
    // The limit is tested before each frame, so --frames 3 runs frames at counts 0, 1 and 2 and
    // stops at 3. A quit asked for during a frame takes effect before the next one.
    while (!engine.quitRequested() &&
           !limitReached(opt, engine, frames, autoplay.get(), panelSince, gaveUp)) {
      engine.frame(opt.dt);
      ++frames;
    }
  }

  // The dumps show the scene as the last frame left it, in a fixed order: UI, layout, preferences.
  if (opt.dumpUi) {
    for (const std::string& line : eng::UiSystem::dump(engine.scene())) std::cout << line << '\n';
    std::cout.flush();
  }
  if (opt.dumpLayout) {
    for (const std::string& line : eng::LayoutDump::lines(engine.scene())) std::cout << line << '\n';
    std::cout.flush();
  }
  if (opt.dumpPrefs) std::cout << engine.prefs().toJson().dump(2) << std::endl;
  // A failure status from the window is kept; giving up only replaces a normal 0.
  if (gaveUp && status == 0) status = 1;
  return status;
}

}  // namespace app

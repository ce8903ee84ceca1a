#pragma once
// The command-line contract of the quillora executable. Parsing never exits: it
// returns the options or one error line for the caller to print (exit status 2).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum class Autoplay { Off, Win, Lose };

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> prefs;
  std::optional<std::string> scene;
  std::optional<int> level;
  std::optional<double> seconds;
  std::optional<long> frames;
  double dt = 1.0 / 60.0;
  std::optional<uint64_t> seed;
  std::optional<std::filesystem::path> playFile;
  Autoplay autoplay = Autoplay::Off;
  bool log = false;
  bool logSounds = false;
  bool dumpPrefs = false;
  bool dumpUi = false;
  bool dumpLayout = false;
  std::optional<std::filesystem::path> screenshot;
  // The window runs its frames on the --dt step as fast as they draw, not on real time.
  bool fixedStep = false;
  // With fixedStep: only every drawEvery-th frame is drawn (and the last).
  int drawEvery = 1;
  // The run ends once a level's success box or game-over panel is up.
  bool untilPanel = false;
  bool fullscreen = false;
  // Every UI table text lengthened and marked, to try a layout for a longer language.
  bool longStrings = false;
  int width = 1280;
  int height = 720;
  bool help = false;
};

struct ParseError {
  std::string message;
};

std::variant<Options, ParseError> parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace app

/*
 * Turns the argument list into Options or a single error. parseCommandLine walks the list with the
 * Parser's index i; parseOne looks the option up in a table, and value moves i on when the option
 * takes a value. The first error stops the walk, and conflicts between options are judged only
 * after it.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {

namespace {

// The whole text must be the number: "12" gives 12, while "12x", "", " 12" and a value too large
// for T give nullopt. from_chars ignores the locale, so the decimal sign is a point everywhere.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// parseCommandLine fills this as an aggregate from args alone, so args must stay the first member.
// It is a reference, and the caller's list has to outlive the parser.
struct Parser {
  const std::vector<std::string>& args;
  size_t i = 0;
  Options opt;
  std::optional<ParseError> error;

  // Keeps the first message; a later failure does not replace it.
  void fail(std::string msg) {
    if (!error) error = ParseError{std::move(msg)};
  }

  // An argument starting with "--" is taken for the next option, so "--prefs --log" reports a
  // missing value. A single dash passes, which lets "-5" through to be refused by the range check
  // instead.
  std::optional<std::string> value(const std::string& flag) {
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
      fail("option " + flag + " needs a value");
      return std::nullopt;
    }
    return args[++i];
  }

  template <class T>
  std::optional<T> number(const std::string& flag, T min, T max) {
    auto text = value(flag);
    if (!text) return std::nullopt;
    auto n = parseNumber<T>(*text);
    // The range test is written as a negation because NaN, which from_chars accepts as text, fails
    // both comparisons and so is refused.
    if (!n || !(*n >= min && *n <= max) || (std::is_floating_point_v<T> && !std::isfinite(double(*n)))) {
      fail("option " + flag + ": '" + *text + "' is not a number from " + std::to_string(min) + " to " +
           std::to_string(max));
      return std::nullopt;
    }
    return n;
  }

  void parseOne() {
    // Bound to the flag itself, so the handlers can still name it in a message after value has
    // moved i on.
    const std::string& a = args[i];
    using Handler = std::function<void()>;
    // Optional fields take the parsed result directly and are nullopt on failure; plain fields are
    // assigned only when there is a value and otherwise keep their default. The handlers refer to
    // this call's locals, so the table must not outlive it.
    const std::map<std::string, Handler> handlers = {
        {"--headless", [&] { opt.headless = true; }},
        {"--prefs",
         [&] {
           if (auto v = value(a)) opt.prefs = *v;
         }},
        {"--scene",
         [&] {
           if (auto v = value(a)) opt.scene = *v;
         }},
        {"--level", [&] { opt.level = number<int>(a, 0, 27); }},
        {"--seconds", [&] { opt.seconds = number<double>(a, 0.0, 1e7); }},
        {"--frames", [&] { opt.frames = number<long>(a, 1, 1000000000L); }},
        {"--dt",
         [&] {
           if (auto v = number<double>(a, 0.0001, 0.1)) opt.dt = *v;
         }},
        {"--seed", [&] { opt.seed = number<uint64_t>(a, 0, UINT64_MAX); }},
        {"--play",
         [&] {
           if (auto v = value(a)) opt.playFile = *v;
         }},
        {"--autoplay", [&] { autoplay(); }},
        {"--log", [&] { opt.log = true; }},
        {"--log-sounds", [&] { opt.log = opt.logSounds = true; }},
        {"--dump-prefs", [&] { opt.dumpPrefs = true; }},
        {"--dump-ui", [&] { opt.dumpUi = true; }},
        {"--dump-layout", [&] { opt.dumpLayout = true; }},
        {"--window", [&] { window(); }},
        {"--screenshot",
         [&] {
           if (auto v = value(a)) opt.screenshot = *v;
         }},
        {"--fixed-step", [&] { opt.fixedStep = true; }},
        {"--draw-every",
         [&] {
           if (auto v = number<int>(a, 1, 1000)) opt.drawEvery = *v;
         }},
        {"--until-panel", [&] { opt.untilPanel = true; }},
        {"--fullscreen", [&] { opt.fullscreen = true; }},
        {"--strings", [&] { strings(); }},
        {"--width",
         [&] {
           if (auto v = number<int>(a, 320, 16384)) opt.width = *v;
         }},
        {"--height",
         [&] {
           if (auto v = number<int>(a, 240, 16384)) opt.height = *v;
         }},
        {"--help", [&] { opt.help = true; }},
        {"-h", [&] { opt.help = true; }},
    };
    auto it = handlers.find(a);
    // Nothing positional is accepted, so a stray word ends up here as well.
    if (it == handlers.end()) {
      fail("unknown option '" + a + "' (see --help)");
      return;
    }
    it->second();
  }

  // WxH, each side within the limits of --width and --height.
  void window() {
    auto v = value("--window");
    if (!v) return;
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
    // which is no number. Without an 'x' neither side is parsed, since x + 1 would wrap round to
    // 0.
    const size_t x = v->find('x');
    auto w = x == std::string::npos ? std::nullopt : parseNumber<int>(v->substr(0, x));
    auto h = x == std::string::npos ? std::nullopt : parseNumber<int>(v->substr(x + 1));
    if (!w || !h || *w < 320 || *w > 16384 || *h < 240 || *h > 16384) {
      fail("option --window: '" + *v + "' is not WIDTHxHEIGHT (320x240 to 16384x16384)");
      return;
    }
    // Both sides are checked before either is stored. The fields are those of --width and
    // --height, so the later option wins: "--window 2560x1080 --width 800" gives 800x1080.
    opt.width = *w;
    opt.height = *h;
  }

  void strings() {
    auto v = value("--strings");
    if (!v) return;
    if (*v == "long")
      opt.longStrings = true;
    else if (*v != "shipped")
      fail("option --strings: '" + *v + "' is not long or shipped");
  }

  void autoplay() {
    auto v = value("--autoplay");
    if (!v) return;
    if (*v == "win")
      opt.autoplay = Autoplay::Win;
    else if (*v == "lose")
      opt.autoplay = Autoplay::Lose;
    else
      fail("option --autoplay: '" + *v + "' is not win or lose");
  }
};

}  // namespace

std::variant<Options, ParseError> parseCommandLine(const std::vector<std::string>& args) {
  Parser p{args};
  // The loop steps over the option and value over its argument: for "--seed 7 --log", i goes from
  // 0 to 1 inside parseOne, then to 2 here.
  for (p.i = 0; p.i < args.size() && !p.error; ++p.i) p.parseOne();
  if (p.error) return *p.error;
  // Checked after the walk so that the order of the options does not matter. The test is for
  // presence, not value, so --level 0 conflicts with --scene too.
  if (p.opt.scene && p.opt.level) return ParseError{"options --scene and --level cannot be combined"};
  if (p.opt.seconds && p.opt.frames) return ParseError{"options --seconds and --frames cannot be combined"};
  return p.opt;
}

// Repeats by hand the limits in parseOne and the defaults in Options, such as 0..27 and 1280x720;
// a change there needs the same change here.
std::string usage() {
  return R"(Usage: quillora [options]
  --headless            no window and no audio device; the same frames run
  --prefs PATH          preference file (default: $XDG_DATA_HOME/quillora/prefs.json)
  --scene NAME          start in scene NAME instead of the logo
  --level N             store "Quest" = N (0..27) and start in the level scene
  --seconds S           stop after S seconds of game-loop time
  --frames N            stop after N frames
  --dt SECONDS          real time per headless frame (default 1/60)
  --seed N              seed of the random draws
  --play FILE           scripted player actions, one per line: @<seconds> <action> <args>
  --autoplay win|lose   a bot plays whatever is up, to success or to failure
  --log                 print the engine log to standard output
  --log-sounds          as --log, with a line per sound played (clip, volume, source)
  --dump-prefs          print the preference store as JSON at the end
  --dump-ui             print the visible UI texts and buttons at the end
  --dump-layout         print every visible element with its rect at the end (see README)
  --screenshot PATH     (windowed) save a PNG of the last frame
  --fixed-step          (windowed) frames advance by the --dt step as fast as they draw
  --draw-every N        (windowed, with --fixed-step) draw every Nth frame and the last
  --until-panel         end the run when a level's success box or game-over panel is up
  --fullscreen          (windowed) start full screen
  --window WxH          screen size, e.g. 2560x1080 (default 1280x720); headless too
  --width W, --height H the same, one side at a time
  --strings long        every UI text 40 % longer and marked [..], to try the layout
Exit status: 0 normal end, 2 bad arguments or input files, 1 internal error or a bot
that found no outcome before its safety stop.
)";
}

}  // namespace app

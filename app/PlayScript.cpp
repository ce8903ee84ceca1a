/*
 * Turns the text of a play script into a list of actions in time order, or into one error naming
 * the file and line. parsePlayScript trims and splits each line, reads the time from the first
 * word and hands the rest to parseAction in a LineParser. parseAction chooses by the second word,
 * checks the arguments and fills the PlayAction, or leaves the reason in the parser's error.
 */
#include "app/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/KeyNames.h"

namespace app {

namespace {

// from_chars also reads "inf" and "nan", which are refused here: a NaN time would slip past the
// test for negative times and upset the sort.
std::optional<double> toNumber(const std::string& s) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The one definition of a space, shared by the trim and the word splitter so that
// they agree on every line (a vertical tab or form feed included).
constexpr const char* kSpaces = " \t\r\n\v\f";

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(kSpaces);
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(kSpaces);
  return s.substr(b, e - b + 1);
}

// A run of spaces counts as one gap, so there are no empty words: "tap  5" gives "tap" and "5".
std::vector<std::string> splitWords(const std::string& s) {
  std::vector<std::string> words;
  for (size_t b = s.find_first_not_of(kSpaces); b != std::string::npos; b = s.find_first_not_of(kSpaces, b)) {
    size_t e = s.find_first_of(kSpaces, b);
    words.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
    b = e;
    if (b == std::string::npos) break;
  }
  return words;
}

// words[0] is the time and words[1] the action. error holds only the reason; parsePlayScript puts
// the file and line in front of it.
struct LineParser {
  std::vector<std::string> words;
  std::string rest;  // everything after the action word
  std::string error;

  // The count must match exactly, so a surplus word is an error: for tap, from 2 and count 2 mean
  // four words in the line. Values are appended to out, which callers pass in empty.
  bool numbers(size_t from, size_t count, std::vector<double>& out) {
    if (words.size() != from + count) {
      error = "expected " + std::to_string(count) + " value(s) after '" + words[1] + "'";
      return false;
    }
    for (size_t k = from; k < from + count; ++k) {
      auto v = toNumber(words[k]);
      if (!v) {
        error = "'" + words[k] + "' is not a number";
        return false;
      }
      out.push_back(*v);
    }
    return true;
  }
};

// Needs at least two words in lp, which the caller has checked. On false, a may be partly filled
// and must be dropped.
bool parseAction(LineParser& lp, PlayAction& a) {
  const std::string& verb = lp.words[1];
  std::vector<double> n;
  using K = PlayAction::Kind;
  if (verb == "click" || verb == "tap-object") {
    a.kind = verb == "click" ? K::Click : K::TapObject;
    if (lp.rest.empty()) {
      lp.error = "'" + verb + "' needs an object name";
      return false;
    }
    // The name is the rest of the line, not one word, so "click Start Game" looks for "Start
    // Game", inner spaces kept.
    a.name = lp.rest;
    return true;
  }
  if (verb == "tap") {
    a.kind = K::Tap;
    if (!lp.numbers(2, 2, n)) return false;
    a.x = float(n[0]);
    a.y = float(n[1]);
    return true;
  }
  if (verb == "key") {
    a.kind = K::Key;
    if (lp.words.size() != 4) {
      lp.error = "expected 'key <key> down|up|tap'";
      return false;
    }
    a.name = lp.words[2];
    // Checked while parsing, so a misspelt key is reported before the run begins.
    if (!eng::KeyNames::isKnown(a.name)) {
      lp.error = "unknown key '" + a.name + "'";
      return false;
    }
    const std::string& m = lp.words[3];
    if (m == "down")
      a.keyMode = PlayAction::KeyMode::Down;
    else if (m == "up")
      a.keyMode = PlayAction::KeyMode::Up;
    else if (m == "tap")
      a.keyMode = PlayAction::KeyMode::Tap;
    else {
      lp.error = "key mode '" + m + "' is not down, up or tap";
      return false;
    }
    return true;
  }
  if (verb == "hold") {
    a.kind = K::Hold;
    if (lp.words.size() != 4) {
      lp.error = "expected 'hold <virtual button> <seconds>'";
      return false;
    }
    a.name = lp.words[2];
    auto s = toNumber(lp.words[3]);
    if (!s || *s < 0) {
      lp.error = "'" + lp.words[3] + "' is not a duration";
      return false;
    }
    a.seconds = *s;
    return true;
  }
  if (verb == "joystick") {
    a.kind = K::Joystick;
    if (lp.words.size() != 6) {
      lp.error = "expected 'joystick <name> <x> <y> <seconds>'";
      return false;
    }
    a.name = lp.words[2];
    // With the name taken out, the numbers stand at index 2 as for tap: "@1 joystick Move 0.5 -1
    // 2" shrinks from six words to five, the 2 + 3 that numbers expects. verb refers to words[1],
    // before the erased word, and stays valid.
    lp.words.erase(lp.words.begin() + 2);
    if (!lp.numbers(2, 3, n)) return false;
    // Each axis is limited by itself, so a full diagonal of 1 and 1 is allowed.
    if (std::fabs(n[0]) > 1 || std::fabs(n[1]) > 1 || n[2] < 0) {
      lp.error = "joystick values must be within -1..1 and the duration not negative";
      return false;
    }
    a.x = float(n[0]);
    a.y = float(n[1]);
    a.seconds = n[2];
    return true;
  }
  if (verb == "ad") {
    a.kind = K::Ad;
    if (lp.words.size() != 3 ||
        (lp.words[2] != "Finished" && lp.words[2] != "Skipped" && lp.words[2] != "Failed")) {
      lp.error = "expected 'ad Finished|Skipped|Failed'";
      return false;
    }
    a.name = lp.words[2];
    return true;
  }
  lp.error = "unknown action '" + verb + "'";
  return false;
}

}  // namespace

std::variant<std::vector<PlayAction>, PlayScriptError> parsePlayScript(const std::string& text,
                                                                       const std::string& fileName) {
  std::vector<PlayAction> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counts skipped lines too, so the number in a message matches the one in an editor.
    ++lineNo;
    std::string line = trim(raw);
    // A '#' is a comment only at the start; in "click A # note" it belongs to the name.
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& what) {
      return PlayScriptError{fileName + ":" + std::to_string(lineNo) + ": " + what};
    };
    LineParser lp;
    lp.words = splitWords(line);
    if (lp.words[0].size() < 2 || lp.words[0][0] != '@') return fail("line must start with @<seconds>");
    auto at = toNumber(lp.words[0].substr(1));
    if (!at || *at < 0) return fail("'" + lp.words[0] + "' is not a time in seconds");
    if (lp.words.size() < 2) return fail("missing action after the time");
    // The search starts behind the time, because the action's text may also occur inside it, as
    // the "1" in "@1 1" does.
    size_t verbPos = line.find(lp.words[1], lp.words[0].size());
    lp.rest = trim(line.substr(verbPos + lp.words[1].size()));
    PlayAction a;
    a.at = *at;
    a.line = lineNo;
    if (!parseAction(lp, a)) return fail(lp.error);
    out.push_back(a);
  }
  // Lines may be written in any order. The sort is stable so that actions with the same time keep
  // their order in the file, such as a key down before its up.
  std::stable_sort(out.begin(), out.end(),
                   [](const PlayAction& a, const PlayAction& b) { return a.at < b.at; });
  return out;
}

}  // namespace app

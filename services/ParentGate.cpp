/*
 * Writes numbers as English words, reads such words back, and edits the digits typed in answer.
 * Both directions use the same two word tables, so a changed spelling stays readable by
 * fromWords().
 */
#include "services/ParentGate.h"

#include <array>
#include <sstream>

#include "engine/core/Random.h"

namespace game {

namespace {

// The index is the value, so the order must not change.
constexpr std::array<const char*, 20> kSmall{"zero",    "one",     "two",       "three",    "four",
                                             "five",    "six",     "seven",     "eight",    "nine",
                                             "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                             "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two entries stay empty because numbers below 20 come from
// kSmall.
constexpr std::array<const char*, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};

// Needs 0 to 99: 42 gives "forty-two", 40 just "forty".
std::string underHundred(int n) {
  if (n < 20) return kSmall[size_t(n)];
  std::string s = kTens[size_t(n / 10)];
  if (n % 10) s += std::string("-") + kSmall[size_t(n % 10)];
  return s;
}

std::optional<int> wordValue(const std::string& w) {
  for (size_t i = 0; i < kSmall.size(); ++i)
    if (w == kSmall[i]) return int(i);
  for (size_t i = 2; i < kTens.size(); ++i)
    if (w == kTens[i]) return int(i) * 10;
  return std::nullopt;
}

}  // namespace

int ParentGate::draw(eng::Random& random) { return random.range(kLowest, kHighest + 1); }

// 7012 splits into 7, 0 and 12, and the zero hundreds are left out. Numbers outside 0 to kHighest
// come back as digits.
std::string ParentGate::inWords(int number) {
  if (number < 0 || number > kHighest) return std::to_string(number);
  if (number < 100) return underHundred(number);
  std::string s;
  const int thousands = number / 1000, hundreds = number / 100 % 10, rest = number % 100;
  if (thousands) s = std::string(kSmall[size_t(thousands)]) + " thousand";
  if (hundreds) s += (s.empty() ? "" : " ") + std::string(kSmall[size_t(hundreds)]) + " hundred";
  if (rest) s += " and " + underHundred(rest);
  return s;
}

std::optional<int> ParentGate::fromWords(const std::string& text) {
  std::string spaced;
  // Splitting at hyphens lets "thirty-four" be read as 30 and 4.
  for (char c : text) spaced += (c == '-' || c == ',' || c == '.' || c == '"') ? ' ' : c;
  std::istringstream in(spaced);
  std::string w;
  // `group` collects the part below the next "thousand". For "one thousand two hundred and
  // thirty-four", total becomes 1000, then group runs 2, 200, 230, 234, giving 1234. Words before
  // the first number word are skipped.
  int total = 0, group = 0;
  bool any = false;
  while (in >> w) {
    if (auto v = wordValue(w)) {
      group += *v;
      any = true;
    } else if (w == "hundred" && any) {
      group *= 100;
    } else if (w == "thousand" && any) {
      total += group * 1000;
      group = 0;
    } else if (w != "and" && any) {
      break;  // the number's words have ended
    }
  }
  if (!any) return std::nullopt;
  return total + group;
}

void ParentGate::press(int digit) {
  if (digit < 0 || digit > 9 || full()) return;
  entry_ += char('0' + digit);
}

void ParentGate::erase() {
  if (!entry_.empty()) entry_.pop_back();
}

}  // namespace game

/*
 * Keeps one sorted table of key names, built on first use, and answers lookups by lowercasing the
 * query and binary searching the table.
 */
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

std::vector<std::string> buildNames() {
  std::vector<std::string> names = {
      "escape", "space",  "return",    "tab",   "backspace", "delete",      "insert",       "home",
      "end",    "pageup", "pagedown",  "left",  "right",     "up",          "down",         "lshift",
      "rshift", "lctrl",  "rctrl",     "lalt",  "ralt",      "minus",       "equals",       "comma",
      "period", "slash",  "semicolon", "quote", "backquote", "leftbracket", "rightbracket", "backslash"};
  for (char c = 'a'; c <= 'z'; ++c) names.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
  // Appending (rather than "f" + to_string) keeps GCC 12's -O3 -Wrestrict false alarm away.
  for (int f = 1; f <= 12; ++f) names.push_back(std::string("f").append(std::to_string(f)));
  // isKnown uses a binary search, which needs this ascending string order; in an unsorted table it
  // could miss names that are present.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

const std::vector<std::string>& KeyNames::all() {
  // Built once, never changed.
  static const std::vector<std::string> names = buildNames();
  return names;
}

std::string KeyNames::normalize(std::string_view name) {
  std::string out(name);
  // tolower is undefined for negative values other than EOF, so where char is signed, a byte above
  // 0x7F must pass through unsigned char first.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool KeyNames::isKnown(std::string_view name) {
  const auto& names = all();
  return std::binary_search(names.begin(), names.end(), normalize(name));
}

}  // namespace eng

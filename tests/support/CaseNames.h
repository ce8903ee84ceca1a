#pragma once
// Readable, stable names for parameterised test cases: gtest takes only letters,
// digits and '_' in a name, so a case's own words are folded into that form
// ("top-right 16:9" -> "top_right_16_9"). Used as the name generator of a case table:
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ValuesIn(kCases), qtest::ByName{});

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace qtest {

inline std::string caseName(std::string_view words) {
  std::string out;
  bool gap = false;
  for (char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !out.empty()) out += '_';
      out += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return out.empty() ? "empty" : out;
}

// For case rows with a `name` field.
struct ByName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return caseName(info.param.name);
  }
};

// For case rows that print themselves (an operator<< beside the row type), named by
// what they print.
struct ByPrinted {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    std::ostringstream os;
    os << info.param;
    return caseName(os.str());
  }
};

// For case tables whose value is itself a text (a URL, a bad input line); the index
// keeps apart texts that differ only in punctuation.
struct ByText {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return std::to_string(info.index) + "_" + caseName(std::string_view(info.param));
  }
};

}  // namespace qtest

// The lean reader must read every text exactly as nlohmann's parser does: the same
// tree, the same number types, the same texts refused.
#include "engine/json/JsonText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;

// Number types at every node: 1, 1u and 1.0 compare equal as values.
void expectSameTypes(const json& ours, const json& theirs, const std::string& text) {
  // ASSERT_EQ leaves the current call alone, so a mismatch deep in the tree stops that branch
  // while the calls above it go on with the next child.
  ASSERT_EQ(ours.type(), theirs.type()) << text;
  if (ours.is_object())
    for (auto it = theirs.begin(); it != theirs.end(); ++it) expectSameTypes(ours.at(it.key()), *it, text);
  if (ours.is_array())
    for (size_t i = 0; i < theirs.size(); ++i) expectSameTypes(ours[i], theirs[i], text);
}

// Same verdict, same tree.
void expectSame(const std::string& text) {
  const json ours = eng::JsonText::parse(text);
  // Without a callback and with exceptions off, a refused text comes back as a discarded value,
  // which makes the two verdicts comparable.
  const json theirs = json::parse(text, nullptr, false);
  ASSERT_EQ(ours.is_discarded(), theirs.is_discarded()) << text;
  if (theirs.is_discarded()) return;
  EXPECT_EQ(ours.dump(), theirs.dump()) << text;
  // The dumps can agree while the types differ, since a signed 7 and an unsigned 7 print the same.
  // The walk catches that.
  expectSameTypes(ours, theirs, text);
}

TEST(JsonText, ReadsValidTextsAsNlohmannDoes) {
  // The long integers sit on the 64-bit edges: 18446744073709551615 is the largest unsigned value
  // and -9223372036854775808 the smallest signed one, so one step past either no longer fits an
  // integer type.
  const char* texts[] = {
      "{}",
      "[]",
      " \t\r\n{ } ",
      "null",
      "true",
      "false",
      "0",
      "-0",
      "7",
      "-7",
      "0.5",
      "-0.0",
      "1e3",
      "1E-3",
      "2.5e+2",
      "123456789012345678",
      "-12345678901234567",
      "1234567890123456789",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "1e400",
      "1e-400",
      "0.1",
      "3.141592653589793",
      "\"\"",
      "\"plain\"",
      R"("esc \" \\ \/ \b \f \n \r \t")",
      R"("\u00e9 and \ud83d\ude00")",
      "\"caf\xc3\xa9\"",
      R"({"a":1,"a":[2]})",
      R"({"b":{"c":[1,2,{"d":null}]},"a":true})",
      R"([1,[2,[3,[4]]]])",
      R"({"pos": [0, -1.5, 2e1], "name": "Desk", "n": 3})",
  };
  for (const char* t : texts) expectSame(t);
}

TEST(JsonText, RefusesWhatNlohmannRefuses) {
  // expectSame asks for an equal verdict, not for a refusal, so a text here passes whenever both
  // parsers agree on it.
  const char* texts[] = {
      "",
      " ",
      "{",
      "}",
      "[",
      "[1,]",
      "[,1]",
      "{\"a\":1,}",
      "{\"a\" 1}",
      "{a:1}",
      "{\"a\":}",
      "01",
      "-",
      "1.",
      ".5",
      "1e",
      "1e+",
      "+1",
      "tru",
      "nul",
      "falsey",
      "[1] [2]",
      "\"open",
      "\"tab\there\"",
      "\"bad \\x escape\"",
      "\"\\u12\"",
      "\"\xff\"",
      "// note\n{}",
      "[1 2]",
      "{\"a\":1 \"b\":2}",
      "NaN",
      "Infinity",
      "\xef\xbb\xbf{}",
  };
  for (const char* t : texts) expectSame(t);
}

TEST(JsonText, ReadsDeepNestingAsNlohmannDoes) {
  for (int depth : {255, 256, 257, 1000}) {
    expectSame(std::string(size_t(depth), '[') + std::string(size_t(depth), ']'));
    // One closing bracket short, so at the same depths an unfinished text is compared as well.
    expectSame(std::string(size_t(depth), '[') + std::string(size_t(depth) - 1, ']'));
  }
}

TEST(JsonText, ReadsEveryContentTableAsNlohmannDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUILLORA_DATA_DIR)) {
    if (entry.path().extension() != ".json") continue;
    // Binary mode keeps line endings as stored, so the parsers see the file's real bytes.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    SCOPED_TRACE(entry.path().string());
    expectSame(text.str());
    // Cut short anywhere, still the same verdict.
    const std::string whole = text.str();
    // Prefixes of 0, 97, 194 and so on bytes end inside strings, numbers and nesting alike.
    for (size_t cut = 0; cut < whole.size(); cut += 97) expectSame(whole.substr(0, cut));
    ++files;
  }
  // A folder without tables would otherwise pass with nothing compared.
  EXPECT_GT(files, 0);
}

}  // namespace

// The skin file: parsing, its errors, the shipped file, and the contrast arithmetic.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/ImageFiles.h"
#include "engine/ui/Skin.h"

namespace {

TEST(Skin, ParsesPaletteStylesIconsAndFonts) {
  std::string error;
  auto skin = eng::Skin::parse(R"({
    "fonts": {"regular": "fonts/A.ttf", "fallback": "/x/B.ttf"},
    "palette": {"ink": "#000000", "sun": "#FFCC0080"},
    "buttons": {"primary": {"face": "sun", "text": "ink", "shadowOffset": [0, 4], "fontSize": 30}},
    "panels": {"card": {"face": "#FFFFFF", "text": "ink"}},
    "icons": {"coin": "iconCoin"}})",
                               "test", error);
  ASSERT_TRUE(skin) << error;
  // CC is 204 / 255 = 0.8, and the fourth pair, 80, is the alpha 128 / 255.
  EXPECT_EQ(skin->color("sun"), (eng::Color{1, 0.8f, 0, 128.0f / 255}));
  EXPECT_EQ(skin->button("primary").text, eng::Color::black());
  EXPECT_EQ(skin->button("primary").fontSize, 30);
  EXPECT_EQ(skin->button("primary").shadowOffset, (eng::Vec2{0, 4}));
  // An unknown button style falls back to primary rather than failing, whereas an unknown icon
  // name comes back unchanged.
  EXPECT_EQ(skin->button("no such style").face, skin->button("primary").face);
  EXPECT_EQ(skin->panel("card").face, eng::Color::white());
  EXPECT_EQ(skin->icon("coin"), "iconCoin");
  EXPECT_EQ(skin->icon("unknown"), "unknown");
  EXPECT_EQ(skin->regularFont(), "fonts/A.ttf");
  EXPECT_EQ(skin->fontFile("/nowhere"), std::filesystem::path("/x/B.ttf"));
}

// A broken skin and what its error message must contain. Matching a part leaves the rest of the
// wording free to change. name also becomes the test's name, so it must be unique and free of
// spaces and punctuation.
struct BadSkin {
  const char* name;
  const char* text;
  const char* error;  // part of the expected message
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the case's name instead
// of the struct's raw bytes.
void PrintTo(const BadSkin& b, std::ostream* os) { *os << b.name; }

class SkinErrors : public testing::TestWithParam<BadSkin> {};

TEST_P(SkinErrors, NameTheFileAndTheFault) {
  std::string error;
  EXPECT_FALSE(eng::Skin::parse(GetParam().text, "skin.json", error));
  // parse receives text and not a path, so the label passed beside it is what lets the message
  // name the file.
  EXPECT_NE(error.find("skin.json"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinErrors,
    testing::Values(BadSkin{"NotJson", "{oops", "not a JSON object"},
                    BadSkin{"BadHex", R"({"palette": {"ink": "#12"}})", "\"ink\""},
                    BadSkin{"UnknownColour", R"({"buttons": {"b": {"face": "nope"}}})",
                            "unknown colour \"nope\""},
                    BadSkin{"BadOffset", R"({"panels": {"p": {"shadowOffset": 3}}})", "shadowOffset"},
                    BadSkin{"IconNotText", R"({"icons": {"coin": 1}})", "icon \"coin\""}),
    [](const testing::TestParamInfo<BadSkin>& i) { return std::string(i.param.name); });

TEST(Skin, ShippedFileLoadsAndItsFontAndIconsExist) {
  std::string error;
  auto skin = eng::Skin::load(eng::assetsRoot() / eng::Skin::kFile, error);
  ASSERT_TRUE(skin) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(eng::assetsRoot() / skin->regularFont()))
      << skin->regularFont();
  EXPECT_TRUE(std::filesystem::is_regular_file(eng::assetsRoot() / skin->boldFont())) << skin->boldFont();
  // Icons and style sprites go through the image resolver, so a skin entry with no image behind it
  // fails here and the message gives that entry's name.
  for (const auto& [name, sprite] : skin->icons())
    EXPECT_TRUE(eng::ImageFiles::resolve(eng::assetsRoot(), eng::ImageKind::Sprite, sprite)) << name;
  for (const auto& [name, style] : skin->buttons())
    EXPECT_TRUE(eng::ImageFiles::resolve(eng::assetsRoot(), eng::ImageKind::Sprite, style.sprite)) << name;
  for (const auto& [name, style] : skin->panels())
    EXPECT_TRUE(eng::ImageFiles::resolve(eng::assetsRoot(), eng::ImageKind::Sprite, style.sprite)) << name;
}

TEST(Skin, ShippedButtonsAndPanelsKeepTheirTextReadable) {
  std::string error;
  auto skin = eng::Skin::load(eng::assetsRoot() / eng::Skin::kFile, error);
  ASSERT_TRUE(skin) << error;
  // 4.5 is the WCAG AA minimum for normal-size text. It is checked for each style, so a change to
  // one shared palette colour can fail several styles at once.
  for (const auto& [name, s] : skin->buttons())
    EXPECT_GE(eng::contrastRatio(s.text, s.face), 4.5f) << "button style " << name;
  for (const auto& [name, s] : skin->panels())
    EXPECT_GE(eng::contrastRatio(s.text, s.face), 4.5f) << "panel style " << name;
}

TEST(Contrast, MatchesTheKnownRatios) {
  // The WCAG ratio is (lighter + 0.05) / (darker + 0.05): black on white gives 1.05 / 0.05 = 21,
  // and equal colours give 1.
  EXPECT_NEAR(eng::contrastRatio(eng::Color::black(), eng::Color::white()), 21.0f, 0.01f);
  EXPECT_NEAR(eng::contrastRatio(eng::Color::white(), eng::Color::white()), 1.0f, 0.001f);
  // #767676 on white is the classic just-passing grey (4.54).
  EXPECT_NEAR(eng::contrastRatio(*eng::Skin::parseHex("#767676"), eng::Color::white()), 4.54f, 0.02f);
  // Half-opaque black over opaque white: each channel is 0 * 0.5 + 1 * 0.5 = 0.5, and alpha is 0.5
  // + 1 * 0.5 = 1.
  eng::Color half = eng::blendOver({0, 0, 0, 0.5f}, eng::Color::white());
  EXPECT_NEAR(half.r, 0.5f, 1e-6f);
  EXPECT_NEAR(half.a, 1.0f, 1e-6f);
}

}  // namespace

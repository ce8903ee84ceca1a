// Text laid out in a rect: breaks only between words, shrinks a word that cannot fit.
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace {

// Every character is half the pixel size wide; a line is the pixel size tall.
float measure(const std::string& s, int px) { return float(s.size()) * float(px) * 0.5f; }
float lineHeight(int px) { return float(px); }

TEST(TextLayout, WrapsAtSpacesAndKeepsNewlines) {
  auto lines = eng::TextLayout::wrap("one two three\nfour", 70, 20, measure);  // 7 chars a line
  EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "four"}));
}

TEST(TextLayout, NeverBreaksInsideAWordButShrinksItToFit) {
  // "Facebook" is 8 chars: 80 px at size 20, wider than the 70 px rect.
  eng::TextFit fit = eng::TextLayout::fit("Facebook", 20, 70, 0, measure, lineHeight);
  EXPECT_EQ(fit.lines, (std::vector<std::string>{"Facebook"}));
  EXPECT_EQ(fit.pixelSize, 17);  // 8 * 17 / 2 = 68 <= 70
  EXPECT_TRUE(fit.fits);
}

TEST(TextLayout, ShrinksWhenTheLinesAreTallerThanTheRect) {
  eng::TextFit fit = eng::TextLayout::fit("a b c d", 20, 20, 50, measure, lineHeight);
  // At 20 px each letter takes a line (4 lines, 80 px); smaller sizes pair them up.
  EXPECT_TRUE(fit.fits);
  EXPECT_LE(float(fit.lines.size()) * float(fit.pixelSize), 50.0f);
  EXPECT_LT(fit.pixelSize, 20);
}

TEST(TextLayout, StopsAtTheFloorAndSaysItDoesNotFit) {
  eng::TextFit fit = eng::TextLayout::fit("Supercalifragilistic", 20, 20, 0, measure, lineHeight);
  EXPECT_EQ(fit.pixelSize, 8);  // 40 % of 20
  EXPECT_FALSE(fit.fits);
  EXPECT_EQ(fit.joined(), "Supercalifragilistic");
}

TEST(TextLayout, FitsAtOnceWhenThereIsRoom) {
  eng::TextFit fit = eng::TextLayout::fit("Play", 30, 300, 100, measure, lineHeight);
  EXPECT_EQ(fit.pixelSize, 30);
  EXPECT_EQ(fit.joined(), "Play");
}

}  // namespace

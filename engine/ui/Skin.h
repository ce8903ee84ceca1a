#pragma once
// The one place the UI's look is defined: fonts, a palette of named colours, button
// styles, the panel style and the icon sprite names, read from a JSON file
// (assets/data/skin.json). Scene builders ask it for colours and styles by name and
// the window's renderer for its font, so changing the file re-skins the whole game.
//
// As an engine service it loads <assets root>/data/skin.json on first use; a missing
// or malformed file is one log line naming the file and what is wrong, and the
// built-in look (the same values as the shipped file) is used instead.
//
// File format:
//   { "fonts":   { "regular": "fonts/X.ttf", "bold": "fonts/Y.ttf",
//                  "fallback": "/usr/share/fonts/...ttf" },
//     "palette": { "<name>": "#rrggbb" or "#rrggbbaa", ... },
//     "buttons": { "<style>": { "sprite", "face", "text", "shadow", "borderSize",
//                               "shadowOffset", "fontSize" } },
//     "panels":  { "<style>": { "sprite", "face", "text", "borderSize", "shadow",
//                               "shadowOffset" } },
//     "icons":   { "<name>": "<sprite name>", ... },
//     "slices":  { "<sprite name>": <border in sprite pixels>, ... },
//     "spriteFaces": { "<sprite name>": colour } }
// Slices are the sprites' nine-slice borders. spriteFaces name the colour a sprite
// that carries its own colours shows under a text (for contrast checks); a sprite not
// listed is white where a text sits, so the image's colour is what shows.
// Colours in styles are palette names or "#..." literals.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {

class Engine;

struct ButtonStyle {
  std::string sprite = "button";
  Color face{1.0f, 0.78f, 0.24f, 1};
  Color text{0.16f, 0.1f, 0.02f, 1};
  Color shadow{0, 0, 0, 0.35f};
  float borderSize = 18;    // reference units those border pixels cover
  Vec2 shadowOffset{0, 6};  // reference units; a press moves the face this far down
  int fontSize = 28;
};

struct PanelStyle {
  std::string sprite = "panel";
  Color face{0.15f, 0.2f, 0.42f, 1};
  Color text{1, 1, 1, 1};
  Color shadow{0, 0, 0, 0.35f};
  float borderSize = 20;
  Vec2 shadowOffset{0, 8};
};

class Skin {
 public:
  static constexpr const char* kFile = "data/skin.json";

  // The built-in look.
  Skin();
  // Loads <assets root>/data/skin.json, logging and falling back on the built-in look.
  explicit Skin(Engine& engine);

  // Parses a skin file; on failure `error` names the file and the fault.
  static std::optional<Skin> load(const std::filesystem::path& file, std::string& error);
  // Parses skin text; `where` names its source in errors.
  static std::optional<Skin> parse(const std::string& text, const std::string& where, std::string& error);

  // A palette colour; an unknown name answers magenta (easy to spot on screen).
  Color color(const std::string& name) const;
  bool hasColor(const std::string& name) const { return palette_.count(name) > 0; }
  const ButtonStyle& button(const std::string& style) const;
  const PanelStyle& panel(const std::string& style) const;
  // The sprite of an icon; an unknown icon answers its own name.
  std::string icon(const std::string& name) const;
  const std::map<std::string, std::string>& icons() const { return icons_; }
  const std::map<std::string, ButtonStyle>& buttons() const { return buttons_; }
  const std::map<std::string, PanelStyle>& panels() const { return panels_; }
  // A sprite's nine-slice border in its pixels; 0 when it has none.
  float sliceBorder(const std::string& sprite) const;
  // The colour a sprite shows under a text, tinted by `tint` (see spriteFaces).
  Color spriteFace(const std::string& sprite, Color tint) const;

  // Font files as written in the skin (relative paths are under the assets root).
  const std::string& regularFont() const { return regularFont_; }
  const std::string& boldFont() const { return boldFont_; }
  const std::string& fallbackFont() const { return fallbackFont_; }
  // The first font file that exists: the regular font under `root`, else the fallback.
  std::filesystem::path fontFile(const std::filesystem::path& root, bool bold = false) const;

  // "#rrggbb" / "#rrggbbaa" to a colour; nothing for any other text.
  static std::optional<Color> parseHex(const std::string& text);

 private:
  std::map<std::string, Color> palette_;
  std::map<std::string, ButtonStyle> buttons_;
  std::map<std::string, PanelStyle> panels_;
  std::map<std::string, std::string> icons_;
  std::map<std::string, float> slices_;
  std::map<std::string, Color> spriteFaces_;
  std::string regularFont_ = "fonts/Andika-Regular.ttf";
  std::string boldFont_ = "fonts/Andika-Bold.ttf";
  std::string fallbackFont_ = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// WCAG 2 relative luminance of a colour's RGB (alpha ignored) and the contrast ratio
// of two colours, 1 (same) to 21 (black on white).
float relativeLuminance(Color c);
float contrastRatio(Color a, Color b);
// `top` drawn over `below` with top's alpha, as the UI pass blends them.
Color blendOver(Color top, Color below);

}  // namespace eng

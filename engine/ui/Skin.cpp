/*
 * Builds the UI's look from JSON laid over built-in defaults, then answers lookups by name. The
 * engine constructor calls load, which reads the file and hands its text to parse. Parsing fills a
 * separate Skin and returns it only when every section is valid, so a bad file leaves the defaults
 * whole. Lookups have fallbacks and do not throw for an unknown name. The functions at the end
 * compute contrast and blending for colours.
 */
#include "engine/ui/Skin.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

namespace eng {

namespace {

using nlohmann::json;

constexpr Color kUnknown{1, 0, 1, 1};

// A style colour: a palette name or a hex literal.
Color styleColor(const json& j, const char* key, Color fallback, const std::map<std::string, Color>& palette,
                 const std::string& where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_string()) throw std::runtime_error(where + ": \"" + key + "\" is not a text");
  std::string v = j[key].get<std::string>();
  // Hex is tried first, so a palette entry whose name is itself a valid hex literal cannot be
  // reached from a style.
  if (auto c = Skin::parseHex(v)) return *c;
  auto it = palette.find(v);
  if (it == palette.end()) throw std::runtime_error(where + ": unknown colour \"" + v + "\"");
  return it->second;
}

float number(const json& j, const char* key, float fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw std::runtime_error(where + ": \"" + key + "\" is not a number");
  return j[key].get<float>();
}

Vec2 offset(const json& j, const char* key, Vec2 fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::runtime_error(where + ": \"" + key + "\" is not [x, y]");
  return {v[0].get<float>(), v[1].get<float>()};
}

std::string text(const json& j, const char* key, const std::string& fallback, const std::string& where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_string()) throw std::runtime_error(where + ": \"" + key + "\" is not a text");
  return j[key].get<std::string>();
}

const json& section(const json& root, const char* key, const std::string& where) {
  // Static because a reference to it is returned; a missing section then reads as one with no
  // entries, while a section of the wrong type is an error.
  static const json empty = json::object();
  if (!root.contains(key)) return empty;
  if (!root[key].is_object()) throw std::runtime_error(where + ": \"" + key + "\" is not an object");
  return root[key];
}

// Undoes the sRGB curve, a straight line near black and a power above it, so that luminance is
// summed in linear light.
float channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

}  // namespace

// These entries are also the base that parse starts from, so a file that leaves out "primary" or
// "dialog" still has them.
Skin::Skin() {
  palette_ = {{"ink", {0.1f, 0.12f, 0.22f, 1}}, {"white", Color::white()}};
  buttons_["primary"] = ButtonStyle{};
  panels_["dialog"] = PanelStyle{};
  slices_ = {{"button", 24}, {"panel", 32}};
}

// The delegated constructor sets the built-in look first, so a failed load has nothing to restore.
Skin::Skin(Engine& engine) : Skin() {
  std::filesystem::path file = assetsRoot() / kFile;
  std::string error;
  if (auto s = load(file, error))
    *this = std::move(*s);
  else
    engine.log().write("Skin not loaded: " + error + " (using the built-in look)");
}

std::optional<Skin> Skin::load(const std::filesystem::path& file, std::string& error) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  return parse(*text, file.string(), error);
}

// Entries in the file replace built-in ones of the same name, and those it does not mention stay.
// The first fault ends the parse.
std::optional<Skin> Skin::parse(const std::string& content, const std::string& where, std::string& error) {
  json root = eng::JsonText::parse(content);
  if (root.is_discarded() || !root.is_object()) {
    error = where + ": not a JSON object";
    return std::nullopt;
  }
  // The helpers report faults by throwing; the catch below turns the message into `error` and the
  // half-filled Skin is dropped.
  try {
    Skin s;
    const json& fonts = section(root, "fonts", where);
    s.regularFont_ = text(fonts, "regular", s.regularFont_, where + " fonts");
    s.boldFont_ = text(fonts, "bold", s.boldFont_, where + " fonts");
    s.fallbackFont_ = text(fonts, "fallback", s.fallbackFont_, where + " fonts");
    // The palette must be read before buttons, panels and spriteFaces, whose colours may name its
    // entries. Palette values themselves must be hex and cannot refer to one another.
    for (auto& [name, v] : section(root, "palette", where).items()) {
      auto c = v.is_string() ? parseHex(v.get<std::string>()) : std::nullopt;
      if (!c) throw std::runtime_error(where + ": palette colour \"" + name + "\" is not #rrggbb[aa]");
      s.palette_[name] = *c;
    }
    for (auto& [name, v] : section(root, "buttons", where).items()) {
      std::string at = where + " button \"" + name + "\"";
      // Starts from the struct's defaults, not from an existing style of that name: a "primary"
      // giving only "face" gets the default for every other field.
      ButtonStyle b;
      b.sprite = text(v, "sprite", b.sprite, at);
      b.face = styleColor(v, "face", b.face, s.palette_, at);
      b.text = styleColor(v, "text", b.text, s.palette_, at);
      b.shadow = styleColor(v, "shadow", b.shadow, s.palette_, at);
      b.borderSize = number(v, "borderSize", b.borderSize, at);
      b.shadowOffset = offset(v, "shadowOffset", b.shadowOffset, at);
      // Any JSON number is accepted and its fraction cut off, so 28.9 becomes 28.
      b.fontSize = int(number(v, "fontSize", float(b.fontSize), at));
      s.buttons_[name] = b;
    }
    for (auto& [name, v] : section(root, "panels", where).items()) {
      std::string at = where + " panel \"" + name + "\"";
      PanelStyle p;
      p.sprite = text(v, "sprite", p.sprite, at);
      p.face = styleColor(v, "face", p.face, s.palette_, at);
      p.text = styleColor(v, "text", p.text, s.palette_, at);
      p.shadow = styleColor(v, "shadow", p.shadow, s.palette_, at);
      p.borderSize = number(v, "borderSize", p.borderSize, at);
      p.shadowOffset = offset(v, "shadowOffset", p.shadowOffset, at);
      s.panels_[name] = p;
    }
    for (auto& [name, v] : section(root, "icons", where).items()) {
      if (!v.is_string()) throw std::runtime_error(where + ": icon \"" + name + "\" is not a text");
      s.icons_[name] = v.get<std::string>();
    }
    for (auto& [name, v] : section(root, "slices", where).items()) {
      // Zero is allowed and means the same as leaving the sprite out: no border.
      if (!v.is_number() || v.get<float>() < 0)
        throw std::runtime_error(where + ": slice border of \"" + name + "\" is not a number >= 0");
      s.slices_[name] = v.get<float>();
    }
    const json& faces = section(root, "spriteFaces", where);
    // styleColor looks the value up by key, so the loop passes the whole section and not `v`. The
    // key is known to exist, which leaves the fallback colour unused.
    for (auto& [name, v] : faces.items())
      s.spriteFaces_[name] = styleColor(faces, name.c_str(), {}, s.palette_, where + " spriteFaces");
    return s;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

Color Skin::color(const std::string& name) const {
  auto it = palette_.find(name);
  return it == palette_.end() ? kUnknown : it->second;
}

// Tries the named style, then "primary", then a default style. The reference points into this
// Skin's map or to a static, so callers should not keep it beyond the Skin's life.
const ButtonStyle& Skin::button(const std::string& style) const {
  auto it = buttons_.find(style);
  if (it != buttons_.end()) return it->second;
  static const ButtonStyle fallback;
  auto primary = buttons_.find("primary");
  return primary != buttons_.end() ? primary->second : fallback;
}

const PanelStyle& Skin::panel(const std::string& style) const {
  auto it = panels_.find(style);
  if (it != panels_.end()) return it->second;
  static const PanelStyle fallback;
  auto dialog = panels_.find("dialog");
  return dialog != panels_.end() ? dialog->second : fallback;
}

float Skin::sliceBorder(const std::string& sprite) const {
  auto it = slices_.find(sprite);
  return it == slices_.end() ? 0 : it->second;
}

Color Skin::spriteFace(const std::string& sprite, Color tint) const {
  auto it = spriteFaces_.find(sprite);
  if (it == spriteFaces_.end()) return tint;
  // Multiplies channel by channel, so a white tint leaves the listed face unchanged and a tint
  // alpha of 0.5 halves its alpha.
  const Color f = it->second;
  return {f.r * tint.r, f.g * tint.g, f.b * tint.b, f.a * tint.a};
}

std::string Skin::icon(const std::string& name) const {
  auto it = icons_.find(name);
  return it == icons_.end() ? name : it->second;
}

std::filesystem::path Skin::fontFile(const std::filesystem::path& root, bool bold) const {
  std::error_code ec;
  std::filesystem::path own = root / (bold ? boldFont_ : regularFont_);
  // The error_code overload makes a path that cannot be examined count as missing instead of
  // throwing. The fallback is returned as written, not joined to `root`.
  if (std::filesystem::is_regular_file(own, ec)) return own;
  return fallbackFont_;
}

// Reads two digits per channel, and alpha stays 1 when only three pairs are given. "#ff8000" gives
// 255, 128 and 0, so red 1, green about 0.502 and blue 0.
std::optional<Color> Skin::parseHex(const std::string& t) {
  if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < t.size(); i += 2, ++k) {
    int v = 0;
    for (size_t d = i; d < i + 2; ++d) {
      char c = t[d];
      // -1 marks a character that is not a hex digit, which rejects the whole text.
      int x = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (x < 0) return std::nullopt;
      v = v * 16 + x;
    }
    ch[k] = float(v) / 255.0f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

float relativeLuminance(Color c) {
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrastRatio(Color a, Color b) {
  float la = relativeLuminance(a), lb = relativeLuminance(b);
  // Puts the lighter colour on top, so argument order does not matter and the ratio is at least 1.
  // White and black give 1.05 / 0.05 = 21.
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}

Color blendOver(Color top, Color below) {
  float a = top.a;
  // Black at alpha 0.35 over opaque white gives 0.65 in each colour channel and alpha 1. The alpha
  // of `below` affects only the resulting alpha, not the colour weights.
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a),
          1.0f - (1.0f - a) * (1.0f - below.a)};
}

}  // namespace eng

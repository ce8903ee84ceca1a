/*
 * Walks the shown objects in hierarchy order and turns each known UI component into one line. A
 * component that yields an empty string is dropped, which is how other component types and
 * disabled texts stay out of the dump.
 */
#include "engine/ui/UiDump.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"

namespace eng {

namespace {

// A disabled control is still listed, as not interactable, whereas a disabled text disappears.
std::string state(const Selectable& s) {
  return s.interactable && s.enabled() ? "[interactable]" : "[not interactable]";
}

std::string number(float v) {
  char buf[32];
  // %g drops trailing zeros: 0.5 prints as 0.5 and 1.0 as 1.
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}

std::string lineFor(const Component& c, const std::string& name) {
  if (auto* t = dynamic_cast<const Text*>(&c))
    return t->enabled() ? "text  " + name + " " + UiDump::quote(t->text) : "";
  if (auto* b = dynamic_cast<const Button*>(&c)) return "button " + name + " " + state(*b);
  if (auto* t = dynamic_cast<const Toggle*>(&c))
    return "toggle " + name + (t->isOn() ? " [on] " : " [off] ") + state(*t);
  if (auto* s = dynamic_cast<const Slider*>(&c))
    return "slider " + name + " " + number(s->value()) + " " + state(*s);
  if (auto* s = dynamic_cast<const Scrollbar*>(&c))
    return "scrollbar " + name + " " + number(s->value()) + " " + state(*s);
  return "";
}

}  // namespace

std::vector<std::string> UiDump::lines(const Scene& scene) {
  std::vector<std::string> out;
  for (GameObject* obj : UiQuery::hierarchyOrder(scene)) appendLines(*obj, out);
  return out;
}

void UiDump::appendLines(const GameObject& obj, std::vector<std::string>& out) {
  for (const auto& c : obj.components()) {
    // A destroyed component can still be in the object's list, so it is passed over here.
    if (c->isDestroyed()) continue;
    std::string line = lineFor(*c, obj.name());
    if (!line.empty()) out.push_back(std::move(line));
  }
}

std::string UiDump::quote(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"')
      out += "\\\"";
    else if (ch == '\\')
      out += "\\\\";
    else if (ch == '\n')
      out += "\\n";
    else if (ch == '\r')
      out += "\\r";
    else
      out += ch;
  }
  return out + "\"";
}

}  // namespace eng

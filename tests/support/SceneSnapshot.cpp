/*
 * Writes a scene as text, one line per live object, and compares such texts. lines() goes through
 * the roots and walk() through their children, building a path for each object that objectLine()
 * puts in front of its state. The comparing side works on these lines alone: pathOf() recovers the
 * path as the object's key, changes() lists every difference between two snapshots, and compare()
 * explains the first one. Writer and parser therefore depend on the same layout, and a change to
 * objectLine() must be matched in pathOf() and fieldsOf().
 */
#include "tests/support/SceneSnapshot.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"

namespace qtest {

namespace {

// Rounded, with a negative zero printed as zero.
std::string num(float v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double r = std::round(double(v) * scale) / scale;
  // Negative zero compares equal to zero, so this replaces it: -0.004 at two decimals rounds to -0
  // and would otherwise print as "-0.00".
  if (r == 0) r = 0;
  // Large enough for any finite float at the three decimals used at most: 39 digits, sign, point,
  // decimals and terminator make 45.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  return buf;
}

std::string vec(eng::Vec3 v, int d = 2) {
  return "(" + num(v.x, d) + "," + num(v.y, d) + "," + num(v.z, d) + ")";
}
std::string vec(eng::Vec2 v, int d = 2) { return "(" + num(v.x, d) + "," + num(v.y, d) + ")"; }
std::string color(eng::Color c) {
  return "rgba(" + num(c.r, 2) + "," + num(c.g, 2) + "," + num(c.b, 2) + "," + num(c.a, 2) + ")";
}

// q and -q are one rotation: print the one with w >= 0.
std::string rotation(eng::Quat q) {
  const float s = q.w < 0 ? -1.0f : 1.0f;
  return "(" + num(s * q.x, 3) + "," + num(s * q.y, 3) + "," + num(s * q.z, 3) + "," + num(s * q.w, 3) + ")";
}

std::string typeName(const eng::Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the raw name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

const char* colliderKind(eng::ColliderShape::Kind k) {
  switch (k) {
    case eng::ColliderShape::Kind::Box: return "box";
    case eng::ColliderShape::Kind::Sphere: return "sphere";
    case eng::ColliderShape::Kind::Capsule: return "capsule";
    case eng::ColliderShape::Kind::Mesh: return "mesh";
  }
  // Reached only by a value outside the enumerators; without a default case, compilers can warn
  // when a new kind is not handled.
  return "?";
}

// What a component shows, beyond its type name; "" for a kind with nothing to show.
std::string stateOf(const eng::Component& c) {
  // The first matching cast decides. A cast also matches derived types, so the one test for
  // Collider covers all its shapes.
  if (auto* m = dynamic_cast<const eng::MeshRenderer*>(&c))
    return std::string(m->mesh ? "model-mesh" : eng::meshShapeName(m->shape)) + " " + color(m->color) +
           " size=" + vec(m->size) + " offset=" + vec(m->offset) +
           (m->texture.empty() ? "" : " texture=" + m->texture) + (m->visible ? "" : " hidden");
  if (auto* t = dynamic_cast<const eng::Text*>(&c))
    return eng::UiDump::quote(t->text) + " " + std::to_string(t->fontSize) + " " + color(t->color);
  if (auto* i = dynamic_cast<const eng::Image*>(&c))
    return "'" + i->sprite + "' " + color(i->color) + " fill=" + num(i->fillAmount(), 2);
  if (auto* col = dynamic_cast<const eng::Collider*>(&c)) {
    const eng::ColliderShape s = col->shape();
    return std::string(colliderKind(s.kind)) + " center=" + vec(s.center) + " size=" + vec(s.size) +
           " radius=" + num(s.radius, 2) + " height=" + num(s.height, 2) + (col->isTrigger ? " trigger" : "");
  }
  if (auto* r = dynamic_cast<const eng::RectTransform*>(&c))
    return "anchors=" + vec(r->anchorMin) + "-" + vec(r->anchorMax) + " pivot=" + vec(r->pivot) +
           " pos=" + vec(r->anchoredPosition) + " size=" + vec(r->sizeDelta);
  if (auto* s = dynamic_cast<const eng::Selectable*>(&c))
    return s->interactable ? "interactable" : "not-interactable";
  if (auto* a = dynamic_cast<const eng::Animator*>(&c)) return "state=" + a->currentState().name;
  if (auto* a = dynamic_cast<const eng::AudioSource*>(&c))
    return "clip='" + a->clip() + "'" + (a->isPlaying() ? " playing" : "");
  return "";
}

// Parents come before their children. Siblings with the same name are numbered from the second on:
// three named "Lamp" become "Lamp", "Lamp#1" and "Lamp#2", which keeps their paths apart.
void walk(const eng::GameObject& obj, const std::string& path, std::vector<std::string>& out) {
  out.push_back(SceneSnapshot::objectLine(obj, path));
  std::map<std::string, int> seen;
  for (const eng::GameObject* child : obj.children()) {
    // Skipped before counting, so a destroyed object does not shift the numbers of its live
    // siblings.
    if (child->isDestroyed()) continue;
    const int n = seen[child->name()]++;
    walk(*child, path + "/" + child->name() + (n ? "#" + std::to_string(n) : ""), out);
  }
}

}  // namespace

std::string SceneSnapshot::objectLine(const eng::GameObject& obj, const std::string& path) {
  const eng::Transform& t = obj.transform();
  // pathOf() looks for " on tag=" or " off tag=" to find where the path ends, so these two fields
  // must stay together and come first.
  std::string line = path + (obj.activeSelf() ? " on" : " off") + " tag=" + obj.tag() +
                     " p=" + vec(t.localPosition()) + " r=" + rotation(t.localRotation()) +
                     " s=" + vec(t.localScale());
  for (const auto& c : obj.components()) {
    if (c->isDestroyed()) continue;
    // " | " opens each component, and fieldsOf() splits on it.
    line += " | " + typeName(*c) + (c->enabled() ? "" : " (off)");
    if (std::string state = stateOf(*c); !state.empty()) line += " " + state;
  }
  return line;
}

std::vector<std::string> SceneSnapshot::lines(const eng::Scene& scene) {
  std::vector<std::string> out;
  std::map<std::string, int> seen;
  for (const eng::GameObject* root : scene.roots()) {
    if (root->isDestroyed()) continue;
    const int n = seen[root->name()]++;
    walk(*root, root->name() + (n ? "#" + std::to_string(n) : ""), out);
  }
  return out;
}

std::string SceneSnapshot::text(const eng::Scene& scene) {
  std::string out;
  for (const std::string& l : lines(scene)) out += l + "\n";
  return out;
}

// Turns the output of text() back into lines, dropping empty ones.
std::vector<std::string> SceneSnapshot::split(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) out.push_back(l);
  return out;
}

std::string SceneSnapshot::pathOf(const std::string& line) {
  if (line.rfind("gone ", 0) == 0) return line;
  // Tested before the on/off marks, because a change line whose active state and tag both changed
  // also contains " on tag=", and cutting there would leave the change mark in the path.
  if (size_t at = line.find(kChangeMark); at != std::string::npos) return line.substr(0, at);
  // The path ends at the " on"/" off" that follows it (names may hold spaces).
  for (const char* mark : {" on tag=", " off tag="})
    if (size_t at = line.find(mark); at != std::string::npos) return line.substr(0, at);
  return line;
}

namespace {

// A line's fields after its path: the object's own (active, tag, position, rotation,
// scale), then one per component.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> out;
  const std::string path = SceneSnapshot::pathOf(line);
  // The extra 1 skips the space after the path; a line that is only a path gives no fields.
  std::string rest = line.size() > path.size() ? line.substr(path.size() + 1) : "";
  const size_t bar = rest.find(" | ");
  // Without components bar is npos, and substr then takes the whole rest. The object's own fields
  // split at spaces, while a component stays one field, spaces included.
  std::istringstream own(rest.substr(0, bar));
  for (std::string f; own >> f;) out.push_back(f);
  for (size_t at = bar; at != std::string::npos;) {
    const size_t next = rest.find(" | ", at + 3);
    out.push_back("| " + rest.substr(at + 3, next == std::string::npos ? std::string::npos : next - at - 3));
    at = next;
  }
  return out;
}

}  // namespace

std::string SceneSnapshot::changedFields(const std::string& base, const std::string& now) {
  const std::vector<std::string> was = fieldsOf(base), is = fieldsOf(now);
  std::string out = pathOf(now) + kChangeMark;
  // Fields are matched by position, so a component inserted ahead of others makes those after it
  // appear as changed too. Fields beyond the new line's end are listed with a minus.
  for (size_t i = 0; i < is.size(); ++i)
    if (i >= was.size() || was[i] != is[i]) out += " " + is[i];
  for (size_t i = is.size(); i < was.size(); ++i) out += " -" + was[i];
  return out;
}

std::vector<std::string> SceneSnapshot::changes(const std::vector<std::string>& base,
                                                const std::vector<std::string>& now) {
  std::map<std::string, const std::string*> before;
  // The pointers refer to lines in base, which outlives the map.
  for (const std::string& l : base) before[pathOf(l)] = &l;
  std::vector<std::string> out;
  std::map<std::string, bool> present;
  for (const std::string& l : now) {
    const std::string path = pathOf(l);
    present[path] = true;
    auto it = before.find(path);
    // A new object appears with its full line, a changed one with only its changed fields, and an
    // unchanged one not at all.
    if (it == before.end())
      out.push_back(l);
    else if (*it->second != l)
      out.push_back(changedFields(*it->second, l));
  }
  // Removed objects follow at the end, in the order of base.
  for (const std::string& l : base)
    if (!present.count(pathOf(l))) out.push_back("gone " + pathOf(l));
  return out;
}

// Returns an empty string when both lists are equal, otherwise a message about the first
// difference only.
std::string SceneSnapshot::compare(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual) {
  const size_t n = std::min(expected.size(), actual.size());
  for (size_t i = 0; i < n; ++i) {
    if (expected[i] == actual[i]) continue;
    const std::string want = pathOf(expected[i]), got = pathOf(actual[i]);
    // Different paths at one index have three causes. With A, B, C expected and A, C found, index
    // 1 holds B against C; B is nowhere in actual, so it is missing. If the extra object is in
    // actual instead, it is new. If both lists hold both paths, only the order differs.
    if (want != got) {
      auto holds = [](const std::vector<std::string>& lines, const std::string& path) {
        for (const std::string& l : lines)
          if (pathOf(l) == path) return true;
        return false;
      };
      if (!holds(actual, want)) return "object '" + want + "' is missing (expected: " + expected[i] + ")";
      if (!holds(expected, got)) return "object '" + got + "' is new (" + actual[i] + ")";
      return "object " + std::to_string(i) + ": expected '" + want + "', found '" + got + "' (order differs)";
    }
    return "object '" + want + "' differs:\n  expected: " + expected[i] + "\n  actual:   " + actual[i];
  }
  // All of the first n lines are equal here, so any difference left is a surplus at the end of the
  // longer list.
  if (expected.size() > n)
    return "object '" + pathOf(expected[n]) + "' is missing (expected: " + expected[n] + ")";
  if (actual.size() > n) return "object '" + pathOf(actual[n]) + "' is new (" + actual[n] + ")";
  return "";
}

}  // namespace qtest

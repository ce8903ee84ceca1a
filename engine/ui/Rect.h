#pragma once
// An axis-aligned rectangle: top-left corner (y down) and size. Contains its top and
// left edges but not its bottom and right ones, so rectangles that touch share no
// point.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // From two opposite corners, in any order.
  static Rect fromCorners(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  }

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr Rect scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng

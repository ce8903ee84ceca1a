#pragma once
// What the sports strategies read off the screen: a power bar's handle and its green
// band (as fractions of the bar, bottom 0, top 1), the on-screen size of a button,
// and where an object appears to the main camera.

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace app::bot {

class SportsSight {
 public:
  struct Bar {
    float value = 0;
    float bandMin = 0, bandMax = 0;
    bool onBand(float margin) const { return value >= bandMin + margin && value <= bandMax - margin; }
  };

  explicit SportsSight(eng::Engine& engine) : engine_(engine) {}

  // The visible vertical power bar of that name with its "GreenBand" child.
  std::optional<Bar> bar(const std::string& name) const;
  // A visible UI element's on-screen height in pixels (0 when not shown).
  float shownHeight(const std::string& name) const;
  bool shown(const std::string& name) const;
  // Screen pixels of the first active object of that name, when in front of the camera.
  std::optional<eng::Vec2> onScreen(const std::string& objectName) const;

 private:
  eng::Engine& engine_;
};

}  // namespace app::bot

#pragma once
// The touch-controls kit's controller, on the object that holds the on-screen
// controls. Its zones are shown and hidden by index (the renderer draws only the
// controls of visible zones); its virtual buttons are read by name. With no touch
// controller active the engine's own input of the same name answers (keyboard
// stand-ins), so both reads go through engine/input either way.

#include <string_view>

#include "engine/core/Component.h"

namespace eng {

class TouchController : public Component {
 public:
  void showZone(int index) { setZone(index, true); }
  void hideZone(int index) { setZone(index, false); }
  void setZone(int index, bool visible);
  bool zoneShown(int index) const;

  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;

  // The same reads without a controller object at hand.
  static bool button(Engine& engine, std::string_view name);
  static void setZone(Engine& engine, int index, bool visible);
};

}  // namespace eng

#pragma once
// Footprints behind the pupil. Each step of the walking or running animation calls
// drawFootprint("Walking" / "Running"): a print is spawned from the `footprint`
// template beside the pupil, alternately 0.33 units to the larger-x and the
// smaller-x side (along world x, whatever the facing), turned to the pupil's heading
// plus 180 degrees; then no print for 0.5 s walking or 0.3 s running, so the trail
// stays spaced however often the steps call.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class FootprintSystem : public eng::Component {
 public:
  static constexpr float kSideOffset = 0.33f;
  static constexpr double kWalkingPause = 0.5;
  static constexpr double kRunningPause = 0.3;

  std::string footprint;  // template name
  std::vector<eng::Ref<eng::GameObject>> players;
  // The selected player number, an index into `players`.
  std::function<int()> selectedPlayer = [] { return 0; };
  bool allowTrail = true;
  int foot = 0;
  double time = kWalkingPause;

  void drawFootprint(const std::string& state);

 private:
  eng::GameObject* pupil() const;
};

}  // namespace game

#pragma once
// A waypoint marker: sits on a trigger volume tagged "NextPoint" and names the next
// point to walk to (`Target`) and what to face on that leg (`LookAtObject`). Every
// waypoint walker (the class-selection pupil, race opponents, the computer rider)
// reads it with takeLeg when it enters the volume. The finish is a volume tagged
// "FinalNextPoint": arriveAtFinish writes the finishing order of a race.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class NextActivate : public eng::Component {
 public:
  static constexpr const char* kNextPointTag = "NextPoint";
  static constexpr const char* kFinalPointTag = "FinalNextPoint";

  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::GameObject> LookAtObject;

  // When `volume` is a "NextPoint" whose NextActivate has a Target, copies its
  // Target and LookAtObject into the walker's and answers true; otherwise changes
  // nothing and answers false.
  static bool takeLeg(const eng::GameObject& volume, eng::Ref<eng::GameObject>& target,
                      eng::Ref<eng::GameObject>& lookAt);
  static bool isFinish(const eng::GameObject& volume) { return volume.compareTag(kFinalPointTag); }
  // When `volume` is the finish, appends `racer` to the finishing order and answers
  // true. A racer is placed once: crossing the finish again changes nothing.
  static bool arriveAtFinish(const eng::GameObject& volume, std::vector<eng::Ref<eng::GameObject>>& positions,
                             eng::GameObject& racer);
};

}  // namespace game

/*
 * Gives a walker its next leg from the waypoint volume it entered, and keeps the order in which
 * racers reach the finish.
 */
#include "cutscenes/NextActivate.h"

namespace game {

bool NextActivate::takeLeg(const eng::GameObject& volume, eng::Ref<eng::GameObject>& target,
                           eng::Ref<eng::GameObject>& lookAt) {
  if (!volume.compareTag(kNextPointTag)) return false;
  const auto* next = volume.getComponent<NextActivate>();
  if (!next || !next->Target) return false;
  target = next->Target;
  lookAt = next->LookAtObject;
  return true;
}

bool NextActivate::arriveAtFinish(const eng::GameObject& volume,
                                  std::vector<eng::Ref<eng::GameObject>>& positions, eng::GameObject& racer) {
  if (!isFinish(volume)) return false;
  // Compared by object identity, not name; a repeat crossing answers false.
  for (const auto& p : positions)
    if (p.get() == &racer) return false;
  positions.push_back(racer.ref());
  return true;
}

}  // namespace game

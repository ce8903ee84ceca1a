#pragma once
// Plays the sports games' sound clips. A clip is a name ("" means not assigned, so
// that one step is skipped); it plays once, layered on `source`, or on the first
// audio source of the owner's object when no source is set.

#include <string>

#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Component;
}  // namespace eng

namespace game {

class SportSound {
 public:
  static void playOnce(const eng::Component& owner, const eng::Ref<eng::AudioSource>& source,
                       const std::string& clip, float volume);
};

}  // namespace game

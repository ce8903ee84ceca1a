#pragma once
// The front end's button click: plays an optional sound source's own clip once at a
// volume. A missing source makes it a no-op.

#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class ButtonSound {
 public:
  static void play(const eng::Ref<eng::AudioSource>& source, float volume = 1.0f);
};

}  // namespace game

/*
 * Resolves the sound reference once, tests it, and plays the source's own clip.
 */
#include "frontend/ButtonSound.h"

#include "engine/audio/AudioSource.h"

namespace game {

void ButtonSound::play(const eng::Ref<eng::AudioSource>& source, float volume) {
  if (eng::AudioSource* s = source.get()) s->playOneShot(s->clip(), volume);
}

}  // namespace game

/*
 * Plays a clip once on the given source or else the owner's own; with no clip or no source it does
 * nothing.
 */
#include "sports/SportSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void SportSound::playOnce(const eng::Component& owner, const eng::Ref<eng::AudioSource>& source,
                          const std::string& clip, float volume) {
  if (clip.empty()) return;
  eng::AudioSource* s = source ? source.get() : owner.gameObject().getComponent<eng::AudioSource>();
  if (s) s->playOneShot(clip, volume);
}

}  // namespace game

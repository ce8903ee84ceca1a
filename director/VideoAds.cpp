/*
 * Answers null both without a slot and with an empty one.
 */
#include "director/VideoAds.h"

#include "engine/core/Engine.h"

namespace game {

VideoAds* VideoAds::live(eng::Engine& engine) {
  auto* slot = engine.findService<VideoAdsSlot>();
  return slot ? slot->live.get() : nullptr;
}

}  // namespace game

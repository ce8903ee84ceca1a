#pragma once
// Marks a terrain that the ride's endless ground switches on and off with the ground
// kind. No behaviour of its own.

#include "engine/core/Component.h"

namespace game {

class Terrainonff : public eng::Component {};

}  // namespace game

#pragma once
// Marks a body that rests in the ground (a post, a rail) rather than on it. No
// behaviour of its own.

#include "engine/core/Component.h"

namespace game {

class InGroundRigidbody : public eng::Component {};

}  // namespace game

#pragma once
// Marks an object as a basketball; it carries no data and does nothing.

#include "engine/core/Component.h"

namespace game {

class BasketBall : public eng::Component {};

}  // namespace game

/*
 * Marks its object to survive scene loads as it awakes.
 */
#include "frontend/DontDestroyOnloadC.h"

#include "engine/core/GameObject.h"

namespace game {

void DontDestroyOnloadC::awake() { gameObject().setSurvivesLoads(true); }

}  // namespace game

/*
 * Hides the whole list, then shows the entry at the selected player's number. A number outside the
 * list or an empty entry leaves everything hidden.
 */
#include "player/PlayerDeathModel.h"

#include "director/PlayerSelection.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void PlayerDeathModel::start() {
  for (const auto& m : models)
    if (m) m->setActive(false);
  const int n = engine().service<PlayerSelection>().count;
  if (n >= 0 && n < int(models.size()) && models[size_t(n)]) models[size_t(n)]->setActive(true);
}

}  // namespace game

/*
 * Writes a fixed "ok" to the log on a click, without reading intValue.
 */
#include "frontend/ButtonDate.h"

#include "engine/core/Log.h"

namespace game {

void ButtonDate::OnClick() { log().write("ok"); }

}  // namespace game

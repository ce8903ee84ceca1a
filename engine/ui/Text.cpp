/*
 * Reports each stage of a label's life to the UI registry, so the next screen query looks afresh.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiRegistry.h"

namespace eng {

void Text::awake() { UiRegistry::join(*this, UiRegistry::Kind::Text); }
void Text::onEnable() { UiRegistry::changed(*this); }
void Text::onDisable() { UiRegistry::changed(*this); }
void Text::onDestroy() { UiRegistry::leave(*this); }

}  // namespace eng

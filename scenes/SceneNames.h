#pragma once
// Moved to director/SceneNames.h, below every folder that loads a scene by name. This
// forwarder serves branches still in flight and goes in the next round.
#include "director/SceneNames.h"

#pragma once
// Moved to director/ids.h, below every folder that needs the store identity. This
// forwarder serves branches still in flight and goes in the next round.
#include "director/ids.h"

#pragma once
// How test output names the autoplay bot's goal ("Win", "Lose") in case tables.

#include <ostream>

#include "app/bot/BotStrategy.h"

namespace app::bot {

inline const char* goalName(Goal g) { return g == Goal::Win ? "Win" : "Lose"; }
inline void PrintTo(Goal g, std::ostream* os) { *os << goalName(g); }

}  // namespace app::bot

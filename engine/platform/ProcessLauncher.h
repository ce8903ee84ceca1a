#pragma once
// Starts a program found on PATH with its arguments as they are (no shell between),
// and does not wait for it: a middle child starts it and exits at once, so nothing is
// left for this process to reap.

#include <string>
#include <vector>

namespace eng {

// True when the middle child reported the program started; `error` says why not.
bool launchDetached(const std::string& program, const std::vector<std::string>& args, std::string* error);

}  // namespace eng

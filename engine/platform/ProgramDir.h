#pragma once
// The folder this program's executable is in (from /proc/self/exe), where its assets
// and its window module are looked for. Empty when the system does not say.

#include <filesystem>

namespace eng {

std::filesystem::path programDir();

}  // namespace eng

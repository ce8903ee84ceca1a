#include "engine/platform/ProgramDir.h"

#include <system_error>

namespace eng {

namespace {

std::filesystem::path askTheSystem() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path();
}

}  // namespace

std::filesystem::path programDir() {
  // Asked once: the asset search asks for it on every asset, and the running program
  // stays where it was started from.
  static const std::filesystem::path dir = askTheSystem();
  return dir;
}

}  // namespace eng

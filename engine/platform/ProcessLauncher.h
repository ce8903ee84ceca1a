#pragma once
// Starts helper programs (the desktop's URL opener) straight from an argument
// vector: no shell stands between, so an argument is only ever an argument. The
// program is found on PATH. Children are not waited for; those that have finished
// are collected on later calls and when the launcher goes.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace eng {

class ProcessLauncher {
 public:
  ProcessLauncher() = default;
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;
  ~ProcessLauncher();

  // The child's id, or null (and `why`, if given) when it could not be started.
  std::optional<pid_t> spawn(const std::vector<std::string>& argv, std::string* why = nullptr);
  // Blocks until a child started here ends; its exit status, or -1 if unknown.
  int wait(pid_t pid);
  // Collects finished children without blocking.
  void reap();
  size_t running() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace eng

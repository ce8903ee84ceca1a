#include "engine/platform/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace eng {

ProcessLauncher::~ProcessLauncher() { reap(); }

std::optional<pid_t> ProcessLauncher::spawn(const std::vector<std::string>& argv,
                                            std::string* why) {
  reap();
  if (argv.empty()) {
    if (why) *why = "no program given";
    return std::nullopt;
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (err != 0) {
    if (why) *why = std::strerror(err);
    return std::nullopt;
  }
  children_.push_back(pid);
  return pid;
}

int ProcessLauncher::wait(pid_t pid) {
  auto it = std::find(children_.begin(), children_.end(), pid);
  if (it == children_.end()) return -1;
  children_.erase(it);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ProcessLauncher::reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace eng

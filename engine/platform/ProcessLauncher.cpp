#include "engine/platform/ProcessLauncher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// The middle child: starts the program in a grandchild (vfork: the middle child
// waits until it has exec'd or failed) and answers 0 when it could fork one.
[[noreturn]] void startGrandchild(char* const* argv) {
  const pid_t grandchild = vfork();
  if (grandchild == 0) {
    execvp(argv[0], argv);
    _exit(127);
  }
  _exit(grandchild < 0 ? 1 : 0);
}

}  // namespace

bool launchDetached(const std::string& program, const std::vector<std::string>& args, std::string* error) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) startGrandchild(argv.data());
  if (child < 0) {
    if (error) *error = std::string("fork() failed: ") + std::strerror(errno);
    return false;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error) *error = "cannot start " + program;
    return false;
  }
  return true;
}

}  // namespace eng

// quillora: the game executable. See CommandLine.h for the flags.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  // Drops the program name, leaving just the arguments.
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = app::parseCommandLine(args);
  if (auto* err = std::get_if<app::ParseError>(&parsed)) {
    std::fprintf(stderr, "quillora: %s\n", err->message.c_str());
    // Exit status 2 means bad arguments and 1 an exception during the run; otherwise the status is
    // the one run returns.
    return 2;
  }
  const app::Options& opt = std::get<app::Options>(parsed);
  // Help is answered before the run starts, and goes to stdout as normal output.
  if (opt.help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  try {
    return app::run(opt);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillora: internal error: %s\n", e.what());
    return 1;
  }
}

// Start-up of the game to its first frame: the executable spawned with --headless
// --frames 1 (and a prefs file of its own), waited for, timed from the spawn to its
// exit. Counter startup_us is the time of one run. BM_StartUpLevel does the same
// with the first level as the first scene (loading a level is the larger part).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A temporary folder for the runs' prefs, removed at the end.
class ScratchPrefs {
 public:
  ScratchPrefs() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillora-startup-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~ScratchPrefs() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  bool ok() const { return !dir_.empty(); }
  std::string file() const { return (dir_ / "prefs.json").string(); }

 private:
  std::filesystem::path dir_;
};

// Runs the game once with `args`, its output thrown away; the exit status, or -1 when
// it could not be started or did not exit normally.
int runOnce(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void startUp(benchmark::State& state, std::vector<std::string> extra) {
  ScratchPrefs prefs;
  if (!prefs.ok()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  std::vector<std::string> args{QUILLORA_EXE, "--headless", "--prefs", prefs.file()};
  args.insert(args.end(), extra.begin(), extra.end());
  double totalUs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int status = runOnce(args);
    totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
      state.SkipWithError(("the game exited with status " + std::to_string(status)).c_str());
      return;
    }
  }
  state.counters["startup_us"] = benchmark::Counter(totalUs, benchmark::Counter::kAvgIterations);
}

void BM_StartUp(benchmark::State& state) { startUp(state, {"--frames", "1"}); }
void BM_StartUpLevel(benchmark::State& state) { startUp(state, {"--level", "0", "--frames", "1"}); }

BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StartUpLevel)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

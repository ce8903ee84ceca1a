/*
 * Scope-bound helpers for platform tests. One object owns a uniquely named temporary folder and
 * deletes it with its contents when it goes out of scope; another remembers a variable's value and
 * writes it back, or unsets it, at the same moment. A free function returns a file's bytes
 * unchanged.
 */
#pragma once
// Test helpers: a scratch folder removed afterwards, and an environment variable
// put back as it was.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace testing_platform {

class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp overwrites the X's in place, so it needs a writable string of its own.
    std::string tmpl = (std::filesystem::temp_directory_path() / "quillora-platform-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~ScratchDir() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvGuard() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Kept as a pointer, so the name must outlive the guard, as a string literal does.
  const char* name_;
  // Empty means the variable was unset, which is kept apart from being set to an empty string.
  std::optional<std::string> saved_;
};

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testing_platform

#include "engine/core/TextFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// The descriptor closed on every way out.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Everything the descriptor gives, in reads of `expected` bytes and more; a read
// error ends the text where it stopped.
std::string readAll(int fd, size_t expected) {
  std::string text(expected + 1, '\0');  // one byte more tells the end from a file that grew
  size_t have = 0;
  while (true) {
    if (have == text.size()) text.resize(text.size() * 2);
    const ssize_t n = ::read(fd, text.data() + have, text.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += size_t(n);
  }
  text.resize(have);
  return text;
}

}  // namespace

// One read of the file's size straight into the string: the tables are read at every
// start, and a stream's buffers and locale cost more than the reading itself.
std::optional<std::string> readTextFile(const std::filesystem::path& file) {
  const OpenFile in(file);
  if (in.fd() < 0) return std::nullopt;
  struct stat info {};
  const bool sized = ::fstat(in.fd(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
  return readAll(in.fd(), sized ? size_t(info.st_size) : 4096);
}

}  // namespace eng

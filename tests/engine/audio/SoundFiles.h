/*
 * Builds WAV files as byte strings and writes them into a temporary folder that is deleted along
 * with its ScratchDir. pcmWav() joins a format chunk and a data chunk of silence, and riff() puts
 * the outer header around them. Tests call the smaller helpers directly to put together unusual or
 * broken files.
 */
#pragma once
// Test helpers: a scratch assets folder and WAV files of a chosen length.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_audio {

class ScratchDir {
 public:
  ScratchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quillora-audio-XXXXXX").string();
    // mkdtemp() writes the final name over the X's, so it needs a buffer it may change.
    path_ = mkdtemp(tmpl.data());
  }
  ~ScratchDir() {
    // With an error code remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string le32(uint32_t v) {
  return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}
inline std::string le16(uint16_t v) { return {char(v & 0xff), char(v >> 8 & 0xff)}; }

inline std::string fmtChunk(uint32_t rate, uint16_t channels, uint16_t bits) {
  uint16_t align = uint16_t(channels * bits / 8);
  return "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) +
         le16(bits);
}

inline std::string chunk(const std::string& id, const std::string& body) {
  std::string c = id + le32(uint32_t(body.size())) + body;
  // RIFF chunks start on even offsets. The size field leaves the padding out: "abc" says 3 but
  // takes 4 bytes.
  if (body.size() % 2) c += '\0';
  return c;
}

inline std::string riff(const std::string& chunks) {
  return "RIFF" + le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// A PCM file lasting `seconds` at 8 kHz mono 16-bit.
inline std::string pcmWav(double seconds) {
  size_t bytes = size_t(seconds * 8000) * 2;
  return riff(fmtChunk(8000, 1, 16) + chunk("data", std::string(bytes, '\0')));
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace testing_audio

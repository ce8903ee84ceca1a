#pragma once
// The header facts of a RIFF/WAVE sound file, enough to know how long it plays.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct WavInfo {
  int format = 0;  // 1 PCM, 3 float, 0xFFFE extensible...
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  uint32_t byteRate = 0;
  uint64_t dataBytes = 0;

  double seconds() const { return byteRate ? double(dataBytes) / double(byteRate) : 0; }

  // Null when the file cannot be opened or is not a usable WAV file; `why` (if given)
  // then says which. A data chunk longer than the file (a truncated or streamed
  // recording) counts only the bytes present.
  static std::optional<WavInfo> read(const std::filesystem::path& path, std::string* why);
};

}  // namespace eng

/*
 * Walks the chunks of a RIFF file until it has both the format and the data size, reading headers
 * and format fields but no samples. The two chunks may come in either order, and others are
 * stepped over. Every refusal goes through fail(), which fills in the reason if one is wanted.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

uint32_t le32(const unsigned char* p) {
  // Little-endian whatever the host. The casts come before the shifts so that a high top byte does
  // not land in the sign bit of an int.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

std::optional<WavInfo> fail(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

void readFormat(const unsigned char* f, WavInfo& info) {
  info.format = le16(f);
  info.channels = le16(f + 2);
  info.sampleRate = int(le32(f + 4));
  info.byteRate = le32(f + 8);
  uint16_t blockAlign = le16(f + 12);
  info.bitsPerSample = le16(f + 14);
  // With no byte rate given, one is derived: 4 bytes a block at 44100 Hz makes 176400 bytes a
  // second.
  if (info.byteRate == 0) info.byteRate = uint32_t(blockAlign) * uint32_t(info.sampleRate);
}

}  // namespace

std::optional<WavInfo> WavInfo::read(const std::filesystem::path& path, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(why, "cannot be opened");
  in.seekg(0, std::ios::end);
  const uint64_t fileSize = uint64_t(in.tellg());
  in.seekg(0);

  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()))
    return fail(why, "is too short for a WAV header");
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return fail(why, "is not a RIFF/WAVE file");

  WavInfo info;
  bool haveFormat = false, haveData = false;
  uint64_t pos = 12;
  std::array<unsigned char, 8> head{};
  while (!(haveFormat && haveData) && pos + 8 <= fileSize) {
    in.seekg(std::streamoff(pos));
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) break;
    const uint64_t size = le32(head.data() + 4);
    const uint64_t body = pos + 8;
    if (std::memcmp(head.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> f{};
      // Only the first 16 bytes are needed; a longer format chunk is fine, since the next position
      // comes from its stated size.
      if (size < f.size() || !in.read(reinterpret_cast<char*>(f.data()), f.size()))
        return fail(why, "has a short format chunk");
      readFormat(f.data(), info);
      haveFormat = true;
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // The loop condition keeps body within the file, so the subtraction cannot wrap.
      info.dataBytes = std::min(size, fileSize - body);
      haveData = true;
    }
    // A chunk at 12 with size 5 has its body at 20 and the next chunk at 20 + 5 + 1 = 26. The
    // 64-bit sum cannot wrap on a huge size.
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!haveFormat) return fail(why, "has no format chunk");
  if (!haveData) return fail(why, "has no data chunk");
  if (info.byteRate == 0) return fail(why, "gives no byte rate");
  return info;
}

}  // namespace eng

#pragma once
// Encodes 8-bit RGBA or RGB pixels as a PNG file (zlib-compressed, no filtering
// tricks beyond "Up" per row). Rows are given top row first.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

struct PixelImage {
  int width = 0;
  int height = 0;
  int channels = 4;             // 3 (RGB) or 4 (RGBA)
  std::vector<uint8_t> pixels;  // width * height * channels, top row first

  const uint8_t* at(int x, int y) const {
    return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * size_t(channels);
  }
};

class PngWriter {
 public:
  // The PNG file's bytes; empty (and `error` set) for an image with a bad shape.
  static std::vector<uint8_t> encode(const PixelImage& image, std::string* error = nullptr);
  // Writes the file through a temporary beside it; false (and `error` set) on failure.
  static bool write(const PixelImage& image, const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace eng

#pragma once
// Decoded texture pixels held on the CPU (RGBA, 8 bits a channel, top row first), as
// a model file brings them. The window uploads each image once and shares it among
// every mesh that shows it.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct TextureImage {
  std::string name;  // where it came from, for log lines
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace eng

// PNG files of screenshots: a valid signature and chunks whose checksums hold, and
// pixels that come back exactly as written.
#include <gtest/gtest.h>

#include <zlib.h>

#include "engine/render/PngWriter.h"

namespace eng::test {
namespace {

// Encodes small images with PngWriter and takes the result apart again, so the encoder is held to
// zlib and the PNG layout and not to its own reading. The round trip walks the chunks of a
// gradient, gathers and inflates the compressed data, then undoes the row filter to compare
// pixels. A second test passes malformed images and expects an empty result with a reason.
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

PixelImage gradient(int w, int h, int channels) {
  PixelImage img{w, h, channels, {}};
  // Values wrap at 256: x = 36, y = 10, c = 3 gives 532, stored as 20.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) img.pixels.push_back(uint8_t(x * 7 + y * 13 + c * 50));
  return img;
}

TEST(PngWriterTest, ChunksCarryValidChecksumsAndPixelsComeBack) {
  for (int channels : {3, 4}) {
    SCOPED_TRACE(channels);
    PixelImage img = gradient(37, 11, channels);
    std::vector<uint8_t> png = PngWriter::encode(img);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    std::vector<uint8_t> idat;
    std::vector<std::string> types;
    for (size_t at = 8; at < png.size();) {
      uint32_t len = be32(png, at);
      ASSERT_LE(at + 12 + len, png.size());
      types.emplace_back(png.begin() + long(at) + 4, png.begin() + long(at) + 8);
      // The checksum covers the type and data but not the length field, hence the start at +4 and
      // len + 4 bytes.
      uLong crc = crc32(0, png.data() + at + 4, uInt(len + 4));
      EXPECT_EQ(be32(png, at + 8 + len), uint32_t(crc)) << types.back();
      if (types.back() == "IHDR") {
        EXPECT_EQ(be32(png, at + 8), 37u);
        EXPECT_EQ(be32(png, at + 12), 11u);
        EXPECT_EQ(png[at + 17], channels == 4 ? 6 : 2);
      }
      if (types.back() == "IDAT")
        idat.insert(idat.end(), png.begin() + long(at) + 8, png.begin() + long(at + 8 + len));
      at += 12 + len;
    }
    EXPECT_EQ(types.front(), "IHDR");
    EXPECT_EQ(types.back(), "IEND");

    size_t stride = size_t(37 * channels);
    // Each row carries one filter byte: with three channels, (111 + 1) * 11 = 1232 bytes.
    std::vector<uint8_t> raw((stride + 1) * 11);
    uLongf size = uLongf(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &size, idat.data(), uLong(idat.size())), Z_OK);
    ASSERT_EQ(size, raw.size());
    std::vector<uint8_t> back;
    for (size_t y = 0; y < 11; ++y) {
      ASSERT_EQ(raw[y * (stride + 1)], 2) << "row filter";
      // Filter 2 stores the difference from the byte above, so rows must be restored from the top
      // down.
      for (size_t i = 0; i < stride; ++i)
        back.push_back(uint8_t(raw[y * (stride + 1) + 1 + i] + (y ? back[(y - 1) * stride + i] : 0)));
    }
    EXPECT_EQ(back, img.pixels);
  }
}

TEST(PngWriterTest, RefusesImagesWhoseShapeDoesNotMatchTheirPixels) {
  struct Bad {
    const char* why;
    PixelImage img;
  };
  // A 2x2 image with four channels needs 16 bytes, so 15 is one short. The two-channel buffer has
  // the right size and is refused for its channel count alone.
  const Bad cases[] = {
      {"empty", PixelImage{0, 0, 4, {}}},
      {"short buffer", PixelImage{2, 2, 4, std::vector<uint8_t>(15)}},
      {"two channels", PixelImage{2, 2, 2, std::vector<uint8_t>(8)}},
  };
  for (const Bad& c : cases) {
    std::string error;
    EXPECT_TRUE(PngWriter::encode(c.img, &error).empty()) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

}  // namespace
}  // namespace eng::test

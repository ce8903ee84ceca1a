/*
 * Encodes an 8-bit RGB or RGBA image as a PNG in memory and can save it to disk. Rows are
 * filtered, compressed with zlib as one block, and wrapped in length-and-checksum chunks. Failure
 * is signalled by an empty result from encode, which write relies on, with the reason put in the
 * optional error string.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace eng {

namespace {

// PNG stores integers high byte first: 1280 becomes 0, 0, 5, 0.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v >> 24));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  putU32(out, uint32_t(data.size()));
  // Marked after the length is written, because the checksum covers the type and data but not the
  // length.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
  putU32(out, uint32_t(crc));
}

// Each row prefixed by filter 2 ("Up": difference from the row above), which
// compresses flat screenshots well.
std::vector<uint8_t> filteredRows(const PixelImage& img) {
  size_t stride = size_t(img.width) * size_t(img.channels);
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * size_t(img.height));
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* row = img.pixels.data() + stride * size_t(y);
    const uint8_t* above = y > 0 ? row - stride : nullptr;
    raw.push_back(2);
    // Differences wrap modulo 256, and the reader's addition wraps back: 10 under 12 is stored as
    // 254. The first row counts the row above as zeros.
    for (size_t i = 0; i < stride; ++i) raw.push_back(uint8_t(row[i] - (above ? above[i] : 0)));
  }
  return raw;
}

bool fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

std::vector<uint8_t> PngWriter::encode(const PixelImage& img, std::string* error) {
  // Must come before filtering, which reads rows by width and height without checking the buffer's
  // end.
  if (img.width <= 0 || img.height <= 0 || (img.channels != 3 && img.channels != 4) ||
      img.pixels.size() != size_t(img.width) * size_t(img.height) * size_t(img.channels)) {
    fail(error, "image has no pixels or a size that does not match its buffer");
    return {};
  }
  std::vector<uint8_t> raw = filteredRows(img);
  // Goes in as the buffer's capacity, the worst case for this input, and comes back from compress2
  // as the length used; hence the resize below.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6) != Z_OK) {
    fail(error, "compression failed");
    return {};
  }
  packed.resize(packedSize);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  putU32(header, uint32_t(img.width));
  putU32(header, uint32_t(img.height));
  header.push_back(8);                          // bits per channel
  header.push_back(img.channels == 4 ? 6 : 2);  // RGBA or RGB
  header.insert(header.end(), {0, 0, 0});       // deflate, adaptive filters, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", packed);
  putChunk(out, "IEND", {});
  return out;
}

bool PngWriter::write(const PixelImage& img, const std::filesystem::path& path, std::string* error) {
  std::vector<uint8_t> bytes = encode(img, error);
  if (bytes.empty()) return false;
  // The image goes to a neighbouring temporary name first, so an existing picture at the target is
  // replaced only once the new bytes are written. The directory must already exist.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return fail(error, "cannot write " + tmp.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Pushes buffered bytes out so that a full disk, say, shows up in the check below. The block
    // then closes the stream before the rename, as Windows may refuse to rename an open file.
    out.flush();
    if (!out) return fail(error, "cannot write " + tmp.string());
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return fail(error, "cannot write " + path.string());
  }
  return true;
}

}  // namespace eng

/*
 * Turns a bare picture name into a path by trying each folder of the kind in order and, inside a
 * folder, .png before .bmp, so a BMP in an earlier folder wins over a PNG in a later one.
 */
#include "engine/core/ImageFiles.h"

namespace eng {

namespace fs = std::filesystem;

std::vector<fs::path> ImageFiles::folders(ImageKind kind) {
  if (kind == ImageKind::Sprite) return {"images/ui", "images"};
  return {"textures", "images"};
}

std::optional<fs::path> ImageFiles::resolve(const fs::path& root, ImageKind kind, const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
      name.find('\0') != std::string::npos)
    return std::nullopt;
  // With an error code passed, a failed status query counts as no match instead of throwing.
  std::error_code ec;
  for (const fs::path& folder : folders(kind))
    for (const char* ext : {".png", ".bmp"}) {
      fs::path file = root / folder / (name + ext);
      if (fs::is_regular_file(file, ec)) return file;
    }
  return std::nullopt;
}

}  // namespace eng

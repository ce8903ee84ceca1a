#pragma once
// Where a picture named by the code lives under the assets root. UI sprites are
// looked up in images/ui/ and then images/ (the lessons' content pictures are
// sprites too); mesh textures in textures/ and then images/. PNG comes first, a
// BMP of the same name is still read so an older file keeps working. The same rule
// serves the window's texture cache and the headless checks that every name the
// scenes use has a file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class ImageKind { Sprite, Texture };

class ImageFiles {
 public:
  // The folders (relative to the assets root) searched for a kind, in order.
  static std::vector<std::filesystem::path> folders(ImageKind kind);
  // The first existing file for the name, or nothing. A name that could leave its
  // folder (an absolute path, "..", a path separator) resolves to nothing.
  static std::optional<std::filesystem::path> resolve(const std::filesystem::path& root, ImageKind kind,
                                                      const std::string& name);
};

}  // namespace eng

#pragma once
// GL textures loaded on first use from PNG (or BMP) files through SDL2_image, found by
// ImageFiles: sprites (UI images, folder name "sprites") in images/ui/ then images/,
// mesh textures ("textures") in textures/ then images/. A missing or unreadable file
// is reported once (through the reporter) and answers 0, so the caller draws a plain
// colour instead. Needs a current GL context for its whole life.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/ImageFiles.h"
#include "engine/render/gl/GlApi.h"

namespace eng {

struct TextureInfo {
  GLuint texture = 0;  // 0: no file, or it could not be read
  int width = 0, height = 0;
};

class TextureCache {
 public:
  using Reporter = std::function<void(const std::string&)>;

  TextureCache(std::filesystem::path root, Reporter report);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // folder "sprites" or "textures".
  GLuint get(const std::string& folder, const std::string& name);
  const TextureInfo& info(ImageKind kind, const std::string& name);

 private:
  TextureInfo load(ImageKind kind, const std::string& name);

  std::filesystem::path root_;
  Reporter report_;
  std::map<std::pair<int, std::string>, TextureInfo> textures_;  // failed loads remembered too
  bool imageReady_ = false;
};

}  // namespace eng

#pragma once
// GL textures loaded on first use from BMP files: <assets root>/<folder>/<name>.bmp
// (folders "textures" for meshes, "sprites" for UI images). A missing or unreadable
// file is reported once (through the reporter) and answers 0, so the caller draws a
// plain colour instead. Needs a current GL context for its whole life.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/render/gl/GlApi.h"

namespace eng {

class TextureCache {
 public:
  using Reporter = std::function<void(const std::string&)>;

  TextureCache(std::filesystem::path root, Reporter report);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  GLuint get(const std::string& folder, const std::string& name);

 private:
  GLuint load(const std::filesystem::path& file);

  std::filesystem::path root_;
  Reporter report_;
  std::map<std::string, GLuint> textures_;  // 0 remembers a failed load
};

}  // namespace eng

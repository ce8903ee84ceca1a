#include "engine/render/gl/TextureCache.h"

#include <SDL2/SDL.h>

#include "engine/core/Assets.h"

namespace eng {

TextureCache::TextureCache(std::filesystem::path root, Reporter report)
    : root_(std::move(root)), report_(std::move(report)) {}

TextureCache::~TextureCache() {
  for (auto& [key, tex] : textures_)
    if (tex) glDeleteTextures(1, &tex);
}

GLuint TextureCache::get(const std::string& folder, const std::string& name) {
  std::string key = folder + "/" + name;
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  // UI sprites may also be the content pictures the lessons show.
  std::string why;
  auto inside = eng::assetFile(root_, folder, name, ".bmp", &why);
  if (!inside) {
    if (report_) report_("Texture not loaded: " + why);
    textures_.emplace(key, 0);
    return 0;
  }
  std::filesystem::path file = *inside;
  std::error_code ec;
  if (folder == "sprites" && !std::filesystem::exists(file, ec)) {
    std::filesystem::path picture = root_ / "images" / (name + ".bmp");
    if (std::filesystem::exists(picture, ec)) file = picture;
  }
  GLuint tex = load(file);
  textures_.emplace(key, tex);
  return tex;
}

GLuint TextureCache::load(const std::filesystem::path& file) {
  SDL_Surface* raw = SDL_LoadBMP(file.string().c_str());
  if (!raw) {
    if (report_) report_("Texture not loaded: " + file.string() + " (" + SDL_GetError() + ")");
    return 0;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    if (report_) report_("Texture not converted: " + file.string());
    return 0;
  }
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  SDL_FreeSurface(rgba);
  return tex;
}

}  // namespace eng

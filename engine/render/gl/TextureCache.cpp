/*
 * Turns an image name into a GL texture once and answers later requests from a map. On a miss,
 * load finds the file, decodes it with SDL2_image, converts it to RGBA and uploads it with
 * mipmaps. The destructor deletes the textures.
 */
#include "engine/render/gl/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace eng {

TextureCache::TextureCache(std::filesystem::path root, Reporter report)
    : root_(std::move(root)), report_(std::move(report)) {
  imageReady_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!imageReady_ && report_) report_(std::string("PNG reading off: ") + IMG_GetError());
}

TextureCache::~TextureCache() {
  for (auto& [key, tex] : textures_)
    if (tex.texture) glDeleteTextures(1, &tex.texture);
  if (imageReady_) IMG_Quit();
}

// A folder name other than "textures" counts as sprites.
GLuint TextureCache::get(const std::string& folder, const std::string& name) {
  return info(folder == "textures" ? ImageKind::Texture : ImageKind::Sprite, name).texture;
}

const TextureInfo& TextureCache::info(ImageKind kind, const std::string& name) {
  auto key = std::make_pair(int(kind), name);
  auto it = textures_.find(key);
  // Map nodes do not move, so a returned reference stays valid while other images are added.
  if (it == textures_.end()) it = textures_.emplace(key, load(kind, name)).first;
  return it->second;
}

TextureInfo TextureCache::load(ImageKind kind, const std::string& name) {
  auto file = ImageFiles::resolve(root_, kind, name);
  if (!file) {
    if (report_) report_("Texture not found: " + name + " (under " + root_.string() + ")");
    return {};
  }
  SDL_Surface* raw = IMG_Load(file->string().c_str());
  if (!raw) {
    if (report_) report_("Texture not loaded: " + file->string() + " (" + IMG_GetError() + ")");
    return {};
  }
  // RGBA32 means bytes in R, G, B, A order on either endianness, which is what GL_RGBA with
  // GL_UNSIGNED_BYTE reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    if (report_) report_("Texture not converted: " + file->string());
    return {};
  }
  TextureInfo t;
  t.width = rgba->w;
  t.height = rgba->h;
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Rows may be padded, so the stride comes from the pitch: 416 bytes are 104 pixels, even if the
  // image is 101 wide.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // This is global GL state; left set, it would skew later uploads of another width.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // UI sprites are drawn whole or in nine slices: clamped edges keep a neighbour's
  // pixels out of a slice's border; mesh textures tile.
  GLint wrap = kind == ImageKind::Sprite ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  SDL_FreeSurface(rgba);
  return t;
}

}  // namespace eng

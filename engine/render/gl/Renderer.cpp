#include "engine/render/gl/Renderer.h"

#include "engine/audio/Audio.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiPass.h"
#include "engine/ui/Skin.h"

namespace eng {

Renderer::Renderer(Engine& engine, bool es, Present present) : engine_(engine), present_(std::move(present)) {
  auto report = [&log = engine.log()](const std::string& line) { log.write(line); };
  // Textures sit beside the sounds under the one assets root.
  textures_ = std::make_unique<TextureCache>(engine.service<Audio>().assetsRoot(), report);
  // The skin's font from the assets; a system font only when that file is absent.
  const Skin& skin = engine.service<Skin>();
  const std::filesystem::path& root = engine.service<Audio>().assetsRoot();
  std::filesystem::path font = skin.fontFile(root);
  std::error_code ec;
  std::filesystem::path bold = root / skin.boldFont();
  // Without the skin's bold face, bold texts keep the regular one.
  text_ = std::make_unique<TextCache>(font.string(), report,
                                      std::filesystem::is_regular_file(bold, ec) ? bold.string() : "");
  meshes_ = std::make_unique<MeshPass>(es, *textures_);
  ui_ = std::make_unique<UiPass>(es, *textures_, *text_);
}

Renderer::~Renderer() = default;

void Renderer::render() {
  if (drawing_) drawFrame();
}

void Renderer::drawFrame() {
  int w = engine_.screenWidth(), h = engine_.screenHeight();
  target_.bind(w, h);
  MeshPassStats m = meshes_->draw(engine_.scene(), w, h);
  UiPassStats u = ui_->draw(engine_, w, h);
  if (present_) present_(target_);
  text_->endFrame();
  ++stats_.frames;
  stats_.meshes = m.drawn;
  stats_.drawCalls = m.drawCalls;
  stats_.triangles = m.triangles;
  stats_.images = u.images;
  stats_.texts = u.texts;
  stats_.controls = u.controls;
}

}  // namespace eng

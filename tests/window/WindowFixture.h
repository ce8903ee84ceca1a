#pragma once
// A real window on the test display (Xvfb in CI) with Mesa's software GL and SDL's
// silent "dummy" sound driver, over a small scene: a camera looking at a red box on
// a green ground, a HUD canvas with a blue "Play" button in the top-right corner and
// the standard touch controls. Tests skip when no display can be opened.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/WindowEvents.h"
#include "engine/platform/sdl/WindowHost.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/TouchControl.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::test {

inline constexpr Color kSky{0.2f, 0.6f, 0.9f, 1};
inline constexpr Color kButtonBlue{0.1f, 0.2f, 0.8f, 1};

struct Rgb {
  int r, g, b;
};

inline Rgb pixel(const PixelImage& img, int x, int y) {
  const uint8_t* p = img.at(x, y);
  return {p[0], p[1], p[2]};
}

inline Rgb pixel(const PixelImage& img, Vec2 at) { return pixel(img, int(at.x), int(at.y)); }

inline bool near(Rgb a, Color c, int tolerance = 6) {
  auto ch = [&](int v, float f) { return std::abs(v - int(f * 255 + 0.5f)) <= tolerance; };
  return ch(a.r, c.r) && ch(a.g, c.g) && ch(a.b, c.b);
}

class WindowFixture : public ::testing::Test {
 protected:
  void openWindow(int w, int h) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", soundDriver_.c_str(), 1);
    EngineConfig config;
    config.headless = false;
    config.screenWidth = w;
    config.screenHeight = h;
    engine_ = std::make_unique<Engine>(config);
    engine_->service<Audio>().setAssetsRoot(QUILLORA_ASSETS_DIR);
    WindowConfig wc;
    wc.width = w;
    wc.height = h;
    wc.vsync = false;
    wc.resizable = false;
    // Hidden: tests run side by side on one display, and a shown window would take
    // the focus from the others (which then pause, as they should).
    wc.hidden = true;
    std::string error;
    host_ = WindowHost::open(*engine_, wc, &error);
    if (!host_) GTEST_SKIP() << "no window: " << error;
    events_ = std::make_unique<WindowEvents>(host_->window());
  }

  void TearDown() override {
    events_.reset();
    host_.reset();
    engine_.reset();
  }

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  WindowHost& host() { return *host_; }
  const WindowEvents& events() { return *events_; }
  Input& input() { return engine_->service<Input>(); }

  void buildScene() {
    Scene& s = scene();
    s.beginBuild();
    GameObject* cam = s.create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    cam->transform().setPosition({0, 2, -8});
    cam->transform().lookAt({0, 1, 0});
    s.create("Lighting")->addComponent<SceneLighting>()->skyColor = kSky;
    makeShape(s, "Ground", MeshShape::Plane, Color{0.2f, 0.7f, 0.2f, 1}, Vec3::one() * 4);
    box_ = makeShape(s, "Box", MeshShape::Box, Color{0.9f, 0.1f, 0.1f, 1}, Vec3::one() * 2, {0, 1, 0});
    canvas_ = s.create("HUD");
    canvas_->addComponent<Canvas>();
    canvas_->addComponent<RectTransform>();
    button_ = s.create("Play", canvas_);
    button_->addComponent<RectTransform>()->place({1, 0}, {-40, 40}, {240, 100});
    button_->addComponent<Image>()->color = kButtonBlue;
    button_->addComponent<Button>()->onClick.addListener([this] { ++clicks_; });
    GameObject* label = s.create("Label", button_);
    label->addComponent<RectTransform>()->stretch();
    Text* t = label->addComponent<Text>("Play");
    t->color = Color::white();
    t->fontSize = 40;
    TouchControl::addStandardControls(s, canvas_);
    s.endBuild();
  }

  Rect buttonRect() const { return RectTransform::screenRectOf(*button_); }
  Rect controlRect(const std::string& name) const {
    return RectTransform::screenRectOf(*canvas_->findDescendant(name));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(1.0 / 60);
  }

  std::string soundDriver_ = "dummy";
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<WindowHost> host_;
  std::unique_ptr<WindowEvents> events_;
  GameObject* box_ = nullptr;
  GameObject* canvas_ = nullptr;
  GameObject* button_ = nullptr;
  int clicks_ = 0;
};

}  // namespace eng::test

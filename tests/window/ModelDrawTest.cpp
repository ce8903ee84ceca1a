// [window] Models, placeholders, shadows and particles drawn by the real renderer.
#include "tests/window/WindowFixture.h"

#include "engine/model/ModelCache.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/render/ParticleEmitter.h"

namespace eng::test {
namespace {

class ModelDraw : public WindowFixture {
 protected:
  void SetUp() override {
    openWindow(320, 240);
    if (IsSkipped()) return;
    engine().service<ModelCache>().setFolder(std::string(QUILLORA_ASSETS_DIR) + "/models");
    GameObject* cam = scene().create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    cam->transform().setPosition({0, 1.2f, -3.5f});
    cam->transform().lookAt({0, 0.7f, 0});
    auto* light = scene().create("Lighting")->addComponent<SceneLighting>();
    light->skyColor = kSky;
    light->lightDirection = {0.3f, -1, 0.6f};  // from behind the camera, down and ahead
    makeShape(scene(), "Ground", MeshShape::Plane, Color{0.8f, 0.8f, 0.8f, 1}, Vec3::one() * 2);
  }
  // Pixels of the middle third that are not the sky or the ground.
  int figurePixels(const PixelImage& img) {
    int n = 0;
    for (int y = img.height / 6; y < img.height * 5 / 6; ++y)
      for (int x = img.width / 3; x < img.width * 2 / 3; ++x) {
        Rgb p = pixel(img, x, y);
        if (!near(p, kSky, 20) && std::abs(p.r - p.g) + std::abs(p.g - p.b) > 24) ++n;
      }
    return n;
  }
};

TEST_F(ModelDraw, ACharacterModelIsDrawnWithItsColoursAndCastsAShadow) {
  GameObject* pupil = spawnCharacter(scene(), "pupil_0", "Pupil");
  ASSERT_FALSE(pupil->getComponent<ModelInstance>()->placeholder());
  pupil->transform().setEulerAngles({0, 180, 0});  // facing the camera
  frames(3);
  PixelImage img = host().renderer().readFrame();
  EXPECT_GT(figurePixels(img), 400) << "the pupil's coloured parts";
  // The shadow falls on the ground ahead of the pupil (away from the camera's light).
  const Vec3 shade = pupil->transform().position() + Vec3{0.25f, 0.01f, 0.55f};
  const Vec3 open{-1.6f, 0.01f, -1.5f};
  auto brightness = [&](Vec3 world) {
    Vec3 s = Camera::main(scene())->worldToScreenPoint(world);
    Rgb p = pixel(img, int(s.x), int(s.y));
    return p.r + p.g + p.b;
  };
  EXPECT_LT(brightness(shade), brightness(open) - 60);
}

TEST_F(ModelDraw, AMissingModelShowsTheStripedPlaceholder) {
  spawnModel(scene(), "no_such_model", "Ghost");
  frames(2);
  PixelImage img = host().renderer().readFrame();
  // Lit, so by hue: magenta (red and blue, little green) and yellow (red and green).
  int magenta = 0, yellow = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      Rgb p = pixel(img, x, y);
      magenta += (p.r > 120 && p.g < 60 && p.b > 90) ? 1 : 0;
      yellow += (p.r > 120 && p.g > 100 && p.b < 60) ? 1 : 0;
    }
  EXPECT_GT(magenta, 200);
  EXPECT_GT(yellow, 200);
  EXPECT_TRUE(engine().log().contains("Model not loaded"));
}

TEST_F(ModelDraw, ParticlesAreDrawnAsSpots) {
  GameObject* puff = scene().create("Puff");
  puff->transform().setPosition({0, 0.8f, 0});
  auto* e = puff->addComponent<ParticleEmitter>();
  e->makeSmoke(Color{0.05f, 0.05f, 0.05f, 1});
  e->speed = 0;
  e->radius = 0.3f;
  e->burst(60);
  frames(1);
  PixelImage img = host().renderer().readFrame();
  int dark = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      Rgb p = pixel(img, x, y);
      dark += (p.r + p.g + p.b < 200) ? 1 : 0;
    }
  EXPECT_GT(dark, 150) << "black smoke shows";
}

}  // namespace
}  // namespace eng::test

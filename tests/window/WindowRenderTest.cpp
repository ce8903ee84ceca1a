// The window draws the scene and its UI where the layout says, at the shapes of
// screen the game supports, and saves what it drew.
#include <set>

#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "WindowFixture.h"

namespace eng::test {
namespace {

struct ScreenShape {
  const char* name;
  int width, height;
};
void PrintTo(const ScreenShape& c, std::ostream* os) { *os << c.name; }

class WindowRenderTest : public WindowFixture, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(WindowRenderTest, DrawsSceneAndHudWhereTheLayoutPutsThem) {
  openWindow(GetParam().width, GetParam().height);
  buildScene();
  frames(3);
  PixelImage img = host().screenshot();
  ASSERT_EQ(img.width, GetParam().width);
  ASSERT_EQ(img.height, GetParam().height);

  std::set<uint32_t> colours;
  for (int y = 0; y < img.height; y += 7)
    for (int x = 0; x < img.width; x += 7) {
      Rgb p = pixel(img, x, y);
      colours.insert(uint32_t(p.r << 16 | p.g << 8 | p.b));
    }
  EXPECT_GT(colours.size(), 8u) << "the frame is blank or one colour";

  // Sky above the horizon at the left, away from every control.
  EXPECT_TRUE(near(pixel(img, 5, 5), kSky)) << "sky missing";
  // The red box in the middle of the view, lit (not black, not sky).
  Rgb centre = pixel(img, img.width / 2, img.height / 2);
  EXPECT_GT(centre.r, 80);
  EXPECT_GT(centre.r, centre.g + 50);
  EXPECT_GT(centre.r, centre.b + 50);

  // The button: inside the screen at the top right, its colour just inside its
  // left edge, and the white label somewhere in its middle.
  Rect b = buttonRect();
  float k = Canvas::scaleFactor(engine());
  EXPECT_NEAR(b.x + b.width, float(img.width) - 40 * k, 1.5f);
  EXPECT_NEAR(b.y, 40 * k, 1.5f);
  EXPECT_TRUE(near(pixel(img, int(b.x + 4), int(b.y + b.height / 2)), kButtonBlue));
  bool labelSeen = false;
  for (int x = int(b.x + b.width * 0.3f); x < int(b.x + b.width * 0.7f) && !labelSeen; ++x)
    for (int y = int(b.y + b.height * 0.3f); y < int(b.y + b.height * 0.7f); ++y)
      if (Rgb p = pixel(img, x, y); p.r > 200 && p.g > 200 && p.b > 200) labelSeen = true;
  EXPECT_TRUE(labelSeen) << "no label text drawn on the button";

  // The joystick ring shows bottom-left: its edge is not the colour behind it.
  Rect joy = controlRect("MovementJoystick");
  EXPECT_GE(joy.x, 0);
  EXPECT_LE(joy.y + joy.height, float(img.height));
  Rgb ring = pixel(img, int(joy.x + joy.width * 0.5f), int(joy.y + joy.height * 0.05f));
  EXPECT_GT(ring.r + ring.g + ring.b, 0);
  EXPECT_FALSE(near(ring, kSky, 3));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowRenderTest,
                         ::testing::Values(ScreenShape{"wide16x9", 1280, 720},
                                           ScreenShape{"ultrawide21x9", 1680, 720},
                                           ScreenShape{"small16x9", 800, 450}),
                         [](const auto& info) { return std::string(info.param.name); });

class WindowFrameTest : public WindowFixture {};

TEST_F(WindowFrameTest, PressedButtonDarkensAndReleaseOverItClicks) {
  openWindow(1280, 720);
  buildScene();
  frames(2);
  Rect b = buttonRect();
  Vec2 inside{b.x + 4, b.y + b.height / 2};
  events().mouseButton(b.center(), true);
  frames(2);
  Rgb pressed = pixel(host().screenshot(), inside);
  EXPECT_LT(pressed.b, int(kButtonBlue.b * 255) - 30) << "pressed look missing";
  EXPECT_EQ(clicks_, 0);
  events().mouseButton(b.center(), false);
  frames(2);
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(near(pixel(host().screenshot(), inside), kButtonBlue));
}

// The face toward the camera is the one drawn: lit from the camera's side it shows
// its full colour; lit from behind, only the ambient share.
TEST_F(WindowFrameTest, DrawsTheFacesTurnedToTheCameraLitByTheSceneLight) {
  openWindow(800, 450);
  buildScene();
  SceneLighting* light = scene().find("Lighting")->getComponent<SceneLighting>();
  light->ambient = 0.2f;
  light->lightColor = Color::white();
  box_->getComponent<MeshRenderer>()->color = Color{1, 0, 0, 1};
  struct Case {
    Vec3 cameraPosition, lightDirection;
    int minRed, maxRed;
  };
  const Case cases[] = {
      {{0, 1, -8}, {0, 0, 1}, 245, 255},  // light from the camera's side
      {{0, 1, -8}, {0, 0, -1}, 40, 62},   // light from behind: ambient only
      {{8, 1, 0}, {-1, 0, 0}, 245, 255},  // the same from the side
      {{8, 1, 0}, {1, 0, 0}, 40, 62},
  };
  GameObject* cam = scene().find("Main Camera");
  for (const Case& c : cases) {
    cam->transform().setPosition(c.cameraPosition);
    cam->transform().lookAt({0, 1, 0});
    light->lightDirection = c.lightDirection;
    frames(1);
    Rgb centre = pixel(host().screenshot(), 400, 225);
    SCOPED_TRACE(testing::Message() << "camera x " << c.cameraPosition.x << ", light " << c.lightDirection.x
                                    << "," << c.lightDirection.z);
    EXPECT_GE(centre.r, c.minRed);
    EXPECT_LE(centre.r, c.maxRed);
    EXPECT_LT(centre.g, 10);
  }
}

TEST_F(WindowFrameTest, HiddenMeshAndSwitchedOffCanvasAreNotDrawn) {
  openWindow(1280, 720);
  buildScene();
  box_->getComponent<MeshRenderer>()->visible = false;
  canvas_->getComponent<Canvas>()->setEnabled(false);
  frames(2);
  PixelImage img = host().screenshot();
  Rgb centre = pixel(img, img.width / 2, img.height / 2);
  EXPECT_FALSE(centre.r > centre.g + 50) << "hidden box still drawn";
  Rect b = buttonRect();
  EXPECT_FALSE(near(pixel(img, int(b.x + 4), int(b.y + b.height / 2)), kButtonBlue));
  EXPECT_EQ(host().renderer().stats().controls, 0);
}

// Inflates a PNG's IDAT stream and undoes the per-row filters our writer uses.
std::vector<uint8_t> readPngRgba(const std::filesystem::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  auto u32 = [&](size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
           uint32_t(bytes[at + 3]);
  };
  w = int(u32(16));
  h = int(u32(20));
  std::vector<uint8_t> packed;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    uint32_t len = u32(at);
    std::string type(bytes.begin() + long(at) + 4, bytes.begin() + long(at) + 8);
    if (type == "IDAT")
      packed.insert(packed.end(), bytes.begin() + long(at) + 8, bytes.begin() + long(at + 8 + len));
    at += 12 + len;
  }
  size_t stride = size_t(w) * 4;
  std::vector<uint8_t> raw((stride + 1) * size_t(h));
  uLongf size = uLongf(raw.size());
  if (uncompress(raw.data(), &size, packed.data(), uLong(packed.size())) != Z_OK) return {};
  std::vector<uint8_t> out(stride * size_t(h));
  for (int y = 0; y < h; ++y)
    for (size_t i = 0; i < stride; ++i) {
      uint8_t up = y > 0 ? out[stride * size_t(y - 1) + i] : 0;
      out[stride * size_t(y) + i] = uint8_t(raw[(stride + 1) * size_t(y) + 1 + i] + up);
    }
  return out;
}

TEST_F(WindowFrameTest, ScreenshotFileHoldsTheLastDrawnFrame) {
  openWindow(800, 450);
  buildScene();
  frames(2);
  auto path = std::filesystem::temp_directory_path() / ("quillora_shot_" + std::to_string(getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(host().saveScreenshot(path, &error)) << error;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba = readPngRgba(path, w, h);
  std::filesystem::remove(path);
  ASSERT_EQ(w, 800);
  ASSERT_EQ(h, 450);
  ASSERT_EQ(rgba.size(), size_t(800 * 450 * 4));
  EXPECT_EQ(rgba, host().screenshot().pixels);
}

TEST_F(WindowFrameTest, ScreenshotToAnUnwritablePlaceFailsWithTheReason) {
  openWindow(800, 450);
  buildScene();
  frames(1);
  std::string error;
  EXPECT_FALSE(host().saveScreenshot("/nonexistent-dir/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A button in the skin's look: a nine-sliced rounded sprite with a shadow. Its
// corners show what is behind it, the shadow darkens below it, and a press sinks
// the face onto the shadow.
TEST_F(WindowFrameTest, SlicedButtonHasRoundCornersAShadowAndSinksWhenHeld) {
  openWindow(1280, 720);
  buildScene();
  auto* img = button_->getComponent<Image>();
  img->sprite = "button";
  img->slice(18);
  img->shadowColor = {0, 0, 0, 0.5f};
  img->shadowOffset = {0, 8};
  frames(2);
  Rect b = buttonRect();
  PixelImage up = host().screenshot();
  EXPECT_TRUE(near(pixel(up, int(b.x + 1), int(b.y + 1)), kSky, 12)) << "the corner is not rounded";
  Rgb face = pixel(up, int(b.x + b.width / 2), int(b.y + b.height * 0.75f));
  EXPECT_GT(face.b, face.r + 60) << "the face is not the button's colour";
  Rgb below = pixel(up, int(b.x + b.width / 2), int(b.y + b.height + 4));
  EXPECT_LT(below.r + below.g + below.b, pixel(up, 5, 5).r + pixel(up, 5, 5).g + pixel(up, 5, 5).b - 60)
      << "no shadow under the button";

  // The first row of the face from the top, down the button's middle column.
  auto faceTop = [&](const PixelImage& shot) {
    for (int y = int(b.y) - 2; y < int(b.y + b.height); ++y)
      if (!near(pixel(shot, int(b.x + b.width / 2), y), kSky, 12)) return y;
    return -1;
  };
  const int before = faceTop(up);
  // The press eases in and out over a few frames.
  events().mouseButton(b.center(), true);
  frames(10);
  const int held = faceTop(host().screenshot());
  EXPECT_GE(held - before, 3) << "the held face does not sink";
  events().mouseButton(b.center(), false);
  frames(10);
  EXPECT_EQ(faceTop(host().screenshot()), before);
}

}  // namespace
}  // namespace eng::test

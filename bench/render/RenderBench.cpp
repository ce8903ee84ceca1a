// Frame cost of a level-sized view: ~300 primitives (figures, props, ground) and a
// HUD (panel images, bars with fill, texts, a button, the touch controls), drawn by
// the window's renderer, beside the same frames run headless. Run under a display
// (xvfb-run -a) with LIBGL_ALWAYS_SOFTWARE=1 for the software-renderer figures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/sdl/WindowHost.h"
#include "engine/render/Primitives.h"
#include "engine/render/TouchControl.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

// Times engine frames of a level-sized view, with a window and without one. buildLevel puts
// together a fixed scene, using uiBox and label for its HUD, and gives BM_WindowFrame and
// BM_HeadlessFrame the same content so the two can be compared. BM_LevelFrame loads a registered
// scene instead, chosen through the Quest pref. Each benchmark finishes its setup and one untimed
// frame before the timed loop, and the windowed ones read the renderer's stats after it.
constexpr double kDt = 1.0 / 60.0;

// Returns the box so that callers can hang a label or a Button on it. An anchor of 1 is paired
// with a negative offset on that axis, as {1, 0} with {-160, 30} for the timer, to bring the box
// inwards from that edge.
eng::GameObject* uiBox(eng::Scene& s, eng::GameObject* parent, const char* name, eng::Vec2 anchor,
                       eng::Vec2 pos, eng::Vec2 size, eng::Color c) {
  eng::GameObject* o = s.create(name, parent);
  o->addComponent<eng::RectTransform>()->place(anchor, pos, size);
  o->addComponent<eng::Image>()->color = c;
  return o;
}

void label(eng::Scene& s, eng::GameObject* parent, const std::string& text, int size) {
  eng::GameObject* o = s.create("Text", parent);
  o->addComponent<eng::RectTransform>()->stretch();
  eng::Text* t = o->addComponent<eng::Text>(text);
  t->fontSize = size;
  t->color = eng::Color::white();
}

// 20 figures (3 shapes each) + 240 props + ground + camera: 301 mesh renderers.
void buildLevel(eng::Engine& engine) {
  using namespace eng;
  Scene& s = engine.scene();
  // Paired with endBuild() at the bottom; a return between the two would leave the build open.
  s.beginBuild();
  GameObject* cam = s.create("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>();
  cam->transform().setPosition({0, 12, -30});
  cam->transform().lookAt({0, 0, 10});
  makeShape(s, "Ground", MeshShape::Plane, Color{0.3f, 0.6f, 0.3f, 1}, Vec3::one() * 8);
  // Two rows of ten: i = 13 is column 3 of row 1, so x = 3 * 3 - 15 = -6 and z = 4.
  for (int i = 0; i < 20; ++i)
    makeFigure(s, "Kid" + std::to_string(i), Color{0.1f * float(i % 10), 0.3f, 0.8f, 1})
        ->transform()
        .setPosition({float(i % 10) * 3 - 15, 0, float(i / 10) * 4});
  const MeshShape props[] = {MeshShape::Box, MeshShape::Sphere, MeshShape::Cylinder, MeshShape::Cone};
  // Twelve rows of twenty, 60 of each shape: i = 45 is column 5 of row 2, a sphere at x = -12.5, z
  // = 14.
  for (int i = 0; i < 240; ++i)
    makeShape(s, "Prop", props[i % 4], Color{0.8f, 0.5f, 0.2f, 1}, Vec3::one(),
              {float(i % 20) * 2.5f - 25, 0.5f, float(i / 20) * 3 + 8});

  GameObject* hud = s.create("HUD");
  hud->addComponent<Canvas>();
  hud->addComponent<RectTransform>();
  GameObject* bar = uiBox(s, hud, "Healthbar", {0, 0}, {30, 30}, {400, 40}, Color{0.8f, 0.1f, 0.1f, 1});
  bar->getComponent<Image>()->fillMethod = FillMethod::Horizontal;
  bar->getComponent<Image>()->setFillAmount(0.7f);
  label(s, uiBox(s, hud, "ScoreText", {0.5f, 0}, {0, 30}, {300, 60}, Color{0, 0, 0, 0.4f}), "Score 1200", 36);
  label(s, uiBox(s, hud, "TimerText", {1, 0}, {-160, 30}, {200, 60}, Color{0, 0, 0, 0.4f}), "01:45", 36);
  GameObject* pause = uiBox(s, hud, "Pause", {1, 0}, {-30, 30}, {100, 100}, Color{1, 1, 1, 0.8f});
  pause->addComponent<Button>();
  label(s, pause, "II", 40);
  GameObject* info = uiBox(s, hud, "NotifyPanel", {0.5f, 1}, {0, -200}, {700, 120}, Color{1, 1, 1, 0.85f});
  label(s, info, "Find the white board and touch it to start the lesson.", 28);
  TouchControl::addStandardControls(s, hud);
  s.endBuild();
}

void BM_WindowFrame(benchmark::State& state) {
  // The last argument 0 keeps a value already in the environment, so a run can choose another
  // driver. Both must be set before the window opens, as the libraries read them when they start.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::EngineConfig config;
  config.headless = false;
  config.screenWidth = int(state.range(0));
  config.screenHeight = int(state.range(1));
  eng::Engine engine(config);
  eng::WindowConfig wc;
  wc.width = config.screenWidth;
  wc.height = config.screenHeight;
  // With vsync on, a frame would wait for the display and the time would measure that wait.
  wc.vsync = false;
  std::string error;
  auto host = eng::WindowHost::open(engine, wc, &error);
  if (!host) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  buildLevel(engine);
  engine.frame(kDt);
  for (auto _ : state) engine.frame(kDt);
  // Read once after the loop, not summed or averaged over the iterations.
  state.counters["meshes"] = double(host->renderer().stats().meshes);
}

void BM_HeadlessFrame(benchmark::State& state) {
  eng::Engine engine;
  buildLevel(engine);
  engine.frame(kDt);
  for (auto _ : state) engine.frame(kDt);
}

// One windowed frame of the real level scene at play start (the intro run, OK
// pressed, one more second), per level: frame time, and the 3D pass's draw calls and
// triangles (the budget is 200 and 150 000).
void BM_LevelFrame(benchmark::State& state) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::EngineConfig config;
  config.headless = false;
  config.screenWidth = 1280;
  config.screenHeight = 720;
  eng::Engine engine(config);
  eng::WindowConfig wc;
  wc.width = config.screenWidth;
  wc.height = config.screenHeight;
  wc.vsync = false;
  std::string error;
  auto host = eng::WindowHost::open(engine, wc, &error);
  if (!host) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  // Set before the load, so the scene finds the chosen level when it is built.
  engine.prefs().setInt("Quest", int(state.range(0)));
  engine.scenes().loadNow(scenes::kLevel);
  // The run-up to play is not timed, so drawing it would only lengthen the benchmark. Drawing has
  // to be on again before the timed loop, or the figures would leave out the rendering.
  host->renderer().setDrawing(false);
  engine.runSeconds(12);  // the longest intro
  // Without a QuestManager the run goes on and is still timed, only with no OK press.
  if (auto* qm = engine.scene().findObjectOfType<game::QuestManager>()) qm->Startok();
  engine.runSeconds(1);
  host->renderer().setDrawing(true);
  engine.frame(kDt);
  for (auto _ : state) engine.frame(kDt);
  const eng::RenderStats& stats = host->renderer().stats();
  state.counters["drawCalls"] = double(stats.drawCalls);
  state.counters["triangles"] = double(stats.triangles);
  state.counters["meshes"] = double(stats.meshes);
}

}  // namespace

BENCHMARK(BM_LevelFrame)->DenseRange(0, 26)->Unit(benchmark::kMillisecond);
// Width and height, read as range(0) and range(1). The scene is the same at 921600 and 360000
// pixels, so the gap between the two shows what the pixels cost.
BENCHMARK(BM_WindowFrame)->Args({1280, 720})->Args({800, 450})->Unit(benchmark::kMillisecond);
// Reported in microseconds, the windowed runs in milliseconds; convert before comparing.
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

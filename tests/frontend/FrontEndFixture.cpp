/*
 * Gives each test its own temporary folder and an engine built over it, then answers questions
 * about the loaded scene by object name. The folder is chosen before the boot that needs its path,
 * and the engine is destroyed before the folder is deleted. A restart replaces the engine but
 * keeps the folder, so both engines use the same preference file.
 */
#include "FrontEndFixture.h"

#include <random>

#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace fe {

FrontEndTest::FrontEndTest() {
  dir = std::filesystem::temp_directory_path() / ("quillora-fe-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  boot();
}

FrontEndTest::~FrontEndTest() {
  engine.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

void FrontEndTest::boot() {
  eng::EngineConfig config;
  config.prefsPath = dir / "prefs.json";
  engine = std::make_unique<eng::Engine>(config);
  engine->service<eng::UiSystem>();
  engine->service<eng::Clock>().setFixed(kMonday);
  scenes::registerGameScenes(*engine);
}

// The clock belongs to the engine, so its time is read before the reset and put back over the
// Monday that boot sets. Object pointers taken before this call dangle afterwards.
void FrontEndTest::restart() {
  eng::DateTime now = engine->service<eng::Clock>().now();
  engine.reset();
  boot();
  engine->service<eng::Clock>().setFixed(now);
}

void FrontEndTest::open(const std::string& sceneName) {
  ASSERT_TRUE(engine->scenes().loadNow(sceneName));
  engine->frame(kDt);
}

eng::GameObject* FrontEndTest::object(const std::string& name) const {
  for (eng::GameObject* o : engine->scene().allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

// Unlike object, which stops at the first match, this looks past hidden objects of the same name
// until one is visible.
bool FrontEndTest::visible(const std::string& name) const {
  for (eng::GameObject* o : engine->scene().allObjects())
    if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
  return false;
}

eng::Button* FrontEndTest::button(const std::string& name) const {
  return eng::UiSystem::findButton(engine->scene(), name);
}

bool FrontEndTest::click(const std::string& name) {
  eng::Button* b = button(name);
  return b && b->click();
}

eng::Image* FrontEndTest::image(const std::string& name) const {
  eng::GameObject* o = object(name);
  return o ? o->getComponent<eng::Image>() : nullptr;
}

std::string FrontEndTest::text(const std::string& name) const {
  eng::GameObject* o = object(name);
  auto* t = o ? o->getComponent<eng::Text>() : nullptr;
  return t ? t->text : "<no text>";
}

const std::string& FrontEndTest::sceneName() const { return engine->scenes().activeName(); }

}  // namespace fe

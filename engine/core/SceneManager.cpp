/*
 * Keeps one active scene and replaces it on request. load and loadAsync only record what is
 * wanted; endOfFrame picks it up, while loadNow swaps on the spot. All routes meet in swapTo,
 * which needs a registered name.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

SceneManager::SceneManager(Engine& engine) : engine_(engine), active_(std::make_unique<Scene>(engine, "")) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

const std::string& SceneManager::activeName() const { return active_->name(); }

bool SceneManager::load(const std::string& name) {
  if (!has(name)) {
    engine_.log().write("Scene '" + name + "' couldn't be loaded: no scene of that name");
    return false;
  }
  pending_ = name;
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
  if (!has(name)) {
    engine_.log().write("Scene '" + name + "' couldn't be loaded: no scene of that name");
    return nullptr;
  }
  async_ = std::make_shared<AsyncLoad>();
  async_->sceneName = name;
  asyncFrames_ = 0;
  return async_;
}

bool SceneManager::loadNow(const std::string& name) {
  if (!load(name)) return false;
  std::string n = pending_;
  // Cleared before the swap, so this request isn't carried out again at the end of the frame.
  pending_.clear();
  swapTo(n);
  return true;
}

void SceneManager::endOfFrame() {
  if (async_) {
    ++asyncFrames_;
    // Rises evenly: 0.45 after three of the six frames, then stays at 0.9 while activation is held
    // back.
    async_->progress = std::min(0.9f, 0.9f * float(asyncFrames_) / float(kAsyncFrames));
    // A pending plain load takes precedence; the code below then drops the background one.
    if (asyncFrames_ >= kAsyncFrames && async_->allowSceneActivation && pending_.empty()) {
      // Taken out of the member first, so a loadAsync made by the new scene's builder isn't
      // overwritten.
      std::shared_ptr<AsyncLoad> done = std::move(async_);
      async_.reset();
      swapTo(done->sceneName);
      done->progress = 1;
      done->isDone = true;
      return;
    }
  }
  if (!pending_.empty()) {
    std::string n = std::move(pending_);
    pending_.clear();
    async_.reset();
    swapTo(n);
  }
}

void SceneManager::swapTo(const std::string& name) {
  // Survivors must leave before the unload, which destroys whatever is still in the old scene.
  std::vector<std::shared_ptr<GameObject>> survivors = active_->releaseSurvivors();
  active_->unloadAll();
  active_.reset();
  active_ = std::make_unique<Scene>(engine_, name);
  active_->adopt(std::move(survivors));
  // A load always resumes normal time.
  engine_.time().setTimeScale(1);
  // The builder's components wake together at endBuild, when the scene is wired up.
  active_->beginBuild();
  builders_.at(name)(*active_);
  active_->endBuild();
  engine_.log().write("Scene loaded: " + name);
}

}  // namespace eng

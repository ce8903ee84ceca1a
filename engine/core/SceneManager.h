#pragma once
// Scenes registered by name with a builder. Loads swap at the end of a frame;
// objects flagged to survive loads move into the new scene. An unknown name is
// logged and the current scene keeps running.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class Engine;
class Scene;

struct AsyncLoad {
  std::string sceneName;
  float progress = 0;  // 0..0.9 while loading, 1 when done
  bool isDone = false;
  // Held at 0.9 until this is true (a loading screen may wait for its bar).
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Frames a background load takes to reach 0.9.
  static constexpr int kAsyncFrames = 6;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void registerScene(const std::string& name, Builder builder);
  bool has(const std::string& name) const { return builders_.count(name) > 0; }

  // Replaces the scene at the end of this frame. False (and a log line) when unknown.
  bool load(const std::string& name);
  // Loads over several frames; null (and a log line) when unknown.
  std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);
  bool loadPending() const { return !pending_.empty() || async_ != nullptr; }

  Scene& active() { return *active_; }
  const std::string& activeName() const;

  // Builds `name` now and makes it active (start-up, tests).
  bool loadNow(const std::string& name);

  // Frame phase 7.
  void endOfFrame();

 private:
  void swapTo(const std::string& name);

  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::string pending_;
  std::shared_ptr<AsyncLoad> async_;
  int asyncFrames_ = 0;
};

}  // namespace eng

#pragma once
// The engine's models, by name: `get("pupil_0")` reads <assets>/models/pupil_0.glb
// once and shares it among every instance. A missing or malformed file is written to
// the log in one line naming the file ("Model not loaded: <file>: <why>"), once per
// name, and answers null; the caller shows a placeholder (see ModelInstance.h).
// An engine service: `engine.service<ModelCache>()`.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/model/Model.h"

namespace eng {

class Engine;

class ModelCache {
 public:
  explicit ModelCache(Engine& engine);

  std::shared_ptr<const Model> get(const std::string& name);
  // The file a name stands for.
  std::filesystem::path fileOf(const std::string& name) const;
  // Where the .glb files are (default <assets root>/models).
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

 private:
  Engine& engine_;
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const Model>> models_;  // null remembers a failure
};

}  // namespace eng

/*
 * Loads a named model from disk on its first request and answers later requests for that name from
 * a map.
 */
#include "engine/model/ModelCache.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/model/GltfLoader.h"

namespace eng {

ModelCache::ModelCache(Engine& engine) : engine_(engine), folder_(assetsRoot() / "models") {}

std::filesystem::path ModelCache::fileOf(const std::string& name) const { return folder_ / (name + ".glb"); }

std::shared_ptr<const Model> ModelCache::get(const std::string& name) {
  auto it = models_.find(name);
  if (it != models_.end()) return it->second;
  std::filesystem::path file = fileOf(name);
  GltfResult r = loadGltf(file);
  if (!r.model) engine_.log().write("Model not loaded: " + file.string() + ": " + r.error);
  // The key is the name alone, so a name already asked for keeps its result after setFolder
  // changes the folder.
  models_.emplace(name, r.model);
  return r.model;
}

}  // namespace eng

#include "engine/model/ModelCache.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/model/GltfLoader.h"

namespace eng {

std::mutex ModelCache::sharedMutex_;
std::map<std::string, ModelCache::Parsed> ModelCache::shared_;

ModelCache::ModelCache(Engine& engine) : engine_(engine), folder_(assetsRoot() / "models") {}

std::filesystem::path ModelCache::fileOf(const std::string& name) const { return folder_ / (name + ".glb"); }

std::shared_ptr<const Model> ModelCache::loadShared(const std::filesystem::path& file, std::string& error) {
  std::error_code sizeError, timeError;
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  const auto written = std::filesystem::last_write_time(file, timeError);
  const bool known = !sizeError && !timeError;
  const std::string key = file.lexically_normal().string();
  if (known) {
    std::lock_guard lock(sharedMutex_);
    auto it = shared_.find(key);
    if (it != shared_.end() && it->second.size == size && it->second.written == written)
      return it->second.model;
  }
  GltfResult r = loadGltf(file);
  if (!r.model) {
    error = r.error;
    return nullptr;
  }
  if (known) {
    std::lock_guard lock(sharedMutex_);
    shared_[key] = {size, written, r.model};
  }
  return r.model;
}

std::shared_ptr<const Model> ModelCache::get(const std::string& name) {
  auto it = models_.find(name);
  if (it != models_.end()) return it->second;
  std::filesystem::path file = fileOf(name);
  std::string error;
  std::shared_ptr<const Model> model = loadShared(file, error);
  if (!model) engine_.log().write("Model not loaded: " + file.string() + ": " + error);
  models_.emplace(name, model);
  return model;
}

}  // namespace eng

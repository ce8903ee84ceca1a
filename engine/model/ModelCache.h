#pragma once
// The engine's models, by name: `get("pupil_0")` reads <assets>/models/pupil_0.glb
// once and shares it among every instance. A missing or malformed file is written to
// the log in one line naming the file ("Model not loaded: <file>: <why>"), once per
// name, and answers null; the caller shows a placeholder (see ModelInstance.h).
// An engine service: `engine.service<ModelCache>()`.
//
// Models are read-only once loaded, so every engine of the process shares them: a
// file read by one engine (a level, then the next level in a fresh engine) is not
// parsed again by the others while its size and modification time stay the same.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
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

  // The process-wide store of parsed files behind every engine's cache; `error` says
  // why when the answer is null (failures are not kept: a fixed file loads next time).
  static std::shared_ptr<const Model> loadShared(const std::filesystem::path& file, std::string& error);

 private:
  // A parsed file, with what told it apart on disk when it was read.
  struct Parsed {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::shared_ptr<const Model> model;
  };

  Engine& engine_;
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const Model>> models_;  // null remembers a failure

  static std::mutex sharedMutex_;
  static std::map<std::string, Parsed> shared_;
};

}  // namespace eng

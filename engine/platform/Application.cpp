/*
 * Passes quit requests to the engine and hands out the user data directory, creating it on demand.
 * After a success created_ skips the file system; after a failure each call tries again but logs
 * nothing more until setUserDataDir() resets both flags.
 */
#include "engine/platform/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"

namespace eng {

namespace fs = std::filesystem;

Application::Application(Engine& engine) : engine_(engine), dir_(defaultUserDataDir()) {}

// Beside the preference store, so every file of the game sits in one place.
fs::path Application::defaultUserDataDir() { return Prefs::defaultPath().parent_path(); }

void Application::quit() { engine_.quit(); }

void Application::setUserDataDir(fs::path dir) {
  dir_ = std::move(dir);
  created_ = false;
  failureLogged_ = false;
}

fs::path Application::userDataDir() {
  if (created_) return dir_;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  // Existence decides here, since create_directories() also returns false for a directory that was
  // already there.
  if (fs::is_directory(dir_, ec)) {
    created_ = true;
  } else if (!failureLogged_) {
    failureLogged_ = true;
    engine_.log().write("Cannot create the user data directory " + dir_.string() +
                        (ec ? ": " + ec.message() : std::string()));
  }
  return dir_;
}

}  // namespace eng

#pragma once
// The application as the device sees it (engine.service<Application>()): quitting,
// the screen orientation the game asks for (landscape left unless changed; the
// window applies it), and the user data directory where the game's files live:
// $XDG_DATA_HOME/quillora, else ~/.local/share/quillora, created on first use. A
// directory that cannot be created is logged once; the path is still answered.

#include <filesystem>
#include <string>

namespace eng {

class Engine;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Application {
 public:
  explicit Application(Engine& engine);

  // Ends the run after the current frame.
  void quit();

  ScreenOrientation orientation() const { return orientation_; }
  void setOrientation(ScreenOrientation o) { orientation_ = o; }

  std::filesystem::path userDataDir();
  // Tests and --prefs style overrides.
  void setUserDataDir(std::filesystem::path dir);
  // The same directory, as text.
  std::string persistentPath() { return userDataDir().string(); }

  static std::filesystem::path defaultUserDataDir();

 private:
  Engine& engine_;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  std::filesystem::path dir_;
  bool created_ = false;
  bool failureLogged_ = false;
};

}  // namespace eng

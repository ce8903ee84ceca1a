#pragma once
// A headless engine with the game's scenes registered and a clock pinned to a known
// date, plus the few questions the front-end tests ask of what is on screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

namespace fe {

inline constexpr double kDt = 1.0 / 60.0;
inline const eng::DateTime kMonday{2024, 5, 6, 9, 30, 0};

class FrontEndTest : public ::testing::Test {
 protected:
  FrontEndTest();
  ~FrontEndTest() override;

  // A new engine (a restart of the game) over the same preference file.
  void restart();
  void open(const std::string& sceneName);
  bool visible(const std::string& name) const;
  eng::Button* button(const std::string& name) const;
  // Clicks a visible, interactable button; false when there is none.
  bool click(const std::string& name);
  eng::GameObject* object(const std::string& name) const;
  eng::Image* image(const std::string& name) const;
  std::string text(const std::string& name) const;
  const std::string& sceneName() const;
  void runSeconds(double s) { engine->runSeconds(s, kDt); }

  std::filesystem::path dir;
  std::unique_ptr<eng::Engine> engine;

 private:
  void boot();
};

}  // namespace fe

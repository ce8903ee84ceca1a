#pragma once
// What the autoplay bot can see: the visible UI (buttons, texts) and where objects
// appear on screen, as a player would. Nothing here reads a component's inner state.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UiRegistry.h"

namespace app::bot {

class BotView {
 public:
  explicit BotView(eng::Engine& engine);

  // Takes one look at the screen for the bot's turn this frame: until unpin(), the
  // queries answer from it instead of looking again. Returns the screen's change
  // stamp (see UiRegistry), the same as long as nothing on screen changed.
  uint64_t pin();
  void unpin() { pinned_ = nullptr; }

  bool buttonVisible(const std::string& name) const;
  bool buttonInteractable(const std::string& name) const;
  // The text shown on a visible object of that name (or its first text child).
  std::optional<std::string> textOf(const std::string& objectName) const;
  std::vector<std::string> visibleButtonNames() const;
  std::vector<std::string> visibleTexts() const;
  const std::string& sceneName() const;
  double now() const { return engine_.time().unscaledTime(); }
  // The UI strings table's words for a key, as the screen shows them.
  const std::string& say(const std::string& key) const;

 private:
  const eng::UiRegistry::View& screen() const;

  eng::Engine& engine_;
  eng::UiRegistry& ui_;
  const eng::UiRegistry::View* pinned_ = nullptr;
};

}  // namespace app::bot

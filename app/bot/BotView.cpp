/*
 * Answers the bot's questions about the screen from the UI registry's view of the current scene.
 * Between pin() and unpin() the button and text queries read one kept view; otherwise each query
 * asks the registry afresh.
 */
#include "app/bot/BotView.h"

#include "director/UiStrings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app::bot {

BotView::BotView(eng::Engine& engine) : engine_(engine), ui_(engine.service<eng::UiRegistry>()) {}

uint64_t BotView::pin() {
  // Only a pointer to the registry's view is kept, so it must be unpinned before that view can go
  // away. The stamp is read after view(), so that it belongs to this look.
  pinned_ = &ui_.view(engine_.scene());
  return ui_.lastStamp();
}

const eng::UiRegistry::View& BotView::screen() const {
  return pinned_ ? *pinned_ : ui_.view(engine_.scene());
}

bool BotView::buttonVisible(const std::string& name) const { return screen().button(name) != nullptr; }

bool BotView::buttonInteractable(const std::string& name) const {
  eng::Button* b = screen().button(name);
  return b && b->isInteractable();
}

// No value means no such text is visible, which differs from a visible but empty one.
std::optional<std::string> BotView::textOf(const std::string& objectName) const {
  if (eng::Text* t = screen().text(objectName)) return t->text;
  return std::nullopt;
}

std::vector<std::string> BotView::visibleButtonNames() const {
  std::vector<std::string> out;
  for (eng::Button* b : screen().buttons) out.push_back(b->gameObject().name());
  return out;
}

std::vector<std::string> BotView::visibleTexts() const {
  std::vector<std::string> out;
  for (eng::Text* t : screen().texts) out.push_back(t->text);
  return out;
}

// Read live from the engine, even while a view is pinned.
const std::string& BotView::sceneName() const { return engine_.scenes().activeName(); }

const std::string& BotView::say(const std::string& key) const { return game::uiText(engine_, key); }

}  // namespace app::bot

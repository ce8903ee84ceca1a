#include "app/bot/BotView.h"

#include "director/UiStrings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace app::bot {

bool BotView::buttonVisible(const std::string& name) const {
  return eng::UiSystem::findButton(engine_.scene(), name) != nullptr;
}

bool BotView::buttonInteractable(const std::string& name) const {
  eng::Button* b = eng::UiSystem::findButton(engine_.scene(), name);
  return b && b->isInteractable();
}

std::optional<std::string> BotView::textOf(const std::string& objectName) const {
  for (eng::Text* t : eng::UiSystem::visibleTexts(engine_.scene())) {
    const eng::GameObject& o = t->gameObject();
    if (o.name() == objectName || (o.parent() && o.parent()->name() == objectName)) return t->text;
  }
  return std::nullopt;
}

std::vector<std::string> BotView::visibleButtonNames() const {
  std::vector<std::string> out;
  for (eng::Button* b : eng::UiSystem::visibleButtons(engine_.scene())) out.push_back(b->gameObject().name());
  return out;
}

std::vector<std::string> BotView::visibleTexts() const {
  std::vector<std::string> out;
  for (eng::Text* t : eng::UiSystem::visibleTexts(engine_.scene())) out.push_back(t->text);
  return out;
}

const std::string& BotView::sceneName() const { return engine_.scenes().activeName(); }

const std::string& BotView::say(const std::string& key) const { return game::uiText(engine_, key); }

}  // namespace app::bot

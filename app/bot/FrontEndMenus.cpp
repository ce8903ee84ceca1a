/*
 * Tries a fixed list of buttons for the current scene and stops at the first click that succeeds,
 * so the order within each list is the priority.
 */
#include "app/bot/FrontEndMenus.h"

#include "director/SceneNames.h"

namespace app::bot {

namespace {
// False also when the click itself fails, which lets the caller's || chain go on to the next
// button.
bool press(const BotView& view, VirtualPlayer& hands, const char* name) {
  return view.buttonInteractable(name) && hands.clickButton(name);
}
}  // namespace

bool FrontEndMenus::act(const BotView& view, VirtualPlayer& hands, Goal /*goal*/) {
  const std::string& scene = view.sceneName();
  if (scene == scenes::kMainMenu)
    return press(view, hands, "AcceptPolicy") || press(view, hands, "noexit") ||
           press(view, hands, "PlayLevel");
  if (scene == scenes::kPlayerSelection)
    return press(view, hands, "OK") || press(view, hands, "DNTBUYCAR") || press(view, hands, "playlevel");
  return false;
}

}  // namespace app::bot

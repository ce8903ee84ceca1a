#include "app/bot/ClassroomTouches.h"

#include "engine/core/Scene.h"

namespace app::bot {

bool ClassroomTouches::act(const BotView& view, VirtualPlayer& hands, Goal /*goal*/) {
  // A marker is shown (find sees switched-on objects only).
  // The rhythm lessons' rate box comes before the teacher's lines.
  if (view.buttonInteractable("HideRateus")) return hands.clickButton("HideRateus");
  // While the last touch's fade runs there is nothing to look for.
  if (view.now() < nextBoardTouch_) return false;
  const eng::Scene& scene = engine_.scene();
  const char* place = nullptr;
  if (scene.find("WhiteBoardPoint")) place = "WhiteBoard";
  if (scene.find("TablePoint") || scene.find("TablePoint22")) place = "Table";
  if (!place) return false;
  // A touch starts a fade; give it time before touching again.
  nextBoardTouch_ = view.now() + 2.5;
  std::string why;
  return hands.tapObject(place, why);
}

}  // namespace app::bot

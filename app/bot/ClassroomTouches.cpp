#include "app/bot/ClassroomTouches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace app::bot {

bool ClassroomTouches::showing(size_t marker) {
  const eng::Scene& scene = engine_.scene();
  if (&scene != markersOf_ || scene.objectCount() != markersAtCount_) {
    markersOf_ = &scene;
    markersAtCount_ = scene.objectCount();
    for (auto& list : markers_) list.clear();
    for (eng::GameObject* o : scene.allObjects())
      for (size_t i = 0; i < kMarkers.size(); ++i)
        if (o->name() == kMarkers[i]) markers_[i].push_back(o->ref());
  }
  for (const auto& ref : markers_[marker])
    if (const eng::GameObject* o = ref.get())
      if (o->activeInHierarchy() && !o->isDestroyed() && o->name() == kMarkers[marker]) return true;
  return false;
}

bool ClassroomTouches::act(const BotView& view, VirtualPlayer& hands, Goal /*goal*/) {
  // A marker is shown (find sees switched-on objects only).
  // The rhythm lessons' rate box comes before the teacher's lines.
  if (view.buttonInteractable("HideRateus")) return hands.clickButton("HideRateus");
  // While the last touch's fade runs there is nothing to look for.
  if (view.now() < nextBoardTouch_) return false;
  const char* place = nullptr;
  if (showing(0)) place = "WhiteBoard";
  if (showing(1) || showing(2)) place = "Table";
  if (!place) return false;
  // A touch starts a fade; give it time before touching again.
  nextBoardTouch_ = view.now() + 2.5;
  std::string why;
  return hands.tapObject(place, why);
}

}  // namespace app::bot

#pragma once
// The classroom's touchable places: when the marker over the white board or over the
// lab table is showing, it touches the board or the table where they appear on screen,
// as the teacher asked. The same for either goal: losing happens in the lesson itself.

#include <array>
#include <vector>

#include "app/bot/BotStrategy.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace app::bot {

class ClassroomTouches : public BotStrategy {
 public:
  explicit ClassroomTouches(eng::Engine& engine) : engine_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  static constexpr std::array<const char*, 3> kMarkers{"WhiteBoardPoint", "TablePoint", "TablePoint22"};

  // The marker is switched on (as a find by name sees it).
  bool showing(size_t marker);

  eng::Engine& engine_;
  double nextBoardTouch_ = 0;
  // Every object by each marker's name, switched on or not, as the scene held them
  // when it last had this many objects.
  std::array<std::vector<eng::Ref<eng::GameObject>>, kMarkers.size()> markers_;
  const eng::Scene* markersOf_ = nullptr;
  size_t markersAtCount_ = 0;
};

}  // namespace app::bot

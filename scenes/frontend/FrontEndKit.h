#pragma once
// Shared pieces of the front-end scene builders: the layout helpers of the level
// scene's UiKit (anchored in 1280x720 reference units, so a layout stays on screen
// from 16:9 to 21:9, touch targets at least 88 units), plus hidden panels, fill bars,
// sounds, the main camera and the advertising services object every entry scene
// holds (a second copy removes itself, so one instance serves the whole run).

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "scenes/level/UiKit.h"

namespace eng {
class AudioSource;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace eng

namespace scenes::frontend {

using Anchor = scenes::level::Anchor;
using UiKit = scenes::level::UiKit;

class FrontEndKit {
 public:
  static constexpr eng::Color kPanel{0.145f, 0.212f, 0.431f, 1};  // the skin's navy
  static constexpr eng::Color kBackdrop{0.2f, 0.45f, 0.75f, 1};

  static eng::GameObject* hidden(eng::GameObject* obj);
  // A dialog: a full-screen dimmer holding a centred box with a message.
  static eng::GameObject* dialog(eng::GameObject* canvas, const std::string& name,
                                 const std::string& message);
  // A horizontal bar: a dark track with a fill image child named `fillName`.
  static eng::Image* bar(eng::GameObject* parent, const std::string& fillName, eng::Vec2 anchor,
                         eng::Vec2 position, eng::Vec2 size, eng::Color fill);
  static eng::Ref<eng::Text> textRef(eng::GameObject* obj);
  // The front end's music: the loop of the "menu" place in the music table.
  static std::string menuLoop();
  static eng::Ref<eng::AudioSource> sound(eng::Scene& scene, const std::string& name, const std::string& clip,
                                          bool loop);
  static eng::GameObject* mainCamera(eng::Scene& scene, eng::Vec3 at, eng::Vec3 euler = {});
  // The advertising services object: video ads manager, connectivity watch, banner
  // manager and the second network's interstitial.
  static void addAdServices(eng::Scene& scene);
};

}  // namespace scenes::frontend

/*
 * Builds the pieces that the front-end scene builders assemble: dialogs, bars, sounds, the camera
 * and the advertising object. The helpers keep no state; they create objects under the given
 * parent or scene and mostly return the object, component or reference that the caller goes on to
 * wire. Visual pieces are nested UiKit panels, so hiding the outermost one hides the whole piece.
 */
#include "scenes/frontend/FrontEndKit.h"

#include "director/AssetsRoot.h"
#include "director/PlaceMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/BannerAdsManager.h"
#include "services/CheckInternet.h"
#include "services/InterstitialNetwork.h"
#include "services/VideoAdsManager.h"

namespace scenes::frontend {

// Returns the object it was given, so a creation call can be wrapped and still be followed by
// ref(). The pointer must not be null.
eng::GameObject* FrontEndKit::hidden(eng::GameObject* obj) {
  obj->setActive(false);
  return obj;
}

eng::GameObject* FrontEndKit::dialog(eng::GameObject* canvas, const std::string& name,
                                     const std::string& message) {
  eng::GameObject* dim = UiKit::panel(canvas, name, Anchor::Center, {}, {}, {0, 0, 0, 0.55f});
  // Builders look the box up by this name to hang buttons on it, as in findChild("ExitCanvasBox"),
  // so the suffix must stay.
  eng::GameObject* box = UiKit::panel(dim, name + "Box", Anchor::Center, {}, {760, 420}, kPanel);
  UiKit::text(box, name + "Text", message, Anchor::Top, {0, 40}, {700, 200}, 34)
      ->getComponent<eng::Text>()
      ->color = eng::Color::white();
  return dim;
}

eng::Image* FrontEndKit::bar(eng::GameObject* parent, const std::string& fillName, eng::Vec2 anchor,
                             eng::Vec2 position, eng::Vec2 size, eng::Color fill) {
  eng::GameObject* track =
      UiKit::panel(parent, fillName + "Track", anchor, position, size, {0.1f, 0.1f, 0.1f, 0.8f});
  track->getComponent<eng::Image>()->raycastTarget = false;
  eng::GameObject* f = UiKit::panel(track, fillName, Anchor::Center, {}, {}, fill);
  auto* img = f->getComponent<eng::Image>();
  // Track and fill both ignore taps. The fill amount is left to the caller.
  img->raycastTarget = false;
  img->fillMethod = eng::FillMethod::Horizontal;
  return img;
}

// An object without a Text gives an empty reference, not an error.
eng::Ref<eng::Text> FrontEndKit::textRef(eng::GameObject* obj) {
  auto* t = obj->getComponent<eng::Text>();
  return t ? t->ref<eng::Text>() : eng::Ref<eng::Text>();
}

std::string FrontEndKit::menuLoop() {
  auto table = game::PlaceMusic::load(game::AssetsRoot::dataFile(game::PlaceMusic::kFileName));
  return table.loopOfPlace(game::PlaceMusic::kMenuPlace);
}

eng::Ref<eng::AudioSource> FrontEndKit::sound(eng::Scene& scene, const std::string& name,
                                              const std::string& clip, bool loop) {
  auto* source = scene.create(name)->addComponent<eng::AudioSource>();
  source->setClip(clip);
  source->setLoop(loop);
  // A loop starts by itself; a one-shot such as the click waits to be played.
  source->setPlayOnAwake(loop);
  return source->ref<eng::AudioSource>();
}

eng::GameObject* FrontEndKit::mainCamera(eng::Scene& scene, eng::Vec3 at, eng::Vec3 euler) {
  eng::GameObject* cam = scene.create("MainCamera");
  cam->setTag("MainCamera");
  cam->transform().setPosition(at);
  cam->transform().setEulerAngles(euler);
  cam->addComponent<eng::Camera>();
  return cam;
}

void FrontEndKit::addAdServices(eng::Scene& scene) {
  eng::GameObject* obj = scene.create("AdsManager");
  auto* ads = obj->addComponent<game::VideoAdsManager>();
  ads->androidGameID = "quillora-android-video";
  ads->iOSGameID = "quillora-ios-video";
  obj->addComponent<game::CheckInternet>();
  auto* banner = obj->addComponent<game::BannerAdsManager>();
  banner->fbads = obj->addComponent<game::InterstitialNetwork>()->ref<game::InterstitialNetwork>();
}

}  // namespace scenes::frontend

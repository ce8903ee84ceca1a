/*
 * Builds the opening screen in two parts: a logo canvas that shows at once, with the name and a
 * bar, and a tagline canvas that starts hidden. A presentation component on the bar's panel links
 * them, holding references to the bar's image and to the tagline. The advertising services and a
 * separate component on its own object are created alongside.
 */
#include "scenes/frontend/LogoScene.h"

#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LogoPresetation.h"
#include "frontend/VideoLogoC.h"
#include "scenes/frontend/FrontEndKit.h"

namespace scenes::frontend {

void LogoScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kLogo, [](eng::Scene& s) { build(s); });
}

void LogoScene::build(eng::Scene& scene) {
  scene.beginBuild();
  FrontEndKit::mainCamera(scene, {0, 1, -10});
  FrontEndKit::addAdServices(scene);
  scene.create("VideoLogoC")->addComponent<game::VideoLogoC>();

  eng::GameObject* canvas = UiKit::canvas(scene, "LogoCanvas", 0);
  eng::GameObject* logo =
      UiKit::panel(canvas, "LogoPanel", UiKit::layout(canvas, "logo", "LogoPanel"), FrontEndKit::kBackdrop);
  UiKit::text(logo, "GameName", UiKit::say(scene, "logo.gameName"), UiKit::layout(logo, "logo", "GameName"),
              96)
      ->getComponent<eng::Text>()
      ->color = eng::Color::white();
  // The fill panel goes once it has run; the name stays.
  eng::GameObject* fillPanel =
      UiKit::panel(logo, "LogoFillPanel", UiKit::layout(logo, "logo", "LogoFillPanel"), {0, 0, 0, 0});
  eng::Image* filler =
      FrontEndKit::bar(fillPanel, "logoFiller", Anchor::Center, {}, {600, 24}, {1, 0.85f, 0.2f, 1});
  eng::GameObject* tagline = FrontEndKit::hidden(UiKit::canvas(scene, "TaglineCanvas", 1));
  UiKit::text(tagline, "Tagline", UiKit::say(scene, "logo.tagline"),
              UiKit::layout(tagline, "logo", "Tagline"), 40)
      ->getComponent<eng::Text>()
      ->color = eng::Color::white();

  // The component sits on the panel that holds the bar, not on the logo panel, so removing its own
  // object leaves the name on screen.
  auto* presentation = fillPanel->addComponent<game::LogoPresetation>();
  presentation->execution = true;
  presentation->logoFiller = filler->ref<eng::Image>();
  // What the presentation calls its main canvas is the hidden tagline here, not the canvas that
  // carries the logo.
  presentation->mainCanvas = tagline->ref();
  presentation->loadSceneAfter = 0.5f;
  scene.endBuild();
}

}  // namespace scenes::frontend

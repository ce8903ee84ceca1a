/*
 * Builds the loading screen: a backdrop with a caption and an empty bar, and a loader component
 * that is told which scene to bring up and which objects show its progress. The builder only wires
 * these together; the loading itself is the component's work.
 */
#include "scenes/frontend/LoadingScene.h"

#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/loadingscene.h"
#include "scenes/frontend/FrontEndKit.h"

namespace scenes::frontend {

void LoadingScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kLoading, [](eng::Scene& s) { build(s); });
}

void LoadingScene::build(eng::Scene& scene) {
  scene.beginBuild();
  FrontEndKit::mainCamera(scene, {0, 1, -10});
  eng::GameObject* canvas = UiKit::canvas(scene, "LoadingCanvas", 0);
  eng::GameObject* screen =
      UiKit::panel(canvas, "loadobj", UiKit::layout(canvas, "loading", "loadobj"), FrontEndKit::kBackdrop);
  UiKit::text(screen, "LoadingText", UiKit::say(scene, "menu.loading"),
              UiKit::layout(screen, "loading", "LoadingText"), 44)
      ->getComponent<eng::Text>()
      ->color = eng::Color::white();
  eng::Image* fill = FrontEndKit::bar(screen, "loadingBarFiller", Anchor::Center, {0, 40}, {700, 32},
                                      {0.3f, 0.85f, 0.35f, 1});
  // The bar starts empty, and the loader receives this same image below.
  fill->setFillAmount(0);
  auto* loader = scene.create("loadingscene")->addComponent<game::loadingscene>();
  // The target is the level scene whatever was picked; the choice of level does not pass through
  // here.
  loader->levelName = scenes::kLevel;
  loader->loadobj = screen->ref();
  loader->loadingBarFiller = fill->ref<eng::Image>();
  scene.endBuild();
}

}  // namespace scenes::frontend

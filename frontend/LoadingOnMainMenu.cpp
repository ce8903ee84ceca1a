/*
 * Advances a fill image by frame time and swaps the loading screen for the menu once it is full.
 * Without a bar image update() returns early, so the swap never happens.
 */
#include "frontend/LoadingOnMainMenu.h"

#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void LoadingOnMainMenu::start() {
  if (loadingBarFiller) loadingBarFiller->setFillAmount(0);
}

void LoadingOnMainMenu::update() {
  eng::Image* bar = loadingBarFiller.get();
  if (!bar) return;
  bar->setFillAmount(bar->fillAmount() + Speed * time().deltaTime());
  // The exact comparison works because the image caps the fill at 1.
  if (bar->fillAmount() != 1.0f) return;
  SceneRefs::setShown(loadobj, false);
  gameObject().setActive(false);
  SceneRefs::setShown(MainCanvas, true);
  if (MainCam)
    if (auto* anim = MainCam->getComponent<eng::Animator>()) anim->setEnabled(true);
}

}  // namespace game

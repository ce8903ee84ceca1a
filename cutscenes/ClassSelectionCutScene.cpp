/*
 * Chooses at start between the class board and the bus arrival by a stored flag, which it clears
 * so that the next start shows the board. The arrival runs as a sequence over the shared bus
 * steps.
 */
#include "cutscenes/ClassSelectionCutScene.h"

#include "cutscenes/CutsceneSteps.h"
#include "cutscenes/Fadeinout.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace game {

void ClassSelectionCutScene::start() {
  CutsceneSteps::show(DoorInstruction, false);
  if (prefs().getInt(kTutorialKey) != 1) {
    CutsceneSteps::show(ClassSelectionPanel, true);
    CutsceneSteps::show(Env, false);
    return;
  }
  // Cleared before the arrival plays, so leaving the scene halfway does not bring it back.
  prefs().setInt(kTutorialKey, 0);
  if (Hero && HeroPosition) {
    Hero->transform().setPosition(HeroPosition->transform().position());
    Hero->transform().setRotation(HeroPosition->transform().rotation());
  }
  CutsceneSteps::show(Env, true);
  if (!fade)
    if (auto* f = scene().findObjectOfType<Fadeinout>()) fade = f->ref<Fadeinout>();
  startSequence(arrival(), "arrival");
}

eng::Sequence ClassSelectionCutScene::arrival() {
  // Made before it is awaited: a temporary argument must not span the suspension.
  eng::Sequence bus = CutsceneSteps::busArrival({BusModel, Kids, Cameras, fade});
  co_await bus;
  CutsceneSteps::show(DoorInstruction, true);
}

}  // namespace game

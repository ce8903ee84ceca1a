#pragma once
// The front end's values that live for the whole run rather than one scene visit
// (engine.service<FrontEndRun>()), so a fresh engine is a fresh run: the logo's
// first-launch flag, the main menu's lock and auto-play switches and the end of the
// coin waiting time, the class selection scene's live instance, last class played
// and the class being unlocked, and the pupil material the outfit is put on.

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"

namespace eng {
class Engine;
}

namespace game {

class ClassSelection;
class PupilMaterial;

class FrontEndRun {
 public:
  explicit FrontEndRun(eng::Engine&);

  // LogoPresetation: cleared when the player selection screen opens.
  bool firstLaunch = true;

  // mainmenu: LockPanel is hidden only while Unlock is 1.
  int Unlock = 0;
  // mainmenu: 1 at start makes the menu go straight on to Play.
  int Playerselection = 0;
  // mainmenu: the end of the coin waiting time.
  std::optional<eng::DateTime> nexttade;

  // ClassSelection.
  eng::Ref<ClassSelection> instance;
  int levelno = 0;
  int checkvalue = 0;

  // The pupil's material, dressed on the player selection screen.
  std::shared_ptr<PupilMaterial> pupilMaterial;
};

}  // namespace game

#pragma once
// Tells the player when progress is not reaching the disk: when a save of the
// preference store fails (a full disk, a read-only folder, another copy of the game
// holding the store), a notice "Progress could not be saved" shows on top of
// whatever scene is up for kShowSeconds, and again in each new scene while saving
// still fails. It goes as soon as a save works again.

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class SaveNotice : public eng::FrameHook {
 public:
  // The UI strings key of the notice ("Progress could not be saved" in English).
  static constexpr const char* kTextKey = "notice.saveFailed";
  static constexpr const char* kObjectName = "SaveNotice";
  // Above every other canvas.
  static constexpr int kSortingOrder = 10000;
  // Real seconds the notice stays up; it then leaves the HUD's timer free.
  static constexpr double kShowSeconds = 5;

  explicit SaveNotice(eng::Engine& engine);
  ~SaveNotice() override;
  SaveNotice(const SaveNotice&) = delete;
  SaveNotice& operator=(const SaveNotice&) = delete;

  // Creates the engine's notice service (once).
  static void install(eng::Engine& engine) { engine.service<SaveNotice>(); }

  void endFrame() override;
  bool showing() const;

 private:
  void build();

  eng::Engine& engine_;
  eng::Ref<eng::GameObject> notice_;
  double shownAt_ = 0;
  bool wasFailing_ = false;
};

}  // namespace game

#pragma once
// Tells the player when progress is not reaching the disk: while the preference
// store's last save failed (a full disk, a read-only folder, another copy of the game
// holding the store), a notice "Progress could not be saved" stays on top of
// whatever scene is up. It goes as soon as a save works again.

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class SaveNotice : public eng::FrameHook {
 public:
  static constexpr const char* kText = "Progress could not be saved";
  static constexpr const char* kObjectName = "SaveNotice";
  // Above every other canvas.
  static constexpr int kSortingOrder = 10000;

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
};

}  // namespace game

#pragma once
// The celebration camera beside the level: it follows the director's `time`, takes
// the last active pupil of `playerList` and its "RotCam" child on its first frame,
// orbits RotCam around the pupil at 100 degrees per second while the director's
// `timeDeath` is set, and pulls it back at 2 units per second while `celebrate` is
// set; with `celebrate` off RotCam stays hidden. startQuest(id) sets a level up.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class QuestManager;

class QuestProgress : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr float kOrbitSpeed = 100;  // degrees per second
  static constexpr float kPullBack = 2;      // units per second
  static constexpr double kCelebrateWait = 3;

  QuestProgress() : playerList(3) {}

  ObjectRef questManager;  // the director's object
  std::vector<ObjectRef> playerList;
  ObjectRef player;
  ObjectRef RotCam;
  bool startCelebrateAnim = false;
  double time = 100;
  bool startFollow = true;

  void start() override;
  void update() override;

  void startQuest(int questId);
  int GetQuestID() const;
  double getTime() const { return time; }

 private:
  QuestManager* director() const;
  void takePlayer();
  void orbit(float dt);
  void pullBack(float dt);
  eng::Sequence celebrateWait();
};

}  // namespace game

#pragma once
// A goal point: a trigger volume at the place a walking level ends. The first
// collider tagged "Player" to enter it reports the goal once: a second later the
// director's controls go off and a "Success" target is passed to its targetKilled.
// Later entries change nothing. Without a director in the scene it does nothing.

#include "engine/core/Component.h"

namespace game {

class QuestManager;

class SuccessPoint : public eng::Component {
 public:
  eng::Ref<QuestManager> questM;
  bool isSuccess = true;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // The shared goal report: wait 1 s, controls off, "succcess", a "Success" target.
  static eng::Sequence succeed(eng::Component& owner, eng::Ref<QuestManager> director);
  static QuestManager* director(eng::Component& self, eng::Ref<QuestManager>& cached);
};

}  // namespace game

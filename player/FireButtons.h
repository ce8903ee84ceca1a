#pragma once
// Keeps each of the pupil's attacks listening only while one of its fire buttons is
// on screen (a touch control shown, or an object switched on): a level that shows no bow buttons takes no bow
// shots from the keyboard either, and two attacks that share a button name never both listen. An attack
// switched off this way still finishes a shot it has begun.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class FireButtons : public eng::Component {
 public:
  struct Binding {
    eng::Ref<eng::Component> attack;
    std::vector<eng::Ref<eng::GameObject>> buttons;
  };
  std::vector<Binding> bindings;

  void bind(eng::Component& attack, std::vector<eng::Ref<eng::GameObject>> buttons);
  void update() override;

  // Whether a fire button is on screen: its touch control shown, or the object on.
  static bool onScreen(const eng::Ref<eng::GameObject>& button);
};

}  // namespace game

#pragma once
// The two companions that fight beside the pupil, on the pupil's object. On start all
// companion models are hidden, both companions get the hurt and attack voices of the
// player family (0 robots, 1 monsters), and each is dressed by `Count`: which model
// it wears, and whether it shoots from 15 units or punches from 3. Afterwards Friend 1
// is kept at least 5 units from Friend 2.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace game {

class FriendsAttack : public eng::Component {
 public:
  static constexpr float kMinApart = 5;
  static constexpr float kShootingReach = 15;
  static constexpr float kPunchingReach = 3;

  struct Voices {
    std::string hurt, attack;
  };
  // One companion's look and way of fighting for one `Count`.
  struct Pairing {
    int model1;
    bool punch1;
    int model2;
    bool punch2;
  };
  static constexpr std::array<Pairing, 6> kPairings{{
      {1, false, 2, false},
      {2, false, 0, false},
      {0, false, 1, false},
      {4, true, 5, true},
      {5, true, 3, true},
      {3, true, 4, true},
  }};

  using ObjectRef = eng::Ref<eng::GameObject>;
  ObjectRef Friend1, Friend2;
  int Count = 0;
  std::vector<ObjectRef> Friend1Models, Friend2Models;
  std::vector<eng::Ref<eng::Animator>> Friend1Anim, Friend2Anim;
  std::vector<std::string> Friend1DeathBody, Friend2DeathBody;  // templates
  std::vector<std::string> FireAnimation, PunchAnimation;
  std::string Bullet, Melee;  // attack templates
  // The companions' voices by player family (0 robot sounds, 1 monster sounds).
  std::array<Voices, 2> familyVoices;

  void start() override;
  void update() override;

 private:
  struct Outfit {
    const std::vector<ObjectRef>& models;
    const std::vector<eng::Ref<eng::Animator>>& anims;
    const std::vector<std::string>& deathBodies;
  };
  void dress(eng::GameObject& companion, const Outfit& outfit, int model, bool punch);
  void keepApart();
};

}  // namespace game

#pragma once
// The rules every attack and power of the pupil keeps with the rest of its rig, on
// the hero's attack trigger: one may start only while `Fireball` is set (no other
// attack, power or jump runs); starting clears it and, unless the action lets the
// pupil keep moving, stands the pupil still through the speed mode; the end sets
// both back (walking, ready). Attacks fire on their button held or key J pressed
// this frame; the first attack whose check runs in a frame takes it, the others
// then see `Fireball` cleared, so J starts exactly one.

#include <string>
#include <string_view>

namespace eng {
class Animator;
class AttackTrigger;
class Engine;
class GameObject;
}  // namespace eng

namespace game {

class AttackContract {
 public:
  static eng::AttackTrigger* triggerOf(const eng::GameObject* hero);
  // `Fireball` of the hero's attack trigger (false without one).
  static bool ready(const eng::GameObject* hero);
  // The button held, or J pressed this frame.
  static bool pressed(eng::Engine& engine, std::string_view button);
  // Clears `Fireball`; with `standStill`, speed mode "0".
  static void begin(eng::GameObject* hero, bool standStill = true);
  // Sets `Fireball` again; with `walk`, speed mode "10".
  static void release(eng::GameObject* hero, bool walk = true);
  // Spawns `prefab` at `at` (position and rotation) and sets up its projectile with
  // the attack values and the hero as a "Player" shooter. Null when the template is
  // unknown.
  static eng::GameObject* launch(eng::GameObject* hero, const std::string& prefab, const eng::GameObject& at,
                                 int str, int matk);
  // The hero's attack values (its status's addAtk and addMatk) into `str` and `matk`;
  // left as they are when it has no status.
  static void readValues(const eng::GameObject* hero, int& str, int& matk);
  // Plays `clip` once on `on`'s audio source, when both are there.
  static void playSound(eng::GameObject& on, const std::string& clip);
  // The strike of every attack and of the bow: the attack values read, `sound` played on
  // `self`, and `prefab` launched at `at` with them.
  static eng::GameObject* strike(eng::GameObject& self, eng::GameObject* hero, const std::string& sound,
                                 const std::string& prefab, const eng::GameObject& at, int& str, int& matk);
  // Whether the hero's flying power has it in the air (the nearest flight state up
  // from the hero).
  static bool flying(const eng::GameObject* hero);
  // Aiming from the air: the "Arms" and "Body" layers weighed in or out and the
  // "Fire" flag set to match.
  static void aim(eng::Animator* anim, bool on);
};

}  // namespace game

#pragma once
// The visible model of a character, as the zone helpers need it: the model its
// creature AI turns (or the status component names), else the character itself.

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

eng::GameObject& enemyModel(eng::GameObject& character);
// Plays `state` on the model: an Animator state (or sets a bool parameter of that name),
// else a clip of its clip player. Nothing when the model has neither.
void playOnModel(eng::GameObject& model, const char* state);

}  // namespace game

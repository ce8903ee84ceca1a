#include "scenes/level/sports/ThrowingArea.h"

#include "director/QuestManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/sports/SportsParts.h"
#include "sports/ThrowBall.h"

namespace scenes::level {

namespace {

using P = SportsParts;

eng::GameObject* named(const eng::Scene& scene, const std::string& name) {
  for (eng::GameObject* o : scene.allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

eng::GameObject* counter(eng::GameObject* parent, const std::string& name, const std::string& label,
                         float y) {
  eng::GameObject* box =
      P::hidden(UiKit::panel(parent, name, Anchor::TopRight, {-40, y}, {300, 56}, {0, 0, 0, 0.45f}));
  UiKit::text(box, name + "Label", label, Anchor::Left, {10, 0}, {200, 50}, 24);
  UiKit::text(box, name + "Count", "0", Anchor::Right, {-10, 0}, {80, 50}, 30);
  return box;
}

// Force factors for a 0.6 kg ball thrown from 6 units before the basket and 1.5 units
// below it: on the band it flies there in about 0.8 s; above it the vertical error
// sends it over, below it the sideways error sends it past.
void tune(game::ThrowBall& t) {
  t.ThrowForceinX = 1;
  t.ThrowForceinY = 72;
  t.ThrowForceinZ = 32.1f;
  t.WrongThrowForceinX = 100;
  t.WrongThrowForceinY = 150;
}

}  // namespace

void ThrowingArea::build(LevelBuild& b, eng::GameObject& canvas) {
  eng::GameObject* ball = named(b.scene, "Ball");
  eng::GameObject* basket = named(b.scene, "Basket");
  if (!ball || !basket) return;
  auto* body = ball->addComponent<eng::Rigidbody>();
  body->isKinematic = true;
  body->mass = 0.6f;
  ball->addComponent<eng::SphereCollider>()->radius = 0.12f;
  ball->addComponent<eng::AudioSource>();
  auto* game = ball->addComponent<game::ThrowBall>();
  tune(*game);
  game->MinValue = kBandMin;
  game->MaxValue = kBandMax;
  game->BallPosition = b.ref(b.group("BallPosition", ball->parent(), ball->transform().localPosition()));
  game->Target = b.ref(basket);
  P::trigger(b, "BasketGoal", basket, {}, {1, 0.8f, 1}, "Goal");
  game->ApplauseSound = "applause";
  game->BallHitSound = "ballhit";

  eng::GameObject* panel = UiKit::panel(&canvas, "BallThrowing", Anchor::Center, {}, {}, {0, 0, 0, 0});
  // A layout holder over the whole screen: taps go through it to the world.
  panel->getComponent<eng::Image>()->raycastTarget = false;
  eng::GameObject* goals = counter(panel, "GoalImage", UiKit::say(panel, "sports.goalLabel"), 110);
  eng::GameObject* throws = counter(panel, "ThrowImage", UiKit::say(panel, "sports.throwsLabel"), 176);
  game->GoalImage = b.ref(goals);
  game->ThrowImage = b.ref(throws);
  game->GoalText = P::textOf(goals->findChild("GoalImageCount"));
  game->ThrowText = P::textOf(throws->findChild("ThrowImageCount"));
  game->GoalImageEffect = b.ref(P::hidden(UiKit::text(panel, "GoalEffect", UiKit::say(panel, "sports.goal"),
                                                      Anchor::Center, {0, -60}, {400, 80}, 56)));
  game->MissedImageEffect = b.ref(P::hidden(UiKit::text(
      panel, "MissedEffect", UiKit::say(panel, "sports.missed"), Anchor::Center, {0, -60}, {400, 80}, 56)));

  // Left of the throw button, below the counters, clear of the target icons on the left.
  eng::GameObject* bar = P::powerBar(panel, "ThrowPowerBar", Anchor::Right, {-260, 40}, kBandMin, kBandMax);
  auto* scroll = bar->getComponent<eng::Scrollbar>();
  game->Scroll = scroll->ref<eng::Scrollbar>();
  P::hidden(bar);

  eng::Ref<game::ThrowBall> ref = game->ref<game::ThrowBall>();
  game->HitButton = b.ref(P::hidden(UiKit::button(panel, "BallHit", UiKit::say(panel, "sports.throw"),
                                                  Anchor::BottomRight, {-60, -60}, {170, 170}, [ref] {
                                                    if (ref) ref->BallHit();
                                                  })));
}

}  // namespace scenes::level

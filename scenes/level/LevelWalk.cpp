#include "scenes/level/LevelWalk.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/kits/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "player/TPSCameraC.h"
#include "scenes/level/FreeWalk.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelPowers.h"
#include "scenes/level/LevelWorld.h"
#include "scenes/level/player/PupilRig.h"

namespace scenes::level {

namespace {
constexpr float kGroundSide = 400;  // it stays centred under the pupil
constexpr float kGroundDepth = 1;
// From the school's face across the yard back past the dance class, the music class on
// one side and the lab on the other.
constexpr eng::Vec3 kSchoolCentre{0, 6, 6};
constexpr eng::Vec3 kSchoolSize{76, 12, 52};
}  // namespace

void LevelWalk::build(LevelBuild& b) {
  eng::GameObject* obj = b.group(kName, nullptr);
  auto* walk = obj->addComponent<FreeWalk>();
  walk->director = b.qm.ref<game::QuestManager>();
  if (b.qm.canvas) walk->controls = b.ref(b.qm.canvas->gameObject().findChild(PupilRig::kControls));
  if (eng::GameObject* cam = b.qm.MainCam.get()) {
    if (auto* follow = cam->getComponent<eng::FollowCamera>())
      walk->camera = follow->ref<eng::FollowCamera>();
    if (auto* look = cam->getComponent<game::TPSCameraC>()) walk->look = look->ref<game::TPSCameraC>();
  }
  // In the yard inside the gate, facing the school across it.
  walk->start = b.ref(b.group("FreeWalkStart", obj, b.places.origin("Front") + eng::Vec3{0, 0, -2}));
  // Solid grass for the walk only, so no other level's ball or racer meets it.
  // The walk's grass lies where the ground's tiles do (the checked "ground" set names "Ground").
  float grassTop = 0;
  for (const PlaceNode& n : b.places.set("ground"))
    if (n.name == "Ground") grassTop = n.at.y;
  eng::GameObject* grass = b.collider("WalkGround", obj, {0, grassTop - kGroundDepth / 2, 0},
                                      {kGroundSide, kGroundDepth, kGroundSide});
  grass->setActive(false);
  walk->ground = b.ref(grass);
  // The school's rooms are built to be seen from inside, from their seats: in the walk
  // the building is one solid block, walked round, never through.
  eng::GameObject* block = b.collider("SchoolBlock", obj, kSchoolCentre, kSchoolSize);
  block->setActive(false);
  walk->school = b.ref(block);
  LevelPowers::build(b);
  if (walk->controls) walk->powerButtons = b.ref(walk->controls->findChild(LevelPowers::kButtons));
}

}  // namespace scenes::level

/*
 * Prints how the bike behaves, for a person to read: one test loads the whole level through the
 * engine and logs the bike's overlaps and motion over 60 frames, the other builds the bike alone
 * at two headings and logs its inertia and pose. Apart from the checks that the level loads and
 * its bike is found, no value is asserted. The second test can switch parts off through
 * environment variables.
 */
#include <cstdio>
#include "BikeFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "scenes/SceneNames.h"
#include "engine/core/Prefs.h"

namespace vehicles_test {
TEST(Experiment, Level) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", 12);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  engine.frame(1.0 / 60);
  for (int i = 0; i < 60; ++i) {
    eng::GameObject* b = engine.scene().find("rigid_bike");
    ASSERT_TRUE(b);
    auto hits = engine.scene().system<eng::PhysicsWorld>().overlapSphere(b->transform().position(), 1.5f);
    // Overlaps are listed for frames 0 to 2 only; the pose line below still prints on each pass.
    if (i > 2) hits.clear();
    for (auto* c : hits) std::printf("frame %d overlap %s (parent %s)\n", i, c->gameObject().name().c_str(), c->gameObject().parent() ? c->gameObject().parent()->name().c_str() : "-");
    auto p = b->transform().position();
    auto e = b->transform().localEulerAngles(); auto* rb = b->getComponent<eng::Rigidbody>();
    auto* h = engine.scene().find("gameScenario")->getComponent<game::controlHub>();
    std::printf("pos %.2f %.2f %.2f e %.1f %.1f %.1f v %.2f %.2f %.2f com %.2f %.2f %.2f H %.2f V %.2f ts %.3f\n", p.x, p.y, p.z, e.x, e.y, e.z, rb->velocity().x, rb->velocity().y, rb->velocity().z, rb->centerOfMass().x, rb->centerOfMass().y, rb->centerOfMass().z, h->Horizontal, h->Vertical, engine.time().timeScale());
    engine.frame(1.0 / 60);
  }
}
}  // namespace vehicles_test
namespace vehicles_test {
class Experiment2 : public BikeFixture {};
TEST_F(Experiment2, Yaw) {
  for (float yaw : {0.0f, 90.0f}) {
  scene.beginBuild();
  auto parts = scenes::level::BikeRig::build(scene, nullptr, {yaw * 0.1f, 0, 0}, yaw, {});
  scene.endBuild();
  bike = parts.bike;
  // Only the presence of these variables counts, so NOBIKE=0 switches the part off as well.
  if (getenv("NOBIKE")) parts.physics->setEnabled(false);
  if (getenv("NOCRANK")) parts.crank->getComponent<game::padel>()->setEnabled(false);
  if (getenv("NORIDER")) parts.rider->getComponent<game::bike_logic>()->setEnabled(false);
  frames(1);
  { auto* rb = bike->getComponent<eng::Rigidbody>(); auto I = rb->inertiaTensor(); std::printf("yaw %.0f inertia %.3f %.3f %.3f\n", yaw, I.x, I.y, I.z); }
  for (int i = 0; i < 8; ++i) {
    // WIGGLE replaces the plain 0.1 s wait with six single frames, moving the centre of mass
    // between -0.001 and 0.001 in x before each one.
    if (getenv("WIGGLE")) for (int k = 0; k < 6; ++k) { auto* rb = bike->getComponent<eng::Rigidbody>(); rb->setCenterOfMass({k % 2 ? 0.001f : -0.001f, -0.9f, 0}); frames(1); } else
    seconds(0.1);
    auto p = bike->transform().position(); auto e = euler();
    std::printf("yaw %.0f pos %.2f %.2f %.2f e %.1f %.1f %.1f\n", yaw, p.x, p.y, p.z, e.x, e.y, e.z);
  }
  scene.destroy(bike); frames(1);
  }
}
}  // namespace vehicles_test

// Trigger events at scale, in the scene other engines are measured on: N trigger
// spheres of radius 1 and N kinematic spheres of radius 0.5, each swinging in and out
// of its own trigger in the fixed step, with enter and exit callbacks; the moving
// spheres never collide with each other. One benchmark iteration is one fixed step
// (the movers' steps, the physics step, the trigger events).
//
// BM_TriggersPerTriggerQuery is the way triggers used to be found, on plain Bullet
// with the same geometry: a contact test of every trigger each step. It is the
// baseline the pair-cache way is measured against in the same run.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace eng;

constexpr float kSpacing = 5;  // between triggers: a mover only ever reaches its own
constexpr float kSwing = 2;    // a mover's reach either side of its trigger's centre
constexpr float kRate = 3;     // radians per second of the swing

Vec3 triggerCentre(int i, int n) {
  const int side = int(std::ceil(std::sqrt(double(n))));
  return {float(i % side) * kSpacing, 0, float(i / side) * kSpacing};
}

float swing(int i, double t) { return kSwing * float(std::sin(t * kRate + i * 0.37)); }

struct Counter : Component {
  int enters = 0, exits = 0;
  void onTriggerEnter(GameObject&) override { ++enters; }
  void onTriggerExit(GameObject&) override { ++exits; }
};

struct Mover : Component {
  Rigidbody* rb = nullptr;
  Vec3 centre;
  int index = 0;
  void fixedUpdate() override { rb->movePosition(centre + Vec3{swing(index, time().fixedTime()), 0, 0}); }
};

struct TriggerField {
  Engine engine;
  std::vector<Counter*> counters;

  explicit TriggerField(int n) {
    Scene& s = engine.scene();
    s.system<PhysicsWorld>().setGravity({0, 0, 0});
    for (int i = 0; i < n; ++i) {
      const Vec3 c = triggerCentre(i, n);
      GameObject* t = s.create("Zone");
      t->transform().setPosition(c);
      auto* sphere = t->addComponent<SphereCollider>();
      sphere->radius = 1;
      sphere->isTrigger = true;
      counters.push_back(t->addComponent<Counter>());
      GameObject* m = s.create("Mover");
      m->transform().setPosition(c + Vec3{swing(i, 0), 0, 0});
      m->addComponent<SphereCollider>()->radius = 0.5f;
      auto* rb = m->addComponent<Rigidbody>();
      rb->isKinematic = true;
      auto* mover = m->addComponent<Mover>();
      mover->rb = rb;
      mover->centre = c;
      mover->index = i;
    }
    engine.frame(Time::kFixedStep);
  }

  int events() const {
    int e = 0;
    for (const Counter* c : counters) e += c->enters + c->exits;
    return e;
  }
};

void BM_Triggers(benchmark::State& state) {
  TriggerField field(int(state.range(0)));
  const int before = field.events();
  for (auto _ : state) field.engine.frame(Time::kFixedStep);
  state.counters["events_per_step"] =
      benchmark::Counter(double(field.events() - before) / double(state.iterations()));
}
BENCHMARK(BM_Triggers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same geometry on plain Bullet, found the old way: every trigger runs its own
// contact test after the movers moved.
struct PlainBulletField {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  btSphereShape zoneShape{1};
  btSphereShape moverShape{0.5f};
  std::vector<std::unique_ptr<btCollisionObject>> zones, movers;
  std::vector<btVector3> centres;
  std::vector<int> touching;  // per trigger: touched in the last step
  double t = 0;
  int events = 0;

  // Movers never pair with each other, as bodies that do not collide.
  struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
      return (a->m_collisionFilterGroup | b->m_collisionFilterGroup) == 3;
    }
  } filter;

  struct Touch : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() <= 0) hit = true;
      return 0;
    }
  };

  explicit PlainBulletField(int n) : touching(size_t(n), 0) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    for (int i = 0; i < n; ++i) {
      const Vec3 c = triggerCentre(i, n);
      centres.emplace_back(c.x, c.y, c.z);
      zones.push_back(make(zoneShape, centres.back(), 1));
      zones.back()->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                      btCollisionObject::CF_STATIC_OBJECT);
      movers.push_back(make(moverShape, centres.back() + btVector3(swing(i, 0), 0, 0), 2));
      movers.back()->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
  }

  std::unique_ptr<btCollisionObject> make(btCollisionShape& shape, const btVector3& at, int group) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&shape);
    btTransform x;
    x.setIdentity();
    x.setOrigin(at);
    o->setWorldTransform(x);
    world.addCollisionObject(o.get(), group, 3);
    return o;
  }

  void step() {
    t += Time::kFixedStep;
    for (size_t i = 0; i < movers.size(); ++i) {
      btTransform x = movers[i]->getWorldTransform();
      x.setOrigin(centres[i] + btVector3(swing(int(i), t), 0, 0));
      movers[i]->setWorldTransform(x);
      world.updateSingleAabb(movers[i].get());
    }
    for (size_t i = 0; i < zones.size(); ++i) {
      Touch cb;
      world.contactTest(zones[i].get(), cb);
      if (int(cb.hit) != touching[i]) ++events;
      touching[i] = cb.hit;
    }
  }
};

void BM_TriggersPerTriggerQuery(benchmark::State& state) {
  PlainBulletField field(int(state.range(0)));
  field.step();
  const int before = field.events;
  for (auto _ : state) field.step();
  state.counters["events_per_step"] =
      benchmark::Counter(double(field.events - before) / double(state.iterations()));
}
BENCHMARK(BM_TriggersPerTriggerQuery)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

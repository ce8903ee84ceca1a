// Cost of the 3D physics for a level-sized scene: 200 static colliders, 30 dynamic
// bodies kept moving, 20 trigger volumes, one four-wheeled body driving in circles
// and one character controller walking, plus the queries the game makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace eng;

// Throws a body back into the air every two seconds so the scene never sleeps.
struct Kicker : Component {
  Rigidbody* rb = nullptr;
  int phase = 0;
  void fixedUpdate() override { kick(); }
  void kick() {
    if (++phase % 100 == 0) rb->addForce({0, 6, 1}, ForceMode::VelocityChange);
  }
};

// Walks the character controller round a square.
struct Walk : Component {
  CharacterController* cc = nullptr;
  float t = 0;
  void update() override {
    t += time().deltaTime();
    float a = t * 0.5f;
    cc->move(Vec3{std::cos(a) * 4, -2, std::sin(a) * 4} * time().deltaTime());
  }
};

struct Level {
  Engine engine;
  PhysicsWorld* world = nullptr;
  CharacterController* pupil = nullptr;
  std::vector<Kicker*> kickers;

  Level() {
    Scene& s = engine.scene();
    world = &s.system<PhysicsWorld>();
    GameObject* g = s.create("Ground");
    g->transform().setPosition({0, -0.5f, 0});
    g->addComponent<BoxCollider>()->size = {300, 1, 300};
    // 199 static props on a grid, with a clear ring in the middle for the car.
    int made = 0;
    for (int i = 0; made < 199; ++i) {
      float x = float(i % 15 - 7) * 12, z = float(i / 15 - 7) * 12;
      if (std::fabs(x) < 20 && std::fabs(z) < 20) continue;
      GameObject* o = s.create("Prop");
      o->transform().setPosition({x, 1, z});
      o->transform().setRotation(Quat::euler(0, float(i * 37 % 90), 0));
      o->setLayer(i % 3);
      if (i % 10 == 0)
        o->addComponent<CapsuleCollider>()->height = 3;
      else if (i % 10 == 1)
        o->addComponent<SphereCollider>()->radius = 1;
      else
        o->addComponent<BoxCollider>()->size = {float(1 + i % 3), 2, float(1 + i % 4)};
      ++made;
    }
    for (int i = 0; i < 20; ++i) {
      GameObject* t = s.create("Zone");
      t->transform().setPosition({float(i % 5) * 6 - 12, 1, float(i / 5) * 6 - 9 + 40});
      auto* b = t->addComponent<BoxCollider>();
      b->size = {3, 2, 3};
      b->isTrigger = true;
    }
    for (int i = 0; i < 30; ++i) {
      GameObject* o = s.create("Crate");
      o->transform().setPosition({float(i % 6) * 5 - 12, 2 + float(i % 3), float(i / 6) * 5 + 28});
      if (i % 2)
        o->addComponent<SphereCollider>()->radius = 0.4f;
      else
        o->addComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
      auto* rb = o->addComponent<Rigidbody>();
      auto* k = o->addComponent<Kicker>();
      k->rb = rb;
      k->phase = i * 3;
      kickers.push_back(k);
    }
    buildCar(s);
    GameObject* p = s.create("Pupil");
    p->transform().setPosition({0, 1.1f, -30});
    pupil = p->addComponent<CharacterController>();
    p->addComponent<Walk>()->cc = pupil;
    engine.runSeconds(1, Time::kFixedStep);
  }

  void buildCar(Scene& s) {
    GameObject* car = s.create("Car");
    car->transform().setPosition({8, 1, 0});
    car->addComponent<BoxCollider>()->size = {2, 0.5f, 4};
    car->addComponent<Rigidbody>()->mass = 1000;
    const Vec3 spots[] = {
        {-0.9f, -0.2f, 1.4f}, {0.9f, -0.2f, 1.4f}, {-0.9f, -0.2f, -1.4f}, {0.9f, -0.2f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      GameObject* w = s.create("Wheel", car);
      w->transform().setLocalPosition(spots[i]);
      auto* wc = w->addComponent<WheelCollider>();
      wc->radius = 0.35f;
      wc->steerAngle = i < 2 ? 15.0f : 0.0f;
      wc->motorTorque = i >= 2 ? 150.0f : 0.0f;
    }
  }
};

// The fixed step alone; the kicks the components would give are given here.
void BM_PhysicsStep(benchmark::State& state) {
  Level level;
  for (auto _ : state) {
    for (Kicker* k : level.kickers) k->kick();
    level.world->fixedStep(Time::kFixedStep);
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// A whole engine frame holding exactly one fixed step, with the game-side callers.
void BM_FrameWithOneStep(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.engine.frame(Time::kFixedStep);
}
BENCHMARK(BM_FrameWithOneStep)->Unit(benchmark::kMicrosecond);

// The check every query starts with: has code moved or changed any collider?
void BM_SyncTransforms(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.world->syncTransforms();
}
BENCHMARK(BM_SyncTransforms)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Level level;
  int i = 0;
  for (auto _ : state) {
    float a = float(i++ % 360) * kDeg2Rad;
    auto hit = level.world->raycast({0, 1, 0}, {std::cos(a), -0.05f, std::sin(a)}, 100);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
  Level level;
  for (auto _ : state) {
    auto found = level.world->overlapSphere({0, 1, 40}, 5);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

void BM_CharacterMove(benchmark::State& state) {
  Level level;
  int i = 0;
  for (auto _ : state) {
    float a = float(i++) * 0.01f;
    level.pupil->move(Vec3{std::cos(a), -0.5f, std::sin(a)} * 0.1f);
  }
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

// A pupil standing still on the ground, pushed down by gravity every frame as the
// game's character motor does.
void BM_CharacterStanding(benchmark::State& state) {
  Level level;
  level.pupil->gameObject().getComponent<Walk>()->setEnabled(false);
  for (int i = 0; i < 30; ++i) level.pupil->move({0, -0.02f, 0});
  for (auto _ : state) level.pupil->move({0, -0.02f, 0});
  state.counters["grounded"] = level.pupil->isGrounded();
}
BENCHMARK(BM_CharacterStanding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// A headless engine and helpers that build the few objects a physics behaviour
// needs; every test steps the real frame loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Writes every trigger and collision hook it receives, as "<hook>:<other object>".
struct EventLog : eng::Component {
  explicit EventLog(std::vector<std::string>* out) : out(out) {}
  std::vector<std::string>* out;
  void onTriggerEnter(eng::GameObject& o) override {
    out->push_back(gameObject().name() + ".enter:" + o.name());
  }
  void onTriggerExit(eng::GameObject& o) override {
    out->push_back(gameObject().name() + ".exit:" + o.name());
  }
  void onCollisionEnter(eng::GameObject& o) override {
    out->push_back(gameObject().name() + ".hit:" + o.name());
  }
  void onCollisionExit(eng::GameObject& o) override {
    out->push_back(gameObject().name() + ".left:" + o.name());
  }
};

struct PhysicsFixture : ::testing::Test {
  std::vector<std::string> events;  // outlives the engine: teardown may still write
  eng::Engine engine;

  eng::Scene& scene() { return engine.scene(); }
  eng::PhysicsWorld& world() { return scene().system<eng::PhysicsWorld>(); }

  eng::GameObject* box(const std::string& name, eng::Vec3 pos, eng::Vec3 size,
                       eng::GameObject* parent = nullptr) {
    eng::GameObject* o = scene().create(name, parent);
    o->transform().setPosition(pos);
    o->addComponent<eng::BoxCollider>()->size = size;
    return o;
  }
  // A wide static floor whose top is at y = 0.
  eng::GameObject* ground(const std::string& name = "Ground") {
    return box(name, {0, -0.5f, 0}, {200, 1, 200});
  }
  eng::Rigidbody* dynamicBox(const std::string& name, eng::Vec3 pos, eng::Vec3 size = {1, 1, 1},
                             float mass = 1) {
    eng::GameObject* o = box(name, pos, size);
    auto* rb = o->addComponent<eng::Rigidbody>();
    rb->mass = mass;
    return rb;
  }
  void logEvents(eng::GameObject* o) { o->addComponent<EventLog>(&events); }
  int count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
};

}  // namespace physics_test

#pragma once
// A flat road with the input record and one ridable bike on it (the game's own bike
// rig), and helpers to hold inputs and step time.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/level/vehicles/BikeRig.h"
#include "vehicles/ScondBike.h"
#include "vehicles/bike_logic.h"
#include "vehicles/controlHub.h"
#include "vehicles/padel.h"

namespace vehicles_test {

constexpr double kDt = 1.0 / 60.0;

class BikeFixture : public ::testing::Test {
 protected:
  BikeFixture();
  void buildBike();
  void seconds(double s) { engine.runSeconds(s, kDt); }
  void frames(int n) { engine.runFrames(n, kDt); }
  eng::Vec3 euler() const { return bike->transform().localEulerAngles(); }

  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  game::controlHub* hub = nullptr;
  game::ScondBike* physics = nullptr;
  game::bike_logic* rider = nullptr;
  game::padel* crank = nullptr;
  eng::GameObject* bike = nullptr;
};

}  // namespace vehicles_test

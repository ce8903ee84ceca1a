#include "app/SandboxScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace app {

namespace {

// Turns its object and reports every half second, so a run shows time passing.
class Spinner : public eng::Component {
 public:
  float degreesPerSecond = 90;
  void start() override {
    log().write("Sandbox: started");
    startSequence(report());
  }
  void update() override { transform().rotate(eng::Vec3::up(), degreesPerSecond * time().deltaTime()); }

 private:
  eng::Sequence report() {
    for (int tick = 1;; ++tick) {
      co_await eng::wait(0.5);
      log().write("Sandbox: tick " + std::to_string(tick) + " at " +
                  std::to_string(int(transform().eulerAngles().y)) + " degrees");
    }
  }
};

}  // namespace

void registerSandboxScene(eng::Engine& engine) {
  engine.scenes().registerScene(kSandboxScene, [](eng::Scene& s) {
    eng::GameObject* block = s.create("Block");
    block->addComponent<Spinner>();
  });
}

}  // namespace app

/*
 * Builds the Sandbox scene on demand: registration stores a builder, and running it puts a Spinner
 * and a Pinger on one "Block" object and lays out a canvas with a label and a button. The Spinner
 * turns by frame time while its sequence logs the angle. A button press goes to the Pinger, which
 * updates the label, the log and a stored count.
 */
#include "app/SandboxScene.h"

#include <climits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
    // The loop has no exit of its own. At 90 degrees per second the first tick, after half a
    // second, logs about 45, with the fraction cut off.
    for (int tick = 1;; ++tick) {
      co_await eng::wait(0.5);
      log().write("Sandbox: tick " + std::to_string(tick) + " at " +
                  std::to_string(int(transform().eulerAngles().y)) + " degrees");
    }
  }
};

// Counts presses of the "Ping" button into its label.
class Pinger : public eng::Component {
 public:
  eng::Ref<eng::Text> label;
  int presses = 0;
  void ping() {
    ++presses;
    // An unset or dead label only skips the text; the press is still counted and logged.
    if (label) label->text = "Pings: " + std::to_string(presses);
    log().write("Sandbox: ping " + std::to_string(presses));
    const int pings = prefs().getInt("SandboxPings");
    // The stored total carries on from the saved value and stops at INT_MAX, since adding one
    // there would overflow.
    prefs().setInt("SandboxPings", pings < INT_MAX ? pings + 1 : pings);
  }
};

void buildUi(eng::Scene& s, Pinger& pinger) {
  eng::GameObject* canvas = s.create("Canvas");
  canvas->addComponent<eng::Canvas>();
  eng::GameObject* label = s.create("PingText", canvas);
  label->addComponent<eng::RectTransform>()->place({0, 0}, {40, 40}, {400, 60});
  pinger.label = label->addComponent<eng::Text>("Pings: 0")->ref<eng::Text>();
  eng::GameObject* button = s.create("Ping", canvas);
  button->addComponent<eng::RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {240, 96});
  button->addComponent<eng::Image>();
  // The listener keeps a reference, not a copy, so the Pinger must live as long as this button can
  // be clicked.
  button->addComponent<eng::Button>()->onClick.addListener([&pinger] { pinger.ping(); });
}

}  // namespace

void registerSandboxScene(eng::Engine& engine) {
  engine.scenes().registerScene(kSandboxScene, [](eng::Scene& s) {
    eng::GameObject* block = s.create("Block");
    block->addComponent<Spinner>();
    buildUi(s, *block->addComponent<Pinger>());
  });
}

}  // namespace app

/*
 * Puts a question in front of opening a URL: the handler passes over a callback, and it runs only
 * after the number asked for in words has been typed in digits. ask builds the canvas and a shared
 * Gate, the pad's buttons edit the Gate's entry, and OK or Cancel closes the canvas. A wrong
 * answer closes it too, so another try needs a new request, which draws a new number.
 */
#include "scenes/ParentGateView.h"

#include <memory>
#include <string>

#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Text.h"
#include "scenes/level/UiKit.h"
#include "services/ParentGate.h"

namespace scenes {

namespace {

using level::Anchor;
using level::UiKit;

struct Gate {
  game::ParentGate answer;
  std::function<void()> open;
  eng::Ref<eng::GameObject> canvas;
  eng::Ref<eng::Text> entry;
};

// The gate's state lives as long as its canvas does.
struct GateHolder : eng::Component {
  // Once ask returns, this is the lasting owner; the buttons hold weak pointers and do nothing
  // when the Gate has gone.
  std::shared_ptr<Gate> gate;
};

// A null reason closes without a log line. Clearing the handle keeps a second call from destroying
// the canvas twice.
void close(eng::Engine& engine, Gate& g, const char* why) {
  if (why) engine.log().write(std::string("Parent gate: ") + why);
  if (g.canvas) engine.scenes().active().destroy(g.canvas.get());
  g.canvas = {};
}

void showEntry(Gate& g) {
  if (!g.entry) return;
  // Pads the entry to full length, then spaces it out: with three digits, an entry of 4 shows as
  // "4 _ _".
  std::string shown = g.answer.entry();
  while (int(shown.size()) < game::ParentGate::kDigits) shown += '_';
  std::string spaced;
  for (char c : shown) spaced += std::string(spaced.empty() ? "" : " ") + c;
  g.entry->text = spaced;
}

void buildPad(eng::Engine& engine, eng::GameObject* box, const std::shared_ptr<Gate>& g) {
  std::weak_ptr<Gate> w = g;
  for (int d = 0; d < 10; ++d) {
    // Two rows of five: digit 7 has column 2, so x is -260 + 2 * 130 = 0, in the row at y 340.
    const float x = -260.0f + 130.0f * float(d % 5);
    const float y = d < 5 ? 230.0f : 340.0f;
    UiKit::button(
        box, "Digit" + std::to_string(d), std::to_string(d), Anchor::Top, {x, y}, {110, 96},
        [w, d] {
          if (auto s = w.lock()) {
            s->answer.press(d);
            showEntry(*s);
          }
        },
        "secondary");
  }
  eng::Engine* e = &engine;
  UiKit::button(
      box, "GateErase", game::uiText(engine, "gate.erase"), UiKit::layout(box, "parentGate", "GateErase"),
      [w] {
        if (auto s = w.lock()) {
          s->answer.erase();
          showEntry(*s);
        }
      },
      "secondary");
  UiKit::button(
      box, "GateCancel", game::uiText(engine, "gate.cancel"), UiKit::layout(box, "parentGate", "GateCancel"),
      [w, e] {
        if (auto s = w.lock()) close(*e, *s, "declined");
      },
      "secondary");
  UiKit::button(box, "GateOK", game::uiText(engine, "gate.ok"), UiKit::layout(box, "parentGate", "GateOK"),
                [w, e] {
                  // The strong pointer keeps the Gate alive while close destroys the canvas that
                  // owns it. The callback runs last, when the gate is already closed.
                  auto s = w.lock();
                  if (!s) return;
                  const bool right = s->answer.correct();
                  auto open = s->open;
                  close(*e, *s, right ? "answered" : "wrong answer");
                  if (right && open) open();
                });
}

void ask(eng::Engine& engine, std::function<void()> open) {
  eng::Scene& scene = engine.scenes().active();
  // A new request replaces a gate still on screen, and the earlier callback is dropped without
  // being run.
  if (eng::GameObject* old = scene.find(ParentGateView::kCanvas)) scene.destroy(old);
  auto g = std::make_shared<Gate>(
      Gate{game::ParentGate(game::ParentGate::draw(engine.random())), std::move(open), {}, {}});
  eng::GameObject* canvas = UiKit::canvas(scene, ParentGateView::kCanvas, ParentGateView::kSortingOrder);
  g->canvas = canvas->ref();
  eng::GameObject* dim =
      UiKit::panel(canvas, "ParentGate", UiKit::layout(canvas, "parentGate", "ParentGate"), {0, 0, 0, 0.7f});
  eng::GameObject* box = UiKit::panel(dim, "ParentGateBox", UiKit::layout(dim, "parentGate", "ParentGateBox"),
                                      {0.145f, 0.212f, 0.431f, 1});
  const std::string question = engine.service<game::UiStrings>().format(
      "gate.question", {{"number", game::ParentGate::inWords(g->answer.number())}});
  UiKit::text(box, ParentGateView::kQuestion, question, Anchor::Top, {0, 20}, {860, 110}, 34);
  eng::GameObject* entry = UiKit::text(box, ParentGateView::kEntry, "", Anchor::Top, {0, 140}, {400, 76}, 52);
  // Must be set before showEntry, which returns at once without a text to write to.
  g->entry = entry->getComponent<eng::Text>()->ref<eng::Text>();
  showEntry(*g);
  buildPad(engine, box, g);
  // Without this the Gate would die with the local pointer at the end of ask, leaving the buttons
  // dead.
  canvas->addComponent<GateHolder>()->gate = g;
  engine.log().write("Parent gate: " + question);
}

}  // namespace

void ParentGateView::install(eng::Engine& engine) {
  // The stored handler keeps this pointer, so the engine must outlive it. The URL itself is not
  // used, as the callback already knows what to open.
  eng::Engine* e = &engine;
  engine.service<eng::UrlHandler>().setGate(
      [e](const std::string&, std::function<void()> open) { ask(*e, std::move(open)); });
}

}  // namespace scenes

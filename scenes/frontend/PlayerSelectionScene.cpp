/*
 * Builds the pupil selection screen in code. One root object carries gameplay and PlayerOutfit,
 * and four helpers then create the stage, the main canvas, the wardrobe and the dialogs, storing
 * refs to what they make in the fields of those two components. Control comes back through the
 * buttons, whose callbacks hold a ref to a component and test it before calling a method on it.
 * The order of the helpers matters, because the wardrobe hangs on the canvas that the main step
 * creates.
 */
#include "scenes/frontend/PlayerSelectionScene.h"

#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontEndRun.h"
#include "frontend/OutfitView.h"
#include "frontend/PlayerOutfit.h"
#include "frontend/gameplay.h"
#include "scenes/Showcase.h"
#include "scenes/frontend/FrontEndKit.h"
#include "services/VideoAdsManager.h"

namespace scenes::frontend {

namespace {

using game::gameplay;
using game::PlayerOutfit;
// Size of the dialog buttons. A pair placed at x -150 and 150 has centres 300 apart, which leaves
// a gap of 80 between two buttons 220 wide.
constexpr eng::Vec2 kSide{220, 88};

// Turns a gameplay method into a button callback. The lambda keeps a ref and not the address of g,
// and tests it at the moment of the click, so a click with an empty ref does nothing.
std::function<void()> call(gameplay& g, void (gameplay::*op)()) {
  auto r = g.ref<gameplay>();
  return [r, op] {
    if (r) (r.get()->*op)();
  };
}

eng::GameObject* whiteText(eng::GameObject* parent, const std::string& name, const std::string& text,
                           eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size, int font) {
  eng::GameObject* t = UiKit::text(parent, name, text, anchor, at, size, font);
  t->getComponent<eng::Text>()->color = eng::Color::white();
  return t;
}

// Index i ties the lists together: pupil i goes into g.bikes at i, and its viewing point goes into
// the matching field, so pupil 0 belongs to pos1 and pupil 3 to pos4.
void buildStage(eng::Scene& scene, gameplay& g) {
  auto* outfit = scene.create("PupilOutfits")->addComponent<game::OutfitView>();
  outfit->material = scene.engine().service<game::FrontEndRun>().pupilMaterial;
  // Pointers to the four separate fields, so that the loop can fill them by index.
  eng::Ref<eng::GameObject>* points[4] = {&g.pos1, &g.pos2, &g.pos3, &g.pos4};
  for (int i = 0; i < 4; ++i) {
    // Pupils stand 4 units apart, at x 0, 4, 8 and 12, and each viewing point reuses the x of its
    // pupil.
    const float x = 4.0f * float(i);
    // Each pupil faces the camera that shows it, in the outfit being chosen.
    eng::GameObject* pupil =
        eng::spawnCharacter(scene, "pupil_" + std::to_string(i), "Pupil" + std::to_string(i));
    pupil->transform().setPosition({x, 0, 0});
    pupil->transform().setEulerAngles({0, 180, 0});
    pupil->addComponent<eng::Animator>()->addState("Idle");
    // A pupil without a ModelInstance is left out of the outfit models but still joins g.bikes, so
    // the two lists share indexes only while all four pupils have one.
    if (auto* inst = pupil->getComponent<eng::ModelInstance>())
      outfit->models.push_back(inst->ref<eng::ModelInstance>());
    g.bikes.push_back(pupil->ref());
    eng::GameObject* view = scene.create("pos" + std::to_string(i + 1));
    view->transform().setPosition({x, 0.95f, -3.6f});  // close enough to see the outfit
    *points[i] = view->ref();
  }
  // Must follow the loop, because it is handed the filled list of pupils.
  Showcase::turntable(scene, g.bikes);
  // The camera starts exactly where pos1 stands, so the first view is of pupil 0. Change the two
  // positions together.
  eng::GameObject* cam = FrontEndKit::mainCamera(scene, {0, 0.95f, -3.6f});
  g.cam = cam->ref();
}

// Creates the canvas that buildOutfit later looks up by name, and fills the text, bar and button
// refs of gameplay. The price and level texts start empty and the score starts at 0.
void buildMain(eng::Scene& scene, gameplay& g) {
  eng::GameObject* canvas = UiKit::canvas(scene, "maincanvas", 0);
  g.maincanvas = canvas->ref();
  eng::GameObject* coins =
      UiKit::panel(canvas, "Coins", UiKit::layout(canvas, "playerSelection", "Coins"), FrontEndKit::kPanel);
  UiKit::icon(coins, "coin", Anchor::Left, {14, 0}, {60, 60});
  g.score = FrontEndKit::textRef(whiteText(coins, "score", "0", Anchor::Center, {}, {240, 80}, 40));

  eng::GameObject* stats =
      UiKit::panel(canvas, "Stats", UiKit::layout(canvas, "playerSelection", "Stats"), FrontEndKit::kPanel);
  // These four arrays run in parallel: entry i of each belongs to the same stat, so a reordering
  // must touch all of them. The labels only name the objects, while the words on screen come from
  // labelKeys.
  const char* names[4] = {"HealthFiller", "SpeedFiller", "AttackFiller", "DefenceFiller"};
  const char* labels[4] = {"Health", "Speed", "Attack", "Defence"};
  const char* labelKeys[4] = {"pupils.health", "pupils.speed", "pupils.attack", "pupils.defence"};
  eng::Ref<eng::Image>* fillers[4] = {&g.HealthFiller, &g.SpeedFiller, &g.AttackFiller, &g.DefenceFiller};
  for (int i = 0; i < 4; ++i) {
    // Rows are 60 apart, at 20, 80, 140 and 200. Each bar sits 10 further along than its label, at
    // 30 for the first row, which brings the 22 high bar near the middle of the 40 high label.
    const float y = 20.0f + 60.0f * float(i);
    whiteText(stats, std::string(labels[i]) + "Label", UiKit::say(stats, labelKeys[i]), Anchor::TopLeft,
              {10, y}, {110, 40}, 24);
    *fillers[i] =
        FrontEndKit::bar(stats, names[i], Anchor::TopLeft, {130, y + 10}, {170, 22}, {0.3f, 0.85f, 0.35f, 1})
            ->ref<eng::Image>();
  }

  UiKit::iconOn(UiKit::button(canvas, "backteam", "<", UiKit::layout(canvas, "playerSelection", "backteam"),
                              call(g, &gameplay::backteam)),
                "arrowLeft");
  UiKit::iconOn(UiKit::button(canvas, "nextteam", ">", UiKit::layout(canvas, "playerSelection", "nextteam"),
                              call(g, &gameplay::nextteam)),
                "arrowRight");

  eng::GameObject* prices =
      UiKit::panel(canvas, "prices", UiKit::layout(canvas, "playerSelection", "prices"), FrontEndKit::kPanel);
  g.carprice = FrontEndKit::textRef(whiteText(prices, "carprice", "", Anchor::Top, {0, 8}, {400, 60}, 40));
  g.PlayerLevel =
      FrontEndKit::textRef(whiteText(prices, "PlayerLevel", "", Anchor::Top, {0, 76}, {410, 66}, 20));
  UiKit::icon(prices, "coin", Anchor::Top, {-90, 12}, {48, 48});
  g.prices = prices->ref();
  eng::GameObject* lock = UiKit::icon(canvas, "lock", Anchor::Center, {0, -40}, {120, 120});
  lock->setName("Lock");
  g.Lock = lock->ref();

  // This button calls bikeselect. BUYCAR, the answer to the purchase question, is bound to a
  // button in the buycar dialog that buildOffers makes.
  g.buy =
      UiKit::button(canvas, "bikeselect", UiKit::say(canvas, "pupils.buy"),
                    UiKit::layout(canvas, "playerSelection", "bikeselect"), call(g, &gameplay::bikeselect))
          ->ref();
  g.play = UiKit::button(canvas, "playlevel", UiKit::say(canvas, "pupils.play"),
                         UiKit::layout(canvas, "playerSelection", "playlevel"), call(g, &gameplay::playlevel))
               ->ref();
  // Reads g.play back, so it has to come after the assignment above.
  UiKit::iconOn(g.play.get(), "play");
}

// Tab i, its picture in Gadgetbtn and its panel in panels all share one index, the same number the
// tab passes to gadgetpanelsOnOff. Adding or moving a tab must keep that match.
void buildOutfit(eng::Scene& scene, PlayerOutfit& outfit) {
  // The canvas is found by name, so buildMain must have run first and the name there must stay the
  // same.
  eng::GameObject* canvas = scene.find("maincanvas");
  eng::GameObject* wardrobe = UiKit::panel(
      canvas, "Wardrobe", UiKit::layout(canvas, "playerSelection", "Wardrobe"), FrontEndKit::kPanel);
  const char* tabs[5] = {"Cloth", "Hair", "Shoes", "Bags", "Caps"};
  const char* tabKeys[5] = {"outfit.cloth", "outfit.hair", "outfit.shoes", "outfit.bags", "outfit.caps"};
  auto o = outfit.ref<PlayerOutfit>();
  using Change = void (PlayerOutfit::*)(int);
  // Three entries for the first three tabs. The loop below leaves before reading them for tabs 3
  // and 4.
  const Change changes[3] = {&PlayerOutfit::clothschange, &PlayerOutfit::hairchange,
                             &PlayerOutfit::shoeschange};
  const char* ops[3] = {"clothschange", "hairchange", "shoeschange"};
  for (int i = 0; i < 5; ++i) {
    // Tabs start at x 5 and step by 93, giving 5, 98, 191, 284 and 377. With a width of 88 that
    // leaves 5 between neighbours.
    eng::GameObject* tab =
        UiKit::button(wardrobe, "gadgetpanelsOnOff" + std::to_string(i), UiKit::say(wardrobe, tabKeys[i]),
                      Anchor::TopLeft, {5.0f + 93.0f * float(i), 5}, {88, 88}, [o, i] {
                        if (o) o->gadgetpanelsOnOff(i);
                      });
    // The tab pictures carry their own colours: plain, and bright when selected.
    tab->getComponent<eng::Image>()->color = eng::Color::white();
    outfit.Gadgetbtn.push_back(tab->getComponent<eng::Image>()->ref<eng::Image>());
    // The five panels are transparent and share one place, so two shown together would overlap.
    eng::GameObject* panel = UiKit::panel(wardrobe, std::string(tabs[i]) + "Panel", Anchor::Bottom, {0, -5},
                                          {460, 136}, {0, 0, 0, 0});
    outfit.panels.push_back(panel->ref());
    if (i >= 3) {
      whiteText(panel, "ComingSoon", UiKit::say(panel, "outfit.comingSoon"), Anchor::Center, {}, {400, 60},
                28);
      // Without this, tabs 3 and 4 would read past the end of changes and ops.
      continue;
    }
    for (int v = 0; v < 2; ++v) {
      // A local copy of the method pointer, so the callback owns its value and does not depend on
      // the array, which is gone once this function returns.
      Change change = changes[i];
      // The method receives v, 0 or 1, while the player reads v + 1, so the button showing style 2
      // passes 1.
      UiKit::button(panel, ops[i] + std::to_string(v),
                    UiKit::say(scene, "outfit.style", {{"number", std::to_string(v + 1)}}), Anchor::Center,
                    {v == 0 ? -110.0f : 110.0f, 0}, {180, 100}, [o, change, v] {
                      if (o) (o.get()->*change)(v);
                    });
    }
  }
  // Eight textures per part, placed by the outfit index rule.
  for (int k = 0; k < 8; ++k) {
    outfit.clothtexture.push_back("PupilCloth" + std::to_string(k));
    outfit.hairtexture.push_back("PupilHair" + std::to_string(k));
    outfit.shoestexture.push_back("PupilShoes" + std::to_string(k));
  }
  outfit.playermaterial = scene.engine().service<game::FrontEndRun>().pupilMaterial;
}

// Makes a canvas that starts hidden and holds one dialog. Callers add their buttons to the box
// inside it, whose path is built from the name: buycar gives buycarDialog/buycarDialogBox.
eng::GameObject* offer(eng::Scene& scene, const std::string& name, const std::string& message, int order) {
  eng::GameObject* canvas = FrontEndKit::hidden(UiKit::canvas(scene, name, order));
  FrontEndKit::dialog(canvas, name + "Dialog", message);
  return canvas;
}

// The three dialogs use orders 10, 11 and 12, against 0 for the main canvas. Each canvas ref is
// stored in gameplay.
void buildOffers(eng::Scene& scene, gameplay& g) {
  eng::GameObject* buy = offer(scene, "buycar", UiKit::say(scene, "pupils.buyQuestion"), 10);
  eng::GameObject* buyBox = buy->findChild("buycarDialog/buycarDialogBox");
  UiKit::button(buyBox, "BUYCAR", UiKit::say(scene, "pupils.buy"), Anchor::Bottom, {-150, -70}, kSide,
                call(g, &gameplay::BUYCAR));
  UiKit::button(buyBox, "DNTBUYCAR", UiKit::say(scene, "pupils.no"), Anchor::Bottom, {150, -70}, kSide,
                call(g, &gameplay::DNTBUYCAR));
  g.buycar = buy->ref();

  eng::GameObject* poor = offer(scene, "notEnoughscr", UiKit::say(scene, "pupils.notEnoughCoins"), 11);
  eng::GameObject* poorBox = poor->findChild("notEnoughscrDialog/notEnoughscrDialogBox");
  // The callback outlives this function, so it captures the engine pointer and a gameplay ref, not
  // the local references. The engine must outlive the button.
  eng::Engine* engine = &scene.engine();
  auto gr = g.ref<gameplay>();
  // The rewarded unlock: a finished video opens the shown pupil; any other outcome
  // leaves it as it was.
  UiKit::button(poorBox, "watchVideo", UiKit::say(scene, "pupils.watch"), Anchor::Bottom, {-150, -70}, kSide,
                [engine, gr] {
                  if (!gr) return;
                  gr->watchVideo();
                  // watchVideo has already run by this point. If there is no ads manager the click
                  // ends here, and neither outcome method is called.
                  if (auto* ads = game::VideoAdsManager::Instance(*engine))
                    ads->ShowRewardedVideoAd([gr](eng::AdOutcome outcome) {
                      // Tested again because the outcome can arrive after the click has returned,
                      // when the gameplay component may be gone.
                      if (!gr) return;
                      if (outcome == eng::AdOutcome::Finished)
                        gr->ifVideoWatched();
                      else
                        gr->ifVideoNotWatched();
                    });
                });
  UiKit::button(poorBox, "OK", UiKit::say(scene, "pupils.ok"), Anchor::Bottom, {150, -70}, kSide,
                call(g, &gameplay::OK));
  g.notEnoughscr = poor->ref();

  eng::GameObject* na = offer(scene, "notavail", UiKit::say(scene, "pupils.notAvailable"), 12);
  UiKit::button(na->findChild("notavailDialog/notavailDialogBox"), "OKfalsi", UiKit::say(scene, "pupils.ok"),
                Anchor::Bottom, {0, -70}, kSide, call(g, &gameplay::OKfalsi));
  g.notavail = na->ref();
}

}  // namespace

// Registers build as a callback under the scene name; nothing is created here.
void PlayerSelectionScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kPlayerSelection, [](eng::Scene& s) { build(s); });
}

// Everything is created, and the fields are filled, between beginBuild and endBuild, so new parts
// belong inside that pair. Keep buildMain ahead of buildOutfit.
void PlayerSelectionScene::build(eng::Scene& scene) {
  scene.beginBuild();
  eng::GameObject* root = scene.create("gameplay");
  auto* g = root->addComponent<gameplay>();
  auto* outfit = root->addComponent<PlayerOutfit>();
  g->sound_touch = FrontEndKit::sound(scene, "ButtonSound", "click", false);
  g->music = FrontEndKit::sound(scene, "Music", FrontEndKit::menuLoop(), true);
  buildStage(scene, *g);
  buildMain(scene, *g);
  buildOutfit(scene, *outfit);
  buildOffers(scene, *g);
  scene.endBuild();
}

}  // namespace scenes::frontend

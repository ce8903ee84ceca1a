/*
 * Builds the level selection as two layers: a chooser with the mode buttons and three category
 * cards, and a canvas of level panels that starts hidden. The components are created first, and
 * the build functions then fill their reference lists, so position in a list is what ties a card,
 * its panel and its icons to one category. Button presses go back to those components through
 * guarded references. The panels have to exist before the last step, which may swap the chooser
 * for the panel of an already chosen category.
 */
#include "scenes/frontend/LevelSelectionScene.h"

#include <string>

#include "director/CategorySelection.h"
#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "frontend/CLManager.h"
#include "frontend/Modes.h"
#include "frontend/Modeselecton.h"
#include "scenes/frontend/FrontEndKit.h"
#include "services/VideoAdsManager.h"
#include "services/watchvideo.h"

namespace scenes::frontend {

namespace {

constexpr eng::Vec2 kSide{220, 88};
// Index 0, 1 and 2 mean the same category in both arrays, in levelsOf and in the lists filled
// below; reordering one means reordering all of them.
const char* const kPanelNames[3] = {"Sport", "School", "Archer"};
const char* const kLabels[3] = {"levels.sports", "levels.school", "levels.archery"};

// Wraps a member function without arguments as a button callback. The reference is tested at every
// press, so a press does nothing once the component is gone.
template <class C>
std::function<void()> call(C& c, void (C::*op)()) {
  auto r = c.template ref<C>();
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

// Wires the two mode buttons, the lock on Free Mode and the hidden offer that the lock opens. The
// Modes component gets references to the lock and the offer, so it can show and hide them itself.
void buildModes(eng::Scene& scene, eng::GameObject* chooser, game::Modes& modes) {
  UiKit::button(chooser, "playCareerMode", UiKit::say(chooser, "levels.careerMode"),
                UiKit::layout(chooser, "levelSelection", "playCareerMode"),
                call(modes, &game::Modes::playCareerMode));
  eng::GameObject* free = UiKit::button(chooser, "playFreeMode", UiKit::say(chooser, "levels.freeMode"),
                                        UiKit::layout(chooser, "levelSelection", "playFreeMode"),
                                        call(modes, &game::Modes::playFreeMode));
  // The lock sits over the Free Mode button and takes its taps while it shows.
  // Opaque and with the mode's name in its own label, so one caption reads at a time.
  eng::GameObject* lock = UiKit::button(free, "showCnvFreeMode", UiKit::say(chooser, "levels.freeModeLocked"),
                                        UiKit::layout(free, "levelSelection", "showCnvFreeMode"),
                                        call(modes, &game::Modes::showCnvFreeMode));
  UiKit::styleButton(lock, "locked");
  UiKit::iconOn(lock, "lock");
  modes.lockImage = lock->ref();

  eng::GameObject* offerCanvas = UiKit::canvas(scene, "FreeModeCanvas", 15);
  eng::GameObject* offer = FrontEndKit::hidden(
      FrontEndKit::dialog(offerCanvas, "CnvFreeMode", UiKit::say(scene, "levels.freeModeOffer")));
  // The dialog call returns the dimmer, and the buttons belong on the box inside it, which is
  // found by its name.
  eng::GameObject* box = offer->findChild("CnvFreeModeBox");
  eng::Engine* engine = &scene.engine();
  auto mr = modes.ref<game::Modes>();
  // A finished video lifts the lock for this visit.
  UiKit::button(box, "watchVideo", UiKit::say(box, "levels.watch"), Anchor::Bottom, {-150, -70}, kSide,
                [engine, mr] {
                  if (!mr) return;
                  // Modes is told of the request before the ad is asked for, and also when there
                  // is no ads manager; in that case no outcome arrives and the lock stays.
                  mr->watchVideo();
                  if (auto* ads = game::VideoAdsManager::Instance(*engine))
                    ads->ShowRewardedVideoAd([mr](eng::AdOutcome outcome) {
                      // The outcome comes later, when the scene may have been left, so the
                      // reference is tested again. Any outcome other than Finished leaves the lock
                      // in place.
                      if (mr && outcome == eng::AdOutcome::Finished) mr->hideLocker();
                    });
                });
  UiKit::button(box, "hideCnvFreeMode", UiKit::say(box, "levels.close"), Anchor::Bottom, {150, -70}, kSide,
                call(modes, &game::Modes::hideCnvFreeMode));
  modes.CnvFreeMode = offer->ref();
}

// Fills the chooser's parallel lists of highlights, captions and hints. Entry i of the first two
// belongs to card i, the same number the card passes to showlevelpanel.
void buildChooser(eng::GameObject* canvas, game::Modeselecton& sel) {
  // Three cards that fit a 4:3 screen, clear of the mode buttons above and the hints below.
  eng::GameObject* cards =
      UiKit::panel(canvas, "Categories", UiKit::layout(canvas, "levelSelection", "Categories"), {0, 0, 0, 0});
  cards->getComponent<eng::Image>()->raycastTarget = false;
  auto sr = sel.ref<game::Modeselecton>();
  for (int i = 0; i < 3; ++i) {
    // The cards stand at x = -290, 0 and 290. A highlight is 286 wide, which leaves 4 units
    // between neighbours.
    const float x = -290.0f + 290.0f * float(i);
    // The highlight is larger than the 260 by 290 button placed on it, so it shows as a rim of 13
    // units at the sides and 8 above and below.
    eng::GameObject* hl = UiKit::panel(cards, "modesselection" + std::to_string(i), Anchor::Center, {x, 0},
                                       {286, 306}, eng::Color::white());
    hl->getComponent<eng::Image>()->raycastTarget = false;
    // Card 0 starts as the selected one: its highlight is the one left active, and its caption is
    // the one whose animator is enabled below.
    if (i != 0) hl->setActive(false);
    sel.modesselection.push_back(hl->ref());
    // The first category button keeps the operation's name; the others carry their panel's.
    const std::string name = i == 0 ? "showlevelpanel" : "showlevelpanel" + std::string(kPanelNames[i]);
    UiKit::button(cards, name, UiKit::say(cards, kLabels[i]), Anchor::Center, {x, 0}, {260, 290}, [sr, i] {
      if (sr) sr->showlevelpanel(i);
    });
    eng::GameObject* caption =
        UiKit::text(cards, "modelselectiontxt" + std::to_string(i), UiKit::say(cards, kLabels[i]),
                    Anchor::Center, {x, 176}, {260, 44}, 30);
    auto* anim = caption->addComponent<eng::Animator>();
    anim->addState("Pulse");
    anim->setEnabled(i == 0);
    sel.modelselectiontxt.push_back(caption->ref());
  }
  eng::GameObject* barObj = UiKit::panel(canvas, "bar2", UiKit::layout(canvas, "levelSelection", "bar2"),
                                         {0.106f, 0.137f, 0.251f, 1});
  auto* bar = barObj->addComponent<eng::Scrollbar>();
  bar->setSize(0.25f);
  // The listener drops the new value, since getpositionscroll takes no argument; the component has
  // its own reference to the bar in bar2.
  bar->onValueChanged.addListener([sr](float) {
    if (sr) sr->getpositionscroll();
  });
  sel.bar2 = bar->ref<eng::Scrollbar>();
  const char* hints[3] = {"levels.hintSlideRight", "levels.hintPick", "levels.hintSlideBack"};
  // The slide hints sit between the captions and the bar, at the end they point to;
  // "Pick a category" goes above the cards. None covers a card.
  const eng::Vec2 anchors[3] = {Anchor::Bottom, Anchor::Top, Anchor::Bottom};
  const eng::Vec2 spots[3] = {{250, -122}, {0, 128}, {-250, -122}};
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* img = UiKit::panel(canvas, "tutorialimg" + std::to_string(i), anchors[i], spots[i],
                                        {420, 52}, {1, 1, 1, 0.85f});
    img->getComponent<eng::Image>()->raycastTarget = false;
    UiKit::text(img, "Hint", UiKit::say(img, hints[i]), UiKit::layout(img, "levelSelection", "Hint"), 26);
    sel.tutorialimg.push_back(img->ref());
  }
}

// Builds one hidden panel per category on a canvas that is hidden too, so both must be activated
// before any icons show. The icon manager receives the containers and an icon list for each.
void buildPanels(eng::Scene& scene, game::CLManager& icons, game::Modeselecton& sel) {
  eng::GameObject* canvas = FrontEndKit::hidden(UiKit::canvas(scene, "levelcanvas", 5));
  UiKit::panel(canvas, "LevelBackdrop", UiKit::layout(canvas, "levelSelection", "LevelBackdrop"),
               FrontEndKit::kBackdrop);
  sel.levelcanvas = canvas->ref();
  // These two arrays map a category to the manager's fields, and the numbering differs: sport uses
  // container with levelIcons2, school Container1 with levelIcons, archer Container2 with
  // levelIcons1. Changing one entry alone would pair a panel with another category's list.
  eng::Ref<eng::GameObject>* containers[3] = {&icons.container, &icons.Container1, &icons.Container2};
  std::vector<std::string>* lengths[3] = {&icons.levelIcons2, &icons.levelIcons, &icons.levelIcons1};
  auto ir = icons.ref<game::CLManager>();
  for (int c = 0; c < 3; ++c) {
    const std::string panelName = std::string(kPanelNames[c]) + "Panel";
    eng::GameObject* panel =
        FrontEndKit::hidden(UiKit::panel(canvas, panelName, Anchor::Center, {}, {}, {0, 0, 0, 0}));
    panel->getComponent<eng::Image>()->raycastTarget = false;
    whiteText(panel, "Title", UiKit::say(panel, kLabels[c]), Anchor::Top, {0, 30}, {600, 70}, 48);
    sel.levelshow.push_back(panel->ref());
    eng::GameObject* container = scene.create(std::string(kPanelNames[c]) + "Container", panel);
    // The icons hang one level deeper than the container handed to the manager: container, grid,
    // icon, highlight. Code that walks the children depends on this nesting.
    eng::GameObject* grid = scene.create(std::string(kPanelNames[c]) + "Icons", container);
    const std::vector<int>& levels = LevelSelectionScene::levelsOf(c);
    for (size_t i = 0; i < levels.size(); ++i) {
      const int level = levels[i];
      // Five a row, so a row fits a 4:3 screen; four rows fit under the title.
      const float x = -360.0f + 180.0f * float(i % 5);
      // The integer division picks the row and the remainder the column. Icon 7 lands in column 2
      // of row 1, at x = 0 and y = 270; the last school icon, 17, is in row 3 at y = 550.
      const float y = 130.0f + 140.0f * float(i / 5);
      // Built by hand: the highlight must be the icon's first child.
      eng::GameObject* icon = UiKit::panel(grid, "setLevel" + std::string(kPanelNames[c]) + std::to_string(i),
                                           Anchor::Top, {x, y}, {170, 130}, {0, 0, 0, 0});
      // The callback carries the level number, not the icon's position: the sixth sport icon shows
      // "6" and plays level 20.
      icon->addComponent<eng::Button>()->onClick.addListener([ir, level] {
        if (ir) ir->setLevel(level);
      });
      eng::GameObject* art = UiKit::panel(
          icon, "Highlight", UiKit::layout(icon, "levelSelection", "Highlight"), {0.95f, 0.8f, 0.2f, 1});
      art->getComponent<eng::Image>()->sprite = "levelIcon";
      auto* pulse = art->addComponent<eng::Animator>();
      pulse->addState("Pulse");
      // The pulse starts switched off on every icon; nothing in this builder turns it on.
      pulse->setEnabled(false);
      UiKit::text(art, "Number", std::to_string(i + 1), UiKit::layout(art, "levelSelection", "Number"), 44);
      // The padlock sits in the tile's corner, so a locked level still shows its number.
      eng::GameObject* overlay =
          UiKit::panel(icon, "Overlay", UiKit::layout(icon, "levelSelection", "Overlay"), {1, 1, 1, 1});
      overlay->getComponent<eng::Image>()->raycastTarget = false;
      overlay->getComponent<eng::Image>()->sprite = icons.lockImage;
      // One entry is added per icon, so the list's length equals the number of icons in the
      // category: 7, 18 and 2.
      lengths[c]->push_back("levelIcon");
    }
    *containers[c] = container->ref();
  }
  UiKit::button(canvas, "backfunction", UiKit::say(canvas, "levels.back"), Anchor::TopLeft, {30, 30}, kSide,
                call(sel, &game::Modeselecton::backfunction));
  UiKit::button(canvas, "AddPembrick", UiKit::say(canvas, "menu.pembrick"), Anchor::TopRight, {-30, 30},
                kSide, call(icons, &game::CLManager::AddPembrick));
}

// Back from a level with a category chosen earlier: open on its panel.
void openChosenCategory(eng::Scene& scene, game::Modeselecton& sel) {
  // A key that matches none of the three categories changes nothing, and the scene opens on the
  // chooser.
  const std::string key = scene.engine().service<game::CategorySelection>().selectedKey();
  for (int c = 0; c < 3; ++c) {
    if (key != game::Modeselecton::kCategories[c]) continue;
    sel.levelcanvas->setActive(true);
    sel.levelshow[size_t(c)]->setActive(true);
    // The component sits on the chooser panel itself, so this hides the mode buttons and cards in
    // one go.
    sel.gameObject().setActive(false);
  }
}

}  // namespace

// The order within a row is the order of the icons, and so the order in which they open. An index
// outside 0 to 2 gives an empty list. The tables are static, so the returned reference stays
// valid.
const std::vector<int>& LevelSelectionScene::levelsOf(int category) {
  static const std::vector<int> table[3] = {
      {9, 10, 11, 12, 14, 20, 22},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 21, 23, 24, 25, 26},
      {13, 15},
  };
  static const std::vector<int> none;
  return category >= 0 && category < 3 ? table[category] : none;
}

void LevelSelectionScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kLevelSelection, [](eng::Scene& s) { build(s); });
}

void LevelSelectionScene::build(eng::Scene& scene) {
  scene.beginBuild();
  FrontEndKit::mainCamera(scene, {0, 1, -10});
  // The menu's music goes on while a level is chosen.
  FrontEndKit::sound(scene, "MenuMusic", FrontEndKit::menuLoop(), true);
  eng::GameObject* root = scene.create("LevelSelection");
  auto* icons = root->addComponent<game::CLManager>();
  auto* modes = root->addComponent<game::Modes>();
  root->addComponent<game::watchvideo>();

  eng::GameObject* canvas = UiKit::canvas(scene, "ChooserCanvas", 0);
  UiKit::panel(canvas, "ChooserBackdrop", UiKit::layout(canvas, "levelSelection", "ChooserBackdrop"),
               FrontEndKit::kBackdrop)
      ->getComponent<eng::Image>()
      ->raycastTarget = false;
  eng::GameObject* chooser = UiKit::panel(
      canvas, "Modeselecton", UiKit::layout(canvas, "levelSelection", "Modeselecton"), {0, 0, 0, 0});
  chooser->getComponent<eng::Image>()->raycastTarget = false;
  auto* sel = chooser->addComponent<game::Modeselecton>();
  // The chooser is given the root object, which carries the icon manager, and not the component
  // itself.
  sel->clmanger = root->ref();
  buildModes(scene, chooser, *modes);
  buildChooser(chooser, *sel);
  buildPanels(scene, *icons, *sel);
  openChosenCategory(scene, *sel);
  scene.endBuild();
}

}  // namespace scenes::frontend

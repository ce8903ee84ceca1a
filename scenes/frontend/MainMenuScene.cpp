/*
 * Builds the main menu: a 3D background with two pupils and a jet, a privacy notice with a loading
 * bar behind it, and then the menu canvas with its buttons, dialogs and daily reward window. A
 * small struct carries the scene and the two central components from one build step to the next,
 * and each step stores references in them for use at run time. The steps depend on their order,
 * because later ones use the camera, the click sound and the menu canvas made by earlier ones. The
 * menu canvas starts hidden and is handed to the loading bar, which reveals it.
 */
#include "scenes/frontend/MainMenuScene.h"

#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "frontend/FrontEndRun.h"
#include "frontend/OutfitView.h"

#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "director/SceneNames.h"
#include "director/UiStrings.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ButtonAnimationMainMenu.h"
#include "frontend/DailyRewards.h"
#include "frontend/LoadingOnMainMenu.h"
#include "frontend/MainMenuDesign.h"
#include "frontend/PrivacyPolicy.h"
#include "frontend/mainmenu.h"
#include "scenes/SettingsPanel.h"
#include "scenes/frontend/FrontEndKit.h"
#include "services/GameAnalytics.h"
#include "services/RateUsStarManager.h"
#include "services/VideoAdsManager.h"

namespace scenes::frontend {

namespace {

using game::mainmenu;
constexpr eng::Vec2 kSide{220, 88};

// Shared by the build steps and alive only while build runs, so callbacks must capture a reference
// or the engine pointer, never this struct. mainCanvas stays null until buildPrivacyAndLoading
// sets it.
struct Menu {
  eng::Scene& scene;
  mainmenu& menu;
  game::ButtonAnimationMainMenu& stage;
  eng::GameObject* mainCanvas = nullptr;
};

// The menu's words, from the UI string table.
std::string say(Menu& m, const char* key) { return game::uiText(m.scene.engine(), key); }

// Wraps a menu operation as a button callback; the reference is tested at each press, so a press
// after the menu has gone does nothing.
std::function<void()> call(mainmenu& m, void (mainmenu::*op)()) {
  auto r = m.ref<mainmenu>();
  return [r, op] {
    if (r) (r.get()->*op)();
  };
}

// Has to run first: buildPrivacyAndLoading looks up the camera made here, and buildButtons copies
// the click sound.
void buildBackground(Menu& m) {
  eng::GameObject* cam = FrontEndKit::mainCamera(m.scene, {0, 2, -8});
  auto* intro = cam->addComponent<eng::Animator>();
  intro->addState("MenuIntro", 2);
  // The camera's intro state is declared but the animator is off, so the move waits until
  // something enables it.
  intro->setEnabled(false);
  m.menu.audiom = FrontEndKit::sound(m.scene, "MenuMusic", FrontEndKit::menuLoop(), true);
  m.menu.sound_touch = FrontEndKit::sound(m.scene, "ButtonSound", "click", false);
  // The menu and the staging component share one click source, so changing its clip or volume
  // affects both.
  m.stage.sound_touch = m.menu.sound_touch;

  auto* design = m.scene.create("MainMenuDesign")->addComponent<game::MainMenuDesign>();
  auto* outfit = design->gameObject().addComponent<game::OutfitView>();
  outfit->material = m.scene.engine().service<game::FrontEndRun>().pupilMaterial;
  for (int i = 0; i < 2; ++i) {
    // Two pupils beside the menu, facing the camera, in the outfit chosen last.
    eng::GameObject* fig =
        eng::spawnCharacter(m.scene, "pupil_" + std::to_string(i), "Figure" + std::to_string(i + 1));
    // A figure without a model instance still stands in the scene; it is merely left out of the
    // list that the outfit is applied to.
    if (auto* inst = fig->getComponent<eng::ModelInstance>())
      outfit->models.push_back(inst->ref<eng::ModelInstance>());
    fig->transform().setPosition({i == 0 ? -3.0f : 3.0f, 0.9f, 0});  // above the player buttons
    fig->transform().setLocalScale(eng::Vec3::one() * 1.5f);  // big enough to read from the menu camera
    fig->transform().setEulerAngles({0, 180, 0});
    auto* anim = fig->addComponent<eng::Animator>();
    anim->addState("Idle");
    // Each figure declares its own flag, Celeb1 on the left and Celeb2 on the right, so the two
    // can be animated independently.
    anim->declareParameter(i == 0 ? "Celeb1" : "Celeb2", eng::AnimatorParameterType::Bool);
    // The order matters: entry 0 is the left figure and entry 1 the right one.
    design->Anim.push_back(fig->ref());
  }
  eng::GameObject* jet = m.scene.create("Jet");
  jet->addComponent<eng::MeshRenderer>(eng::MeshShape::Cone, eng::Color(0.8f, 0.8f, 0.9f, 1));
  // An empty marker keeps the jet's starting point. The jet is placed on it now, at (-12, 6, 10),
  // and the design component holds both, so the start is still known after the jet has moved.
  eng::GameObject* jetStart = m.scene.create("JetPosition");
  jetStart->transform().setPosition({-12, 6, 10});
  jet->transform().setPosition(jetStart->transform().position());
  design->Jet = jet->ref();
  design->JetPosition = jetStart->ref();
  // An empty, hidden object: it gives the menu a valid reference although nothing is drawn for it
  // here.
  m.menu.PlayerchoicePanel = FrontEndKit::hidden(m.scene.create("PlayerchoicePanel"))->ref();
}

// Builds the notice, the loading screen behind it and the still hidden menu canvas, and links
// them: the notice holds the loading screen, and the bar holds the menu canvas and the camera.
void buildPrivacyAndLoading(Menu& m) {
  eng::GameObject* loading = FrontEndKit::hidden(UiKit::canvas(m.scene, "LoadingCanvas", 20));
  // The canvas and the panel in it are both inactive, so both have to be switched on before the
  // bar shows. That is why the notice receives a reference to each.
  eng::GameObject* loadingobj = FrontEndKit::hidden(UiKit::panel(
      loading, "loadingobj", UiKit::layout(loading, "mainMenu", "loadingobj"), FrontEndKit::kBackdrop));
  UiKit::text(loadingobj, "LoadingText", say(m, "menu.loading"),
              UiKit::layout(loadingobj, "mainMenu", "LoadingText"), 44);
  eng::GameObject* barObj = m.scene.create("LoadingBar", loadingobj);
  eng::Image* fill = FrontEndKit::bar(barObj, "loadingBarFiller", Anchor::Center, {0, 40}, {700, 32},
                                      {0.3f, 0.85f, 0.35f, 1});
  // The bar's component lives inside the loading panel, so it stays inactive along with it.
  auto* bar = barObj->addComponent<game::LoadingOnMainMenu>();
  bar->loadobj = loadingobj->ref();
  bar->loadingBarFiller = fill->ref<eng::Image>();

  eng::GameObject* canvas = UiKit::canvas(m.scene, "PrivacyCanvas", 30);
  eng::GameObject* notice = FrontEndKit::dialog(canvas, "PrivacyPolicy", say(m, "menu.privacy"));
  auto* policy = notice->addComponent<game::PrivacyPolicy>();
  policy->loadingobj = loadingobj->ref();
  policy->LoadingCanvas = loading->ref();
  auto pr = policy->ref<game::PrivacyPolicy>();
  eng::GameObject* box = notice->findChild("PrivacyPolicyBox");
  UiKit::button(box, "AcceptPolicy", say(m, "menu.accept"), Anchor::Bottom, {-150, -70}, kSide, [pr] {
    if (pr) pr->AcceptPolicy();
  });
  UiKit::button(box, "Exit", say(m, "menu.decline"), Anchor::Bottom, {150, -70}, kSide, [pr] {
    if (pr) pr->Exit();
  });
  // Bound after the menu exists: the bar reveals it.
  m.mainCanvas = FrontEndKit::hidden(UiKit::canvas(m.scene, "MainCanvas", 0));
  bar->MainCanvas = m.mainCanvas->ref();
  // Falls back to an empty reference if no camera is found by that name.
  bar->MainCam = m.scene.find("MainCamera") ? m.scene.find("MainCamera")->ref() : eng::Ref<eng::GameObject>();
}

// Builds the coin counter and the free-coin corner. The corner's button and timer share one
// parent, which the menu and the staging component both hold, so either can hide the pair
// together.
void buildCoins(Menu& m, eng::GameObject* canvas) {
  eng::GameObject* coins =
      UiKit::panel(canvas, "Coins", UiKit::layout(canvas, "mainMenu", "Coins"), FrontEndKit::kPanel);
  UiKit::icon(coins, "coin", Anchor::Left, {14, 0}, {60, 60});
  eng::GameObject* score =
      UiKit::text(coins, "ScoreTxt", std::to_string(game::SavedNumbers::coins(m.scene.engine().prefs())),
                  UiKit::layout(coins, "mainMenu", "ScoreTxt"), 40);
  score->getComponent<eng::Text>()->color = eng::Color::white();
  m.menu.ScoreTxt = FrontEndKit::textRef(score);

  eng::GameObject* reward =
      UiKit::panel(canvas, "timereward", UiKit::layout(canvas, "mainMenu", "timereward"), {0, 0, 0, 0});
  reward->getComponent<eng::Image>()->raycastTarget = false;
  // The callback keeps the engine pointer, because the struct passed in is gone by the time the
  // button is pressed. Without an ads manager the press does nothing.
  eng::Engine* engine = &m.scene.engine();
  // The free-coin button asks for a rewarded video; the menu pays it when it ends.
  eng::GameObject* coinButton =
      UiKit::button(reward, "ShowRewardedVideoAd", say(m, "menu.freeCoins"),
                    UiKit::layout(reward, "mainMenu", "ShowRewardedVideoAd"), [engine] {
                      if (auto* ads = game::VideoAdsManager::Instance(*engine)) ads->ShowRewardedVideoAd();
                    });
  UiKit::iconOn(coinButton, "coin");
  m.menu.CoinButton = coinButton->getComponent<eng::Button>()->ref<eng::Button>();
  // The timer starts hidden with no text; the menu holds it to fill and show it.
  eng::GameObject* timer = FrontEndKit::hidden(
      UiKit::text(reward, "coinstimer", "", UiKit::layout(reward, "mainMenu", "coinstimer"), 28));
  m.menu.coinstimer = timer->ref();
  m.menu.timereward = reward->ref();
  m.stage.timeRewardshow = reward->ref();
}

// Fills the menu canvas: the play row, the right-hand column, the left-hand buttons, the social
// buttons and the badge. Buttons that the staging component handles are also stored in it, so a
// button left out there is not part of the staging.
void buildButtons(Menu& m, eng::GameObject* canvas) {
  mainmenu& mm = m.menu;
  // Play between the two player buttons, the row centred in the room the right-hand
  // column leaves, so it clears that column down to a 4:3 screen.
  constexpr float kRow = -120;  // the row's centre, from the screen's centre
  // Play starts hidden and is handed to the staging component, which brings it in.
  eng::GameObject* play =
      FrontEndKit::hidden(UiKit::button(canvas, "PlayLevel", say(m, "menu.play"), Anchor::Bottom,
                                        {kRow, -150}, {280, 120}, call(mm, &mainmenu::PlayLevel)));
  UiKit::iconOn(play, "play");
  play->findChild("Text")->getComponent<eng::Text>()->fontSize = 40;
  m.stage.Playbutton = play->ref();
  // A pointer under Play, pointing up at it and breathing.
  eng::GameObject* hand =
      FrontEndKit::hidden(UiKit::icon(canvas, "arrowUp", Anchor::Bottom, {kRow + 150, -110}, {90, 90}));
  // The icon helper takes the picture's name, so the object gets its own name afterwards.
  hand->setName("beginnerhandpointanimation");
  hand->addComponent<eng::Animator>()->addState("Pulse");
  mm.beginnerhandpointanimation = hand->ref();
  m.stage.beginnerhandpointanimation = hand->ref();
  constexpr eng::Vec2 kPlayer{160, 88};
  // The row is spaced from its centre at -120. Play is 280 wide and covers -260 to 20; the player
  // buttons, 160 wide and 236 off centre, cover -436 to -276 and 36 to 196. That leaves a gap of
  // 16 on each side, so a wider Play needs a larger offset.
  UiKit::button(canvas, "Player1", say(m, "menu.player1"), Anchor::Bottom, {kRow - 236, -166}, kPlayer,
                call(mm, &mainmenu::Player1));
  UiKit::button(canvas, "Player2", say(m, "menu.player2"), Anchor::Bottom, {kRow + 236, -166}, kPlayer,
                call(mm, &mainmenu::Player2));

  // One row of the right-hand column. stageRef points at the staging field that receives the
  // button, and is null for a button the staging does not handle.
  struct Side {
    const char* name;
    const char* label;
    void (mainmenu::*op)();
    eng::Ref<eng::GameObject>* stageRef;
  };
  const Side right[] = {
      {"Rateus", "menu.rateUs", &mainmenu::Rateus, &m.stage.RateUsButton},
      {"more", "menu.moreGames", &mainmenu::more, &m.stage.Morebutton},
      {"AddPembrick", "menu.pembrick", &mainmenu::AddPembrick, nullptr},
      {"DailyRewardShow", "menu.dailyReward", &mainmenu::DailyRewardShow, &m.stage.DailyRewardshow},
      {"resetfunction", "menu.reset", &mainmenu::resetfunction, nullptr},
      {"Exitscreen", "menu.exit", &mainmenu::Exitscreen, &m.stage.Exitbutton},
  };
  float y = 30;
  for (const Side& s : right) {
    eng::GameObject* b =
        UiKit::button(canvas, s.name, say(m, s.label), Anchor::TopRight, {-30, y}, kSide, call(mm, s.op));
    if (s.stageRef) *s.stageRef = b->ref();
    // With buttons 88 high, a step of 94 leaves 6 units between rows. The rows start at 30, 124,
    // 218, 312, 406 and 500, so the last one ends at 588; a seventh would end at 682.
    y += 94;  // six rows end above the bottom-right badge
  }
  eng::Engine* engine = &m.scene.engine();
  // Under the coins, where the top row leaves room on every screen shape.
  UiKit::button(canvas, "OpenClassSelection", say(m, "menu.classes"), Anchor::TopLeft, {30, 140}, kSide,
                [engine] { engine->scenes().load(scenes::kClassSelection); });
  UiKit::button(canvas, "OpenStory", say(m, "menu.story"), Anchor::TopLeft, {30, 360}, kSide,
                [engine] { engine->scenes().load(scenes::kStory); });
  UiKit::button(canvas, "OpenArtRoom", say(m, "menu.artRoom"), Anchor::TopLeft, {260, 360}, kSide,
                [engine] { engine->scenes().load(scenes::kArtRoom); });

  // The panel is captured as a plain pointer below, so it must live as long as the button that
  // opens it; both belong to this scene.
  eng::GameObject* settings = SettingsPanel::build(UiKit::canvas(m.scene, "SettingsCanvas", 12));
  UiKit::button(canvas, "OpenSettings", say(m, "settings.open"), Anchor::TopLeft, {30, 250}, kSide,
                [settings] { SettingsPanel::open(settings); });

  // Social buttons: a click sound and nothing else.
  auto sound = [r = mm.sound_touch] {
    if (r) r->playOneShot(r->clip(), 1);
  };
  m.stage.Twitterbutton =
      UiKit::button(canvas, "twitter", say(m, "menu.twitter"), UiKit::layout(canvas, "mainMenu", "twitter"),
                    call(mm, &mainmenu::twitter))
          ->ref();
  m.stage.FacebookButton = UiKit::button(canvas, "FacebookButton", say(m, "menu.facebook"),
                                         UiKit::layout(canvas, "mainMenu", "FacebookButton"), sound)
                               ->ref();
  m.stage.ShareButton = UiKit::button(canvas, "ShareButton", say(m, "menu.share"),
                                      UiKit::layout(canvas, "mainMenu", "ShareButton"), sound)
                            ->ref();
  m.stage.YoutubeButton = UiKit::button(canvas, "YoutubeButton", say(m, "menu.youtube"),
                                        UiKit::layout(canvas, "mainMenu", "YoutubeButton"), sound)
                              ->ref();

  // The lock badge of modes still to come; it covers no button.
  eng::GameObject* lock = UiKit::panel(canvas, "LockPanel", UiKit::layout(canvas, "mainMenu", "LockPanel"),
                                       {0.3f, 0.3f, 0.3f, 0.8f});
  // The badge is only a picture, so taps pass through it.
  lock->getComponent<eng::Image>()->raycastTarget = false;
  UiKit::text(lock, "LockText", say(m, "menu.moreModesSoon"), UiKit::layout(lock, "mainMenu", "LockText"), 24)
      ->getComponent<eng::Text>()
      ->color = eng::Color::white();
  mm.LockPanel = lock->ref();
}

// Builds the quit, reset and rating dialogs on one canvas. Each is stored as its dimmer, so
// switching that one object takes the box and its buttons along.
void buildDialogs(Menu& m) {
  mainmenu& mm = m.menu;
  eng::GameObject* canvas = UiKit::canvas(m.scene, "DialogCanvas", 10);

  eng::GameObject* exitDlg = FrontEndKit::dialog(canvas, "ExitCanvas", say(m, "menu.quitQuestion"));
  UiKit::button(exitDlg->findChild("ExitCanvasBox"), "Exit", say(m, "menu.quit"), Anchor::Bottom, {-150, -70},
                kSide, call(mm, &mainmenu::Exit));
  UiKit::button(exitDlg->findChild("ExitCanvasBox"), "noexit", say(m, "menu.stay"), Anchor::Bottom,
                {150, -70}, kSide, call(mm, &mainmenu::noexit));
  mm.ExitCanvas = exitDlg->ref();

  eng::GameObject* resetDlg =
      FrontEndKit::hidden(FrontEndKit::dialog(canvas, "Resetcanvas", say(m, "menu.resetQuestion")));
  UiKit::button(resetDlg->findChild("ResetcanvasBox"), "Reset", say(m, "menu.reset"), Anchor::Bottom,
                {-150, -70}, kSide, call(mm, &mainmenu::Reset));
  UiKit::button(resetDlg->findChild("ResetcanvasBox"), "noreset", say(m, "menu.cancel"), Anchor::Bottom,
                {150, -70}, kSide, call(mm, &mainmenu::noreset));
  mm.Resetcanvas = resetDlg->ref();
  // The staging component holds the reset dialog as well as the menu, so both can switch it.
  m.stage.reset = resetDlg->ref();

  eng::GameObject* rate =
      FrontEndKit::hidden(FrontEndKit::dialog(canvas, "RateusCanvas", say(m, "menu.likeQuestion")));
  eng::GameObject* rateBox = rate->findChild("RateusCanvasBox");
  auto* stars = rate->addComponent<game::RateUsStarManager>();
  auto sr = stars->ref<game::RateUsStarManager>();
  for (int i = 0; i < 5; ++i) {
    // The stars stand at x = -240, -120, 0, 120 and 240 and report a position counted from 0, so
    // the third star calls OnClicked(2). The images are stored in the same order, which lets the
    // manager find the star that was tapped.
    eng::GameObject* star = UiKit::button(rateBox, "OnClicked" + std::to_string(i), "*", Anchor::Center,
                                          {-240.0f + 120.0f * float(i), 10}, {100, 100}, [sr, i] {
                                            if (sr) sr->OnClicked(i);
                                          });
    star->getComponent<eng::Image>()->color = {1, 0.85f, 0.1f, 1};
    stars->stars.push_back(star->getComponent<eng::Image>()->ref<eng::Image>());
  }
  stars->buttonRateUs =
      UiKit::button(rateBox, "RateusRateusCanvas", say(m, "menu.rate"), Anchor::Bottom, {-150, -70}, kSide,
                    [sr] {
                      if (sr) sr->Rateus();
                    })
          ->ref();
  // This button has the same place and size as the rate button above. The manager holds both, so
  // which of the two shows is its decision.
  stars->buttonWriteUs =
      UiKit::button(rateBox, "SendEmail", say(m, "menu.writeUs"), Anchor::Bottom, {-150, -70}, kSide, [sr] {
        if (sr) sr->SendEmail();
      })->ref();
  stars->mailto = "feedback@tovrelle.com";
  stars->subject = "Quillora";
  stars->body = "";
  UiKit::button(rateBox, "HideRateus", say(m, "menu.later"), Anchor::Bottom, {150, -70}, kSide,
                call(mm, &mainmenu::HideRateus));
  mm.RateusCanvas = rate->ref();
}

// Builds the seven-day reward window. The menu gets the dimmer, while the reward component sits on
// the box inside it; both start hidden, so showing the dimmer alone does not show the box.
void buildDailyReward(Menu& m) {
  mainmenu& mm = m.menu;
  eng::GameObject* canvas = UiKit::canvas(m.scene, "DailyRewardCanvas", 11);
  eng::GameObject* window = FrontEndKit::hidden(UiKit::panel(
      canvas, "dailyreward", UiKit::layout(canvas, "mainMenu", "dailyreward"), {0, 0, 0, 0.55f}));
  eng::GameObject* box = FrontEndKit::hidden(
      UiKit::panel(window, "DailyRewardWindow", UiKit::layout(window, "mainMenu", "DailyRewardWindow"),
                   FrontEndKit::kPanel));
  // The component is added before the day tiles because their labels read its rewards, which must
  // hold at least seven entries.
  auto* kit = box->addComponent<game::DailyRewards>();
  for (int d = 0; d < 7; ++d) {
    // The tiles are 100 wide and 120 apart, from x = -360 for day 1 through 0 for day 4 to 360 for
    // day 7.
    eng::GameObject* day =
        UiKit::panel(box, "Day" + std::to_string(d + 1), Anchor::Top, {-360.0f + 120.0f * float(d), 60},
                     {100, 110}, {0.25f, 0.3f, 0.5f, 1});
    UiKit::icon(day, "coin", Anchor::Top, {0, 8}, {36, 36});
    UiKit::text(
        day, "DayText",
        m.scene.engine().service<game::UiStrings>().format("menu.day", {{"day", std::to_string(d + 1)}}) +
            "\n" + std::to_string(kit->rewards[size_t(d)]),
        UiKit::layout(day, "mainMenu", "DayText"), 22)
        ->getComponent<eng::Text>()
        ->color = eng::Color::white();
    // A claimed day carries a tick in its corner.
    eng::GameObject* mark = UiKit::icon(day, "tick", Anchor::TopRight, {8, -8}, {40, 40});
    mark->setName("Claimed");
    // Marks are stored hidden and in day order, so entry d belongs to day d + 1.
    kit->dayMarks.push_back(FrontEndKit::hidden(mark)->ref());
  }
  eng::GameObject* status =
      UiKit::text(box, "DailyRewardStatus", "", UiKit::layout(box, "mainMenu", "DailyRewardStatus"), 30);
  status->getComponent<eng::Text>()->color = eng::Color::white();
  kit->statusText = FrontEndKit::textRef(status);
  auto kr = kit->ref<game::DailyRewards>();
  kit->claimButton = UiKit::button(box, "claim", say(m, "menu.claim"), Anchor::Bottom, {-150, -60}, kSide,
                                   [kr] {
                                     if (kr) kr->claim();
                                   })
                         ->getComponent<eng::Button>()
                         ->ref<eng::Button>();
  UiKit::button(box, "closeDailyRewardShow", say(m, "menu.close"), Anchor::Bottom, {150, -60}, kSide,
                call(mm, &mainmenu::closeDailyRewardShow));
  eng::Engine* engine = &m.scene.engine();
  auto menuRef = mm.ref<mainmenu>();
  // Pays a claimed reward: the saved total is read afresh, raised and stored, then the label is
  // updated. With 120 saved and a reward of 50, both end at 170. The coins are stored even if the
  // menu or its label is gone, because only the label update depends on them.
  kit->onClaim = [engine, menuRef](int reward) {
    eng::Prefs& p = engine->prefs();
    const int coins = p.getInt(game::prefkeys::kTotalScore) + reward;
    p.setInt(game::prefkeys::kTotalScore, coins);
    if (menuRef && menuRef->ScoreTxt) menuRef->ScoreTxt->text = std::to_string(coins);
  };
  mm.dailyreward = window->ref();
}

}  // namespace

void MainMenuScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kMainMenu, [](eng::Scene& s) { build(s); });
}

void MainMenuScene::build(eng::Scene& scene) {
  scene.beginBuild();
  FrontEndKit::addAdServices(scene);
  eng::GameObject* root = scene.create("MainMenuManager");
  auto* menu = root->addComponent<mainmenu>();
  root->addComponent<game::GameAnalytics>();
  // Both components exist before any step runs, since the struct holds them by reference and the
  // steps fill their fields.
  Menu m{scene, *menu,
         *scene.create("ButtonAnimationMainMenu")->addComponent<game::ButtonAnimationMainMenu>()};
  buildBackground(m);
  buildPrivacyAndLoading(m);
  // The staging starts with the menu: Play shows 2 s after the menu does.
  m.stage.gameObject().setParent(m.mainCanvas);
  // From here on the steps need the menu canvas, which buildPrivacyAndLoading has created; before
  // that call the pointer is null.
  buildCoins(m, m.mainCanvas);
  buildButtons(m, m.mainCanvas);
  buildDialogs(m);
  buildDailyReward(m);
  scene.endBuild();
}

}  // namespace scenes::frontend

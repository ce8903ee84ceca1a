/*
 * Builds the level's on-screen interface in code and hands the director references to the parts it
 * drives. The work runs in five steps over four canvases: the playing HUD at order 0, the dialogs
 * at 10, settings and the white fade at 20. Texts come from the UI table by key and many
 * rectangles from the layout named "hud". Dialogs are built hidden, and their director buttons
 * look the director up at the moment of the press. Later steps read fields and canvases made by
 * earlier ones, so their order matters.
 */
#include "scenes/level/LevelHud.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "cutscenes/Fadeinout.h"
#include "cutscenes/SpeechBubble.h"
#include "director/AssetsRoot.h"
#include "director/CanvasScript.h"
#include "director/Celebration.h"
#include "director/HomePopUp.h"
#include "director/QuestManager.h"
#include "director/QuestTable.h"
#include "director/UiStrings.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "scenes/SettingsPanel.h"
#include "scenes/level/IconPlacement.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "services/VideoAdsManager.h"
#include "services/watchvideo.h"

namespace scenes::level {

namespace {

using game::CanvasScript;
using game::QuestManager;
using Op = void (QuestManager::*)();

constexpr eng::Color kPanel{0.145f, 0.212f, 0.431f, 1};  // the skin's navy
constexpr eng::Color kStrip{0.106f, 0.137f, 0.251f, 1};  // the skin's night
// A row of three kWide buttons fits this width: at -250, 0 and 250 they leave gaps of 250 - 220 =
// 30 and end at 250 + 110 = 360, inside the half width of 380.
constexpr eng::Vec2 kBox{760, 460};
constexpr eng::Vec2 kWide{220, 88};

// A click handler calling a director operation, safe once the director is gone.
std::function<void()> call(QuestManager& qm, Op op) {
  // `op` is a member pointer, so one helper serves the director's methods that take no argument:
  // call(qm, &QuestManager::Resume) becomes a handler that runs q->Resume().
  auto r = qm.ref<QuestManager>();
  return [r, op] {
    if (QuestManager* q = r.get()) (q->*op)();
  };
}

// The UI table's text for `key`, in the scene `o` belongs to.
const std::string& tr(const eng::GameObject* o, const std::string& key) {
  return game::uiText(o->scene().engine(), key);
}

// `o` must carry a Text, as it is dereferenced unchecked; the callers pass what UiKit::text
// returned.
eng::Ref<eng::Text> textRef(eng::GameObject* o) { return o->getComponent<eng::Text>()->ref<eng::Text>(); }

eng::GameObject* hidden(eng::GameObject* o) {
  o->setActive(false);
  return o;
}

// A centred dialog box with a title text (a table key; "" for none), hidden until its
// owner shows it.
eng::GameObject* dialog(eng::GameObject* canvas, const std::string& name, const std::string& titleKey) {
  // The text object is made even with no title, under the name of the box plus "Text", so infoBox
  // still has an infoBoxText that can be filled.
  const std::string title = titleKey.empty() ? "" : tr(canvas, titleKey);
  eng::GameObject* box = UiKit::panel(canvas, name, Anchor::Center, {}, kBox, kPanel);
  box->getComponent<eng::Image>()->backdropColor = {0.04f, 0.06f, 0.12f, 0.6f};
  box->getComponent<eng::Image>()->shadowColor = {0, 0, 0, 0.35f};
  box->getComponent<eng::Image>()->shadowOffset = {0, 10};
  UiKit::text(box, name + "Text", title, Anchor::Top, {0, 30}, {700, 250}, 32)
      ->getComponent<eng::Text>()
      ->color = eng::Color::white();
  return hidden(box);
}

// The icon a child expects beside a dialog button's word (by the word's key).
std::string iconFor(const std::string& key) {
  // Keys without an entry give "", and bottomButton then leaves the word alone; hud.ok, hud.later,
  // hud.back and hud.watch are such keys.
  if (key == "hud.retry") return "retry";
  if (key == "hud.home") return "home";
  if (key == "hud.next") return "next";
  if (key == "hud.resume") return "play";
  if (key == "hud.close" || key == "hud.no") return "close";
  if (key == "hud.rate") return "star";
  return "";
}

eng::GameObject* bottomButton(eng::GameObject* box, const std::string& name, const std::string& key, float x,
                              std::function<void()> fn) {
  // `x` is the offset from the middle of the box's bottom edge; pairs of buttons sit at -130 and
  // 130, which leaves 260 - 220 = 40 between them.
  eng::GameObject* b = UiKit::button(box, name, tr(box, key), Anchor::Bottom, {x, -30}, kWide, std::move(fn));
  if (std::string icon = iconFor(key); !icon.empty()) UiKit::iconOn(b, icon);
  return b;
}

// A hidden placeholder panel an activity fills in.
eng::GameObject* activityPanel(eng::GameObject* canvas, const std::string& name) {
  eng::GameObject* p = UiKit::panel(canvas, name, Anchor::Center, {0, 40}, {900, 520}, kPanel);
  UiKit::text(p, name + "Title", name, Anchor::Top, {0, 20}, {800, 60});
  return hidden(p);
}

// A strip of hints under the timer, one child per hint, each shown on its own: it
// tells what to press without covering the play.
eng::GameObject* hintStrip(eng::GameObject* canvas, const std::string& name,
                           std::vector<std::string> hintKeys) {
  std::vector<std::string> hints;
  for (const std::string& key : hintKeys) hints.push_back(tr(canvas, key));
  eng::GameObject* strip = UiKit::panel(canvas, name, Anchor::Top, {0, 150}, {700, 60}, {0, 0, 0, 0});
  // Neither the strip nor its hints take presses, so the controls and the world beneath still get
  // them.
  strip->getComponent<eng::Image>()->raycastTarget = false;
  // The hints lie on one another at the strip's centre, so just the first starts active; the
  // swimming strip is stepped by switching SwimmingTutorialHint0 off and SwimmingTutorialHint1 on.
  for (size_t i = 0; i < hints.size(); ++i) {
    eng::GameObject* hint =
        UiKit::panel(strip, name + "Hint" + std::to_string(i), Anchor::Center, {}, {}, kStrip);
    hint->getComponent<eng::Image>()->raycastTarget = false;
    UiKit::text(hint, "Text", hints[i], UiKit::layout(hint, "hud", "HintStripText"), 28)
        ->getComponent<eng::Text>()
        ->color = eng::Color::white();
    if (i > 0) hint->setActive(false);
  }
  return hidden(strip);
}

}  // namespace

namespace {

// Teachers' and the pupil's lines take the notify panel to the speaker as a bubble:
// the skin's card look, a name over the line and a tail under it.
void buildSpeechBubble(LevelBuild& b, eng::GameObject* notify, QuestManager& qm) {
  // qm.NotifyText has to be set before this runs, since the bubble takes the reference as it is
  // now.
  auto* bubble = notify->addComponent<game::SpeechBubble>();
  bubble->text = qm.NotifyText;
  bubble->speaking = UiKit::skin(notify).panel("card");
  eng::GameObject* name =
      UiKit::text(notify, "SpeakerName", "", UiKit::layout(notify, "hud", "SpeakerName"), 24);
  if (auto* t = name->getComponent<eng::Text>()) {
    t->alignment = eng::TextAlignment::MiddleLeft;
    bubble->name = t->ref<eng::Text>();
  }
  // Name and tail start hidden: they belong to a line someone speaks, not to a plain notice on the
  // same panel.
  name->setActive(false);
  eng::GameObject* tail = b.scene.create("BubbleTail", notify);
  tail->addComponent<eng::RectTransform>();
  tail->addComponent<eng::Image>("bubbleTail")->raycastTarget = false;
  tail->setActive(false);
  bubble->tail = tail->ref();
  auto names = game::SpeechBubble::loadNames(game::AssetsRoot::dataFile(game::SpeechBubble::kNamesFile));
  // A names file that fails to load costs a log line, not the panel: the bubble is still given
  // whatever the result holds.
  if (!names.ok()) b.scene.engine().log().write(names.error);
  bubble->names = std::move(names.byId);
}

}  // namespace

// buildHudCanvas goes first because it sets the canvas, health bar, Eat button and score bar that
// the next steps use. buildPanels makes the PanelCanvas that buildFailurePanels looks up by name,
// so these two cannot change places.
void LevelHud::build(LevelBuild& b) {
  buildHudCanvas(b);
  buildTutorialHud(b);
  buildPanels(b);
  buildFailurePanels(b);
  buildFade(b);
}

namespace {

// The pupil's health: a heart and a green bar on a dark strip, below the coins.
eng::GameObject* healthBar(eng::GameObject* hud) {
  eng::GameObject* bar = UiKit::panel(hud, "Healthbar", UiKit::layout(hud, "hud", "Healthbar"), kStrip);
  bar->getComponent<eng::Image>()->raycastTarget = false;
  UiKit::icon(bar, "heart", Anchor::Left, {8, 0}, {40, 40})->getComponent<eng::Image>()->raycastTarget =
      false;
  eng::GameObject* track =
      UiKit::panel(bar, "HealthTrack", UiKit::layout(bar, "hud", "HealthTrack"), {0.08f, 0.1f, 0.16f, 1});
  track->getComponent<eng::Image>()->raycastTarget = false;
  eng::GameObject* fill =
      UiKit::panel(track, LevelHud::kHealthFill, Anchor::Center, {}, {}, {0.3f, 0.85f, 0.35f, 1});
  auto* img = fill->getComponent<eng::Image>();
  img->raycastTarget = false;
  // Filling along the width shortens the green part without resizing its rectangle or the track
  // behind it.
  img->fillMethod = eng::FillMethod::Horizontal;
  return bar;
}

}  // namespace

void LevelHud::buildHudCanvas(LevelBuild& b) {
  QuestManager& qm = b.qm;
  eng::GameObject* hud = UiKit::canvas(b.scene, "HUDCanvas", 0);
  qm.canvas = hud->getComponent<eng::Canvas>()->ref<eng::Canvas>();

  eng::GameObject* scorebar = UiKit::panel(hud, "Scorebar", UiKit::layout(hud, "hud", "Scorebar"), kStrip);
  qm.Scorebar = b.ref(scorebar);
  UiKit::icon(scorebar, "coin", Anchor::Left, {10, 0}, {48, 48});
  qm.ScoreText =
      textRef(UiKit::text(scorebar, "ScoreText", "0", UiKit::layout(scorebar, "hud", "ScoreText"), 32));
  qm.Healthbar = b.ref(healthBar(hud));
  qm.TimerText = textRef(UiKit::text(hud, "TimerText", "02:00", UiKit::layout(hud, "hud", "TimerText"), 40));
  qm.TimerBar =
      b.ref(hidden(UiKit::panel(hud, "TimerBar", UiKit::layout(hud, "hud", "TimerBar"), {1, 0.6f, 0.1f, 1})));
  // The director names these two "Pause" and "info"; they call PauseMenu and OpenInfoPanel.
  qm.Pause = b.ref(UiKit::button(hud, "Pause", "II", UiKit::layout(hud, "hud", "Pause"),
                                 call(qm, &QuestManager::PauseMenu)));
  UiKit::iconOn(qm.Pause.get(), "pause");
  qm.info = b.ref(UiKit::button(hud, "info", "i", UiKit::layout(hud, "hud", "info"),
                                call(qm, &QuestManager::OpenInfoPanel)));
  UiKit::iconOn(qm.info.get(), "info");
  qm.Joystick = b.ref(UiKit::panel(hud, "Joystick", UiKit::layout(hud, "hud", "Joystick"), kStrip));
  qm.CFPP = b.ref(UiKit::panel(hud, "CFPP", UiKit::layout(hud, "hud", "CFPP"), {0, 0, 0, 0}));
  qm.CFPP->getComponent<eng::Image>()->raycastTarget = false;

  eng::GameObject* icons = UiKit::panel(hud, "panel", UiKit::layout(hud, "hud", "panel"), kStrip);
  qm.panel = b.ref(icons);
  // Emptied first so that building again does not add the icons twice. They then follow the order
  // of reportedTargets, and index i in `animals` stands for target i.
  qm.animals.clear();
  for (const std::string& target : game::QuestTable::reportedTargets()) {
    // The target's picture on the left, its count beside it.
    eng::GameObject* icon = UiKit::panel(icons, target, Anchor::Center, {}, {88, 80}, {0, 0, 0, 0});
    eng::GameObject* picture =
        UiKit::panel(icon, "Picture", UiKit::layout(icon, "hud", "Picture"), eng::Color::white());
    // Sprite names are built from the target's: "cat" gives targetCat. The name must not be empty,
    // as substr(1) would throw.
    picture->getComponent<eng::Image>()->sprite =
        "target" + std::string(1, char(std::toupper(target[0]))) + target.substr(1);
    picture->getComponent<eng::Image>()->type = eng::ImageType::Simple;
    picture->getComponent<eng::Image>()->raycastTarget = false;
    // From now on the icon's place comes from its transform's local position, which overrides the
    // zero offset given above at the next late update.
    icon->addComponent<IconPlacement>();
    UiKit::text(icon, "Count", "", UiKit::layout(icon, "hud", "Count"), 28);
    qm.animals.push_back(b.ref(hidden(icon)));
  }

  // No handler yet: buildTutorialHud adds the listener once the CanvasScript it calls exists.
  qm.Eat = b.ref(hidden(UiKit::button(hud, "Eat", tr(hud, "hud.eat"), UiKit::layout(hud, "hud", "Eat"), {})));
  auto eatBar = UiKit::panel(qm.Eat.get(), "EatBAR", UiKit::layout(qm.Eat.get(), "hud", "EatBAR"),
                             {0.9f, 0.3f, 0.2f, 1});
  qm.EatBAR = eatBar->getComponent<eng::Image>()->ref<eng::Image>();
  // Filled by width like the health bar; as a child of Eat it shows and hides with the button.
  qm.EatBAR->fillMethod = eng::FillMethod::Horizontal;

  qm.MultipleChoicePanel = b.ref(activityPanel(hud, "MultipleChoicePanel"));
  qm.AnimalGuessPanel = b.ref(activityPanel(hud, "AnimalGuessPanel"));
  qm.LevelSelectionPanel = b.ref(activityPanel(hud, "LevelSelectionPanel"));
  qm.FootballTutorial = b.ref(hintStrip(hud, "FootballTutorial", {"hud.footballHint"}));
  qm.SwimmingTutorial = b.ref(hintStrip(hud, "SwimmingTutorial", {"hud.swimHint1", "hud.swimHint2"}));
  qm.FootBallControlls = b.ref(
      hidden(UiKit::panel(hud, "FootBallControlls", UiKit::layout(hud, "hud", "FootBallControlls"), kStrip)));
  qm.Bikecontrolls =
      b.ref(hidden(UiKit::panel(hud, "Bikecontrolls", UiKit::layout(hud, "hud", "Bikecontrolls"), kStrip)));
}

// Reads director fields that buildHudCanvas has just filled, the canvas above all, which is used
// without a check. The CanvasScript gets the same health bar, info button, icon panel and Eat
// button, so it and the director act on shared objects.
void LevelHud::buildTutorialHud(LevelBuild& b) {
  eng::GameObject* hud = b.qm.canvas->gameObject().ref().get();
  eng::GameObject* flow = b.group("CanvasScript", hud);
  auto* cs = flow->addComponent<CanvasScript>();
  cs->health = b.qm.Healthbar;
  cs->infoButton = b.qm.info;
  cs->panel = b.qm.panel;
  // No map to show yet: the walking tutorial reveals it in its step.
  cs->minimap = b.ref(hidden(UiKit::panel(hud, "minimap", UiKit::layout(hud, "hud", "minimap"), kStrip)));
  UiKit::icon(cs->minimap.get(), "map", Anchor::Center, {}, {120, 120});
  eng::GameObject* notifier = UiKit::panel(hud, "notifier", UiKit::layout(hud, "hud", "notifier"), kStrip);
  notifier->addComponent<eng::Animator>();
  for (const char* s : {"Idle", "Notifier_Open", "Notifier_Close"})
    notifier->getComponent<eng::Animator>()->addState(s);
  UiKit::text(notifier, "notifierText", "", UiKit::layout(notifier, "hud", "notifierText"));
  cs->notifier = b.ref(hidden(notifier));
  eng::GameObject* box = UiKit::panel(hud, "DialogBox", UiKit::layout(hud, "hud", "DialogBox"), kPanel);
  cs->showText = textRef(UiKit::text(box, "DialogText", "", UiKit::layout(box, "hud", "DialogText")));
  // Handlers capture a checked reference rather than `cs`, which would dangle if the component
  // went before the button.
  auto csRef = cs->ref<CanvasScript>();
  UiKit::button(box, "closeDialog", tr(box, "hud.ok"), UiKit::layout(box, "hud", "closeDialog"), [csRef] {
    if (csRef) csRef->closeDialog();
  });
  cs->DialogBox = b.ref(hidden(box));
  cs->dialogs.clear();
  // Keys count from 1 and the list from 0: dialogs[0] is hud.tutorial1 and dialogs[7] is
  // hud.tutorial8.
  for (int i = 1; i <= 8; ++i) cs->dialogs.push_back(tr(hud, "hud.tutorial" + std::to_string(i)));
  cs->Eat = b.qm.Eat;
  cs->EatBAR = b.qm.EatBAR;
  if (auto* eat = b.qm.Eat->getComponent<eng::Button>())
    eat->onClick.addListener([csRef] {
      if (csRef) csRef->Eatbar();
    });

  // The popup object is a plain group; just its two buttons are hidden, so the HomePopUp component
  // stays active and can show them.
  eng::GameObject* home = b.group("HomePopUp", hud);
  auto* popup = home->addComponent<game::HomePopUp>();
  popup->playerList = b.qm.playerList;
  auto popupRef = popup->ref<game::HomePopUp>();
  popup->leaveCallButton = b.ref(hidden(
      UiKit::button(home, "LeaveCallMate", tr(home, "hud.call"), Anchor::Right, {-20, 0}, kWide, [popupRef] {
        if (popupRef) popupRef->LeaveCallMate();
      })));
  // Offset by 100 from the call button: with a height of 88 that leaves 12 between the two.
  popup->sleepWakeUpButton = b.ref(hidden(
      UiKit::button(home, "SleepWakeUp", tr(home, "hud.sleep"), Anchor::Right, {-20, 100}, kWide, [popupRef] {
        if (popupRef) popupRef->SleepWakeUp();
      })));
}

// The dialogs share one canvas at order 10, above the HUD's 0, and start hidden. The director
// reaches them through the fields set here, so a new box needs its field filled as well as its
// buttons.
void LevelHud::buildPanels(LevelBuild& b) {
  QuestManager& qm = b.qm;
  eng::GameObject* top = UiKit::canvas(b.scene, "PanelCanvas", 10);

  eng::GameObject* info = dialog(top, "infoBox", "");
  qm.infoBoxOk = b.ref(bottomButton(info, "infoBoxOk", "hud.ok", 0, call(qm, &QuestManager::Startok)));
  qm.infoBox = b.ref(info);

  eng::GameObject* pause = dialog(top, "pauseWindow", "hud.paused");
  qm.PauseText = textRef(UiKit::text(pause, "PauseText", "", UiKit::layout(pause, "hud", "PauseText")));
  bottomButton(pause, "Resume", "hud.resume", -250, call(qm, &QuestManager::Resume));
  bottomButton(pause, "RestartpauseWindow", "hud.retry", 0, call(qm, &QuestManager::Restart));
  bottomButton(pause, "HomepauseWindow", "hud.home", 250, call(qm, &QuestManager::Home));
  qm.pauseWindow = b.ref(pause);
  // Settings over the pause window; closing it goes back to the pause window.
  eng::GameObject* settings = SettingsPanel::build(UiKit::canvas(b.scene, "SettingsCanvas", 20));
  UiKit::button(pause, "OpenSettings", game::uiText(b.scene.engine(), "settings.open"),
                UiKit::layout(pause, "hud", "OpenSettings"), [settings] { SettingsPanel::open(settings); });

  eng::GameObject* success = dialog(top, "successBox", "hud.success");
  bottomButton(success, "hideSuccessStartNext", "hud.next", -130,
               call(qm, &QuestManager::hideSuccessStartNext));
  bottomButton(success, "HomeSuccess", "hud.home", 130, call(qm, &QuestManager::HomeSuccess));
  qm.successBox = b.ref(success);
  // The success box celebrates: confetti over it, coins flying to the coin counter.
  auto* confetti = success->addComponent<eng::UiEffect>();
  // The box is hidden while its effects are added, and playOnEnable ties them to its activation,
  // so they start when the box is shown, not while the level is built.
  confetti->kind = eng::UiEffectKind::Confetti;
  confetti->duration = 3;
  confetti->playOnEnable = true;
  auto* coins = success->addComponent<eng::UiEffect>();
  coins->kind = eng::UiEffectKind::CoinFlight;
  coins->duration = 1.5f;
  coins->playOnEnable = true;
  coins->target = qm.Scorebar;
  // Pairs of offset and size: the middle star is larger, 110 against 90, and set apart by 15 in
  // height.
  const eng::Vec2 stars[3][2] = {{{-110, 215}, {90, 90}}, {{0, 200}, {110, 110}}, {{110, 215}, {90, 90}}};
  for (int i = 0; i < 3; ++i) {
    auto* pop =
        UiKit::icon(success, "star", Anchor::Top, stars[i][0], stars[i][1])->addComponent<eng::UiEffect>();
    pop->playOnEnable = true;
    // 0.4, 0.55 and 0.7 seconds: the stars start together and settle one after another from left
    // to right.
    pop->duration = 0.4f + 0.15f * float(i);
  }
  // Sits on an object of its own at the top of the scene, not in the success box, so it stays
  // active while the box is hidden.
  b.scene.create("Celebration")->addComponent<game::Celebration>()->director = qm.ref<game::QuestManager>();

  eng::GameObject* rate = dialog(top, "rateBox", "hud.rateQuestion");
  bottomButton(rate, "RateUs", "hud.rate", -130, call(qm, &QuestManager::RateUs));
  bottomButton(rate, "HideRateus", "hud.later", 130, call(qm, &QuestManager::HideRateus));
  qm.rateBox = b.ref(rate);

  eng::GameObject* questInfo = dialog(top, "questInfoPanel", "");
  bottomButton(questInfo, "CloseInfoPanel", "hud.close", 0, call(qm, &QuestManager::CloseInfoPanel));
  qm.questInfoPanel = b.ref(questInfo);

  eng::GameObject* notify =
      UiKit::panel(top, "NotifyPanel", UiKit::layout(top, "hud", "NotifyPanel"), kStrip);
  qm.NotifyText =
      textRef(UiKit::text(notify, "NotifyText", "", UiKit::layout(notify, "hud", "NotifyText"), 30));
  qm.NotifyText->color = eng::Color::white();
  qm.NotifyPanel = b.ref(hidden(notify));
  buildSpeechBubble(b, notify, qm);

  // Shown while an intro seen before can be cut short with a tap.
  eng::GameObject* skip =
      UiKit::text(top, "SkipHint", tr(top, "hud.tapToSkip"), UiKit::layout(top, "hud", "SkipHint"), 28);
  if (auto* t = skip->getComponent<eng::Text>()) {
    t->color = eng::Color::white();
    t->outlineColor = {0.1f, 0.1f, 0.2f, 1};
    t->outlineWidth = 3;
  }
  hidden(skip);

  eng::GameObject* count =
      UiKit::text(top, "countdownDisplay", "", UiKit::layout(top, "hud", "countdownDisplay"), 120);
  qm.countdownDisplay = textRef(hidden(count));
  qm.questiontutorial = b.ref(
      hidden(UiKit::panel(top, "questiontutorial", UiKit::layout(top, "hud", "questiontutorial"), kPanel)));
  UiKit::text(qm.questiontutorial.get(), "questiontutorialText", tr(top, "hud.hintTutorial"),
              UiKit::layout(qm.questiontutorial.get(), "hud", "questiontutorialText"), 22);
}

void LevelHud::buildFailurePanels(LevelBuild& b) {
  QuestManager& qm = b.qm;
  // Finds the canvas buildPanels made; the dialogs below are built on it without a check, so
  // buildPanels has to run first.
  eng::GameObject* top = b.scene.find("PanelCanvas");

  eng::GameObject* over = dialog(top, "gameOver", "hud.failed");
  // -240, 0 and 240 leave 20 between the 220-wide buttons; Revive stands apart from the row, near
  // the middle of the box.
  bottomButton(over, "Restart", "hud.retry", -240, call(qm, &QuestManager::Restart));
  bottomButton(over, "Home", "hud.home", 0, call(qm, &QuestManager::Home));
  bottomButton(over, "RateusPanel", "hud.rate", 240, call(qm, &QuestManager::RateusPanel));
  UiKit::button(over, "Revive", tr(over, "hud.revive"), Anchor::Center, {0, 40}, kWide,
                call(qm, &QuestManager::Revive));
  qm.gameOver = b.ref(over);

  eng::GameObject* rateFailed = dialog(top, "RateUSOnFailed", "hud.feedbackQuestion");
  bottomButton(rateFailed, "RateUS_OnFailed", "hud.rate", -130, call(qm, &QuestManager::RateUS_OnFailed));
  bottomButton(rateFailed, "ResumeRateusFailed", "hud.back", 130,
               call(qm, &QuestManager::ResumeRateusFailed));
  qm.RateUSOnFailed = b.ref(rateFailed);

  eng::GameObject* skip = dialog(top, "SkipWindow", "hud.skipQuestion");
  // The skip offer's watch button: the level-skip component reports the request, and
  // a rewarded video watched to its end skips the level. Only a finished video pays.
  auto skipper = qm.gameObject().addComponent<game::watchvideo>()->ref<game::watchvideo>();
  eng::Engine* engine = &b.scene.engine();
  bottomButton(skip, "watchVideo", "hud.watch", -130, [skipper, engine] {
    if (!skipper) return;
    // Reports the request before the video is asked for, so the request is noted whatever the
    // outcome.
    skipper->watchVideo();
    auto onResult = [skipper](eng::AdOutcome outcome) {
      // The result may come when the level is already gone, so the reference is checked again
      // here. An outcome other than Finished leaves the level as it was.
      if (outcome == eng::AdOutcome::Finished && skipper) skipper->ifVideoWatched();
    };
    // The manager is preferred; where there is none the advertising service is asked directly,
    // with the same result handler, so a finished video counts on both paths.
    if (auto* ads = game::VideoAdsManager::Instance(*engine))
      ads->ShowRewardedVideoAd(onResult);
    else
      engine->service<eng::Advertising>().showRewarded("SkipLevel", onResult);
  });
  bottomButton(skip, "SkipNo", "hud.no", 130, call(qm, &QuestManager::SkipNo));
  qm.SkipWindow = b.ref(skip);

  // The game-complete message slides in by its animation; empty it shows nothing.
  eng::GameObject* complete =
      UiKit::panel(top, "gameOverPanel", UiKit::layout(top, "hud", "gameOverPanel"), {0, 0, 0, 0});
  // Left active, unlike the dialogs, so it must let presses through to what lies under it.
  complete->getComponent<eng::Image>()->raycastTarget = false;
  UiKit::text(complete, "gameOverPanelText", "", UiKit::layout(complete, "hud", "gameOverPanelText"), 44);
  auto* anim = complete->addComponent<eng::Animator>();
  for (const char* s : {"Idle", "GameOver_Open", "GameOver_Close"}) anim->addState(s);
  qm.gameOverPanel = b.ref(complete);
}

// The fading component sits on the director's object and holds the white image by reference, so
// the canvas itself carries no logic. The image starts opaque white.
void LevelHud::buildFade(LevelBuild& b) {
  eng::GameObject* fadeCanvas = UiKit::canvas(b.scene, "FadeCanvas", 20);
  eng::GameObject* white = UiKit::panel(fadeCanvas, "WhiteScreen",
                                        UiKit::layout(fadeCanvas, "hud", "WhiteScreen"), eng::Color::white());
  // An image that took presses would block what lies under it even when faded to nothing.
  white->getComponent<eng::Image>()->raycastTarget = false;
  auto* fade = b.director.addComponent<game::Fadeinout>();
  fade->WhiteScreen = white->getComponent<eng::Image>()->ref<eng::Image>();
}

}  // namespace scenes::level

// [cutscenes] The speech bubble on the notify panel: the line letter by letter with
// the speaker's name, over the speaker's head with its tail towards them, and the
// panel's own place and look back when someone else writes the strip or it closes.
#include <gtest/gtest.h>

#include "cutscenes/SpeechBubble.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/level/UiKit.h"

namespace {

using scenes::level::UiKit;
constexpr double kDt = 1.0 / 60.0;
// 38 letters, long enough that the typing is still under way after a quarter of a second.
const std::string kLine = "Welcome to the General Knowledge Class";

// The members are initialised in the order they are declared and each builds on earlier ones: the
// canvas needs the engine, the panel needs the canvas, and the bubble needs the panel. Keep that
// order when adding a member.
struct Hud {
  eng::Engine engine;
  eng::GameObject* canvas = UiKit::canvas(engine.scene(), "Canvas", 0);
  eng::GameObject* panel =
      UiKit::panel(canvas, "NotifyPanel", {0.5f, 1}, {0, -20}, {900, 90}, {0, 0, 0.2f, 1});
  eng::Text* text =
      UiKit::text(panel, "NotifyText", "", {0.5f, 0.5f}, {}, {880, 80})->getComponent<eng::Text>();
  eng::Text* name =
      UiKit::text(panel, "SpeakerName", "", {0, 0}, {24, 8}, {400, 34})->getComponent<eng::Text>();
  eng::GameObject* tail = engine.scene().create("BubbleTail", panel);
  eng::GameObject* teacher = engine.scene().create("Teacher");
  game::SpeechBubble* bubble = panel->addComponent<game::SpeechBubble>();

  Hud() {
    eng::GameObject* cam = engine.scene().create("MainCamera");
    cam->setTag("MainCamera");
    cam->addComponent<eng::Camera>();
    // The camera stands 6 units in front of the teacher's plane, so the teacher placed below is in
    // view.
    cam->transform().setPosition({0, 1.5f, -6});
    teacher->transform().setPosition({1.5f, 1, 0});
    tail->addComponent<eng::RectTransform>();
    tail->addComponent<eng::Image>("bubbleTail");
    bubble->text = text->ref<eng::Text>();
    bubble->name = name->ref<eng::Text>();
    bubble->tail = tail->ref();
    // The blue channel is 0.88 here against 0.2 on the panel itself, which is what lets the last
    // panel test tell the two looks apart.
    bubble->speaking.face = {1, 0.96f, 0.88f, 1};
    bubble->speaking.text = {0.1f, 0.14f, 0.25f, 1};
    // The key is the speaker id passed to say(). An id without an entry leaves the name empty.
    bubble->names = {{"TeacherLevel1", "Miss Rose"}};
    engine.frame(kDt);
  }
  // Takes a duration, unlike a wait for a clock time: 0.25 s gives 15 frames. The 1e-9 keeps
  // rounding from adding a sixteenth.
  void runFor(double s) {
    for (double t = 0; t + 1e-9 < s; t += kDt) engine.frame(kDt);
  }
  // Screen y grows downwards, so y + height is the lower edge and "above" means a smaller y.
  eng::Rect rect() { return eng::RectTransform::rectOf(*panel); }
  eng::Vec2 speakerOnScreen() {
    eng::Vec3 p = eng::Camera::main(engine.scene())->worldToScreenPoint(teacher->transform().position());
    return {p.x, p.y};  // headless screen is the 1280x720 reference
  }
};

}  // namespace

TEST(SpeechBubbleTest, TheLineAppearsLetterByLetterUnderTheSpeakersName) {
  Hud h;
  h.bubble->say("TeacherLevel1", h.teacher, 0, kLine);
  // Checked before any frame has run, so say() itself has to write the first letter.
  EXPECT_EQ(h.text->text, "W") << "the first letter shows at once";
  EXPECT_EQ(h.name->text, "Miss Rose");
  EXPECT_TRUE(h.name->gameObject().activeInHierarchy());
  h.runFor(0.25);
  EXPECT_GT(h.text->text.size(), 5u);
  EXPECT_LT(h.text->text.size(), kLine.size());
  // Searching backwards from position 0 can match at the very start or not at all, so this is a
  // starts-with test.
  EXPECT_EQ(kLine.rfind(h.text->text, 0), 0u) << "always the line's start";
  // 1.75 s in total for the 37 letters that follow the first.
  h.runFor(1.5);
  EXPECT_EQ(h.text->text, kLine);
  EXPECT_EQ(h.bubble->shown(), kLine);
}

TEST(SpeechBubbleTest, SitsOverTheSpeakerWithItsTailTowardsThem) {
  Hud h;
  h.bubble->say("TeacherLevel1", h.teacher, 0, kLine);
  // The bubble is placed during a frame, so one has to run before it is measured.
  h.engine.frame(kDt);
  const eng::Rect r = h.rect();
  const eng::Vec2 at = h.speakerOnScreen();
  EXPECT_LE(r.y + r.height, at.y) << "the bubble is above the speaker";
  EXPECT_GE(at.x, r.x);
  EXPECT_LE(at.x, r.x + r.width);
  EXPECT_EQ(r.width, game::SpeechBubble::kWidth);
  ASSERT_TRUE(h.tail->activeInHierarchy());
  const eng::Rect t = eng::RectTransform::rectOf(*h.tail);
  EXPECT_NEAR(t.x + t.width / 2, at.x, 2) << "the tail is over the speaker";
  // The tail may overlap the bubble's lower edge by up to 4 pixels, so that no gap shows between
  // them.
  EXPECT_GE(t.y, r.y + r.height - 4);
  // The speaker moves; the bubble follows.
  h.teacher->transform().setPosition({-2, 1, 0});
  h.engine.frame(kDt);
  EXPECT_LT(h.rect().x, r.x);
}

TEST(SpeechBubbleTest, KeepsOnScreenAndDropsTheTailWhenTheSpeakerIsOutOfView) {
  Hud h;
  h.teacher->transform().setPosition({0, 1, -20});  // behind the camera
  // An id missing from the names table, so the same call also covers the speaker without a name.
  h.bubble->say("Unknown", h.teacher, 0, "Ok Madam");
  h.engine.frame(kDt);
  const eng::Rect r = h.rect();
  EXPECT_GE(r.x, 0);
  EXPECT_LE(r.x + r.width, 1280);
  EXPECT_LE(r.y + r.height, 720);
  EXPECT_FALSE(h.tail->activeInHierarchy());
  EXPECT_EQ(h.name->text, "") << "no name for a speaker the table does not know";
}

TEST(SpeechBubbleTest, AnotherWriterOrClosingTheStripGivesThePanelBackItsPlaceAndLook) {
  struct Case {
    const char* what;
    bool close;  // close the panel instead of writing the strip
  };
  for (Case c : {Case{"another writer", false}, Case{"closed", true}}) {
    SCOPED_TRACE(c.what);
    Hud h;
    // The panel's own place and colour are read before say() changes them.
    const eng::Rect own = h.rect();
    const eng::Color face = h.panel->getComponent<eng::Image>()->color;
    h.bubble->say("TeacherLevel1", h.teacher, 0, kLine);
    h.runFor(0.2);
    // Shows that the bubble did move the panel; without this the later comparison would also hold
    // for a panel that had stayed put.
    EXPECT_NE(h.rect().y, own.y);
    if (c.close)
      h.panel->setActive(false);
    else
      h.text->text = "Select Hcl";
    h.engine.frame(kDt);
    // The name and the tail are children of the panel, so they would read as hidden simply because
    // the panel is closed. It is opened again to make those checks mean something.
    if (c.close) h.panel->setActive(true);
    // Time for many more letters, so typing that had not stopped would write over the other line.
    h.runFor(0.5);
    EXPECT_FALSE(h.bubble->isSpeaking());
    EXPECT_EQ(h.rect().y, own.y);
    EXPECT_EQ(h.rect().width, own.width);
    EXPECT_EQ(h.panel->getComponent<eng::Image>()->color.b, face.b);
    EXPECT_FALSE(h.name->gameObject().activeInHierarchy());
    EXPECT_FALSE(h.tail->activeInHierarchy());
    if (!c.close) {
      EXPECT_EQ(h.text->text, "Select Hcl") << "their line stays whole";
    }
  }
}

// The second argument is used as a prefix in the errors, so a message points to its file. A wrong
// value is reported with its key, here 'Hero'.
TEST(SpeechBubbleTest, TheNamesTableNamesWhatIsWrong) {
  auto good = game::SpeechBubble::parseNames(R"({"Hero": "You"})", "s.json");
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(good.byId["Hero"], "You");
  auto notObject = game::SpeechBubble::parseNames("[1]", "s.json");
  EXPECT_EQ(notObject.error, "s.json: not a JSON object");
  auto badName = game::SpeechBubble::parseNames(R"({"Hero": 3})", "s.json");
  EXPECT_EQ(badName.error, "s.json: the name of 'Hero' must be text");
}

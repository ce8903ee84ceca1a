// [services] The rate-us box's stars and links, and the analytics reports.
#include <gtest/gtest.h>

#include "director/PlayerSelection.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Image.h"
#include "services/GameAnalytics.h"
#include "services/RateUsStarManager.h"

namespace {

// Checks that a click or the opening star show lights the right stars and picks review or mail.
// build() has to come first in a test, since box, review and mail are null before it. images holds
// the stars in the same order as box->stars, so an index means the same star in both.
class RateBox : public ::testing::Test {
 protected:
  void build(int starCount) {
    eng::Scene& s = engine.scene();
    s.beginBuild();
    box = s.create("RateBox")->addComponent<game::RateUsStarManager>();
    for (int i = 0; i < starCount; ++i) {
      auto* img = s.create("Star")->addComponent<eng::Image>("", eng::Color(1, 0.8f, 0.1f, 1));
      images.push_back(img);
      box->stars.push_back(img->ref<eng::Image>());
    }
    review = s.create("Review");
    mail = s.create("Mail");
    box->buttonRateUs = review->ref();
    box->buttonWriteUs = mail->ref();
    s.endBuild();
  }
  // Compares alpha with exactly 1, so a star that is partly faded counts as out.
  int lit() const {
    int n = 0;
    for (auto* i : images) n += i->color.a == 1.0f;
    return n;
  }
  eng::Engine engine;
  game::RateUsStarManager* box = nullptr;
  std::vector<eng::Image*> images;
  eng::GameObject *review = nullptr, *mail = nullptr;
};

TEST_F(RateBox, StarsLightUpToTheClickAndPickReviewOrMail) {
  build(5);
  // Stars count from 0, so a click on star 2 lights 3, and that is the first one to offer the
  // review. The cases share one box, so the step from star 1 to star 2 also has to turn the mail
  // object off again.
  struct Case {
    int star, lit;
    bool review;
  } cases[] = {{0, 1, false}, {1, 2, false}, {2, 3, true}, {4, 5, true}};
  for (const Case& c : cases) {
    box->OnClicked(c.star);
    EXPECT_EQ(lit(), c.lit) << c.star;
    EXPECT_EQ(review->activeSelf(), c.review) << c.star;
    EXPECT_EQ(mail->activeSelf(), !c.review) << c.star;
  }
  EXPECT_EQ(images[3]->color.r, 1.0f) << "only the alpha changes";
}

TEST_F(RateBox, TheStarShowFillsThenDropsBackToFour) {
  build(5);
  // The images are created with full alpha, so one lit star here, before a frame has run, means
  // the build itself already dimmed the other four.
  EXPECT_EQ(lit(), 1);
  engine.runSeconds(1.0);
  EXPECT_GE(lit(), 3);
  engine.runSeconds(3);
  EXPECT_EQ(lit(), 4);
  EXPECT_TRUE(review->activeSelf());
}

TEST_F(RateBox, WithFewerThanFiveStarsNoneGoesOutAgain) {
  // The same four seconds that end at four of five stars must leave all three lit here.
  build(3);
  engine.runSeconds(4);
  EXPECT_EQ(lit(), 3);
}

TEST_F(RateBox, LinksGoToTheSystemUrlHandler) {
  build(5);
  box->mailto = "team@example.com";
  box->body = "Hello";
  box->SendEmail();
  box->Rateus();
  const auto& opened = engine.service<eng::UrlHandler>().opened();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "mailto:team@example.com?subject=&body=Hello");
  EXPECT_EQ(opened[1], "market://details?id=com.tovrelle.quillora");
}

TEST(Analytics, EveryReportHasItsExactNameAndValue) {
  eng::Engine engine;
  // The two values differ, 7 and 2, so a report that reads the wrong source fails.
  engine.prefs().setInt("SavedQuest", 7);
  engine.service<game::PlayerSelection>().count = 2;
  auto* a = engine.scene().create("Analytics")->addComponent<game::GameAnalytics>();
  struct Case {
    void (game::GameAnalytics::*op)();
    const char* name;
    const char* key;  // null: no value
    int value;
  } cases[] = {
      {&game::GameAnalytics::OnGameOver, "Level Failed", "Level :", 7},
      {&game::GameAnalytics::OnGameSuccess, "Level Completed", "Level :", 7},
      {&game::GameAnalytics::Playerselection, "Player Selected", "Player :", 2},
      {&game::GameAnalytics::GamePlay, "Level Play", "Level :", 7},
      {&game::GameAnalytics::PlayClick, "mmplayclick", nullptr, 0},
      {&game::GameAnalytics::GameExit, "mmExitGame", nullptr, 0},
  };
  auto& sink = engine.service<eng::Analytics>();
  for (const Case& c : cases) {
    (a->*c.op)();
    // last() gives the newest event, so it has to be read straight after the call it belongs to.
    const eng::AnalyticsEvent* e = sink.last();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name, c.name);
    if (c.key) {
      ASSERT_EQ(e->params.size(), 1u) << c.name;
      EXPECT_EQ(std::get<int>(e->params.at(c.key)), c.value) << c.name;
    } else {
      EXPECT_TRUE(e->params.empty()) << c.name;
    }
  }
  // Marks where the events of analytics() begin, so the six sent by the loop stay out of the list.
  // The comparison covers order as well, and here the value is part of the name, as in "Level
  // Play7".
  const size_t before = sink.events().size();
  a->analytics();
  std::vector<std::string> names;
  for (size_t i = before; i < sink.events().size(); ++i) names.push_back(sink.events()[i].name);
  EXPECT_EQ(names, (std::vector<std::string>{"Level Failed", "Level Success", "Player Selected2",
                                             "Level Play7", "Game Play", "Game Exit"}));
}

}  // namespace

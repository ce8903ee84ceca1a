/*
 * Shows a rating through the alpha of the star images and offers either the store page or an
 * e-mail to match it. The opening show runs through OnClicked() as well, so the two buttons change
 * along with the stars.
 */
#include "services/RateUsStarManager.h"

#include "director/SceneRefs.h"
#include "director/ids.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Image.h"

namespace game {

void RateUsStarManager::awake() {
  for (size_t i = 1; i < stars.size(); ++i) setAlpha(i, 0);
  SceneRefs::setShown(buttonWriteUs, false);
  test();
}

void RateUsStarManager::test() { startSequence(starShow(), "starShow"); }

// With five stars, the first loop ends at a rating of 5 and the second fades only the fifth. That
// fade goes through setAlpha(), so the buttons stay as the last OnClicked() left them.
eng::Sequence RateUsStarManager::starShow() {
  for (size_t i = 0; i < stars.size(); ++i) {
    log().write("t");
    OnClicked(int(i));
    co_await eng::wait(0.3);
  }
  co_await eng::wait(1.0);
  for (size_t i = 4; i < stars.size(); ++i) {
    log().write("t2");
    setAlpha(i, 0);
    co_await eng::wait(0.7);
  }
}

// With the default threshold of 2.5, num 1 is a rating of 2 and shows the e-mail button; num 2 is
// a rating of 3 and shows the review button.
void RateUsStarManager::OnClicked(int num) {
  for (size_t i = 0; i < stars.size(); ++i) setAlpha(i, int(i) <= num ? 1.0f : 0.0f);
  const float rating = float(num + 1);
  SceneRefs::setShown(buttonRateUs, numberOfStarsToAcceptReview <= rating);
  SceneRefs::setShown(buttonWriteUs, rating < numberOfStarsToAcceptReview);
}

void RateUsStarManager::SendEmail() {
  std::string url = "mailto:" + mailto + "?subject=" + subject + "&body=" + body;
  log().write("url to open : " + url);
  engine().service<eng::UrlHandler>().openUrl(url);
}

void RateUsStarManager::Rateus() {
  engine().service<eng::UrlHandler>().openUrl(std::string("market://details?id=") + ids::PACKAGE_NAME);
}

void RateUsStarManager::setAlpha(size_t star, float alpha) {
  if (eng::Image* img = stars[star].get()) img->color = img->color.withAlpha(alpha);
}

}  // namespace game

#pragma once
// The rate-us box. On creation every star but the first is made transparent (only
// its alpha changes), the e-mail button hidden, and the star show started: the stars
// light one by one every 0.3 s, then after 1 s those from the fifth on go out again
// every 0.7 s. OnClicked(num) lights stars 0..num and offers the store review when
// num + 1 reaches numberOfStarsToAcceptReview, the feedback e-mail below that.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class RateUsStarManager : public eng::Component {
 public:
  float numberOfStarsToAcceptReview = 2.5f;
  std::vector<eng::Ref<eng::Image>> stars;
  eng::Ref<eng::GameObject> buttonRateUs, buttonWriteUs;
  std::string mailto, subject, body;

  void awake() override;

  void OnClicked(int num);
  void SendEmail();
  void Rateus();
  void test();
  void Play_ButtonClickSound() {}

 private:
  eng::Sequence starShow();
  void setAlpha(size_t star, float alpha);
};

}  // namespace game

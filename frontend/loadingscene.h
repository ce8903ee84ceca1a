#pragma once
// The loading screen: on start it loads `levelName` in the background and shows the
// progress on the bar, full from above 0.8 on. When the load is ready it logs
// "Loading complete", hides the screen's visuals and lets the new scene replace
// this one. A name that is no scene leaves the bar where it was.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
struct AsyncLoad;
}  // namespace eng

namespace game {

class loadingscene : public eng::Component {
 public:
  std::string levelName = "Enter Scene Name";
  eng::Ref<eng::GameObject> loadobj;
  eng::Ref<eng::Image> loadingBarFiller;

  void start() override;
  // Shows a load progress (0..1) on the bar.
  void showProgress(float progress);

 private:
  eng::Sequence load();
};

}  // namespace game

#pragma once
// The category chooser of the level selection scene, on the chooser panel itself.
// Scrolling its bar highlights a category by band: 0.9 and above archery, 0.2 and
// below sport, 0.6 to 0.7 school; between the bands the highlight stays. Until
// "LevelTutorial" is set, a two-step hint teaches scrolling to the far end and back.
// showlevelpanel(i) selects category i for the run (CategorySelection), opens its
// level panel with its icons refreshed and hides the chooser; backfunction returns.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Scrollbar;
}

namespace game {

class Modeselecton : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  // Category texts by chooser index.
  static constexpr const char* kCategories[3] = {"sport", "school", "archer"};

  ObjectRef clmanger;
  eng::Ref<eng::Scrollbar> bar2;
  std::vector<ObjectRef> modesselection;     // highlights, one per category
  std::vector<ObjectRef> modelselectiontxt;  // captions with animators
  std::vector<ObjectRef> levelshow;          // level panels
  ObjectRef levelcanvas;
  std::vector<ObjectRef> tutorialimg;  // the scroll hint's three images
  int tutorailpoint = 0;

  void start() override;

  void getpositionscroll();
  void showlevelpanel(int i);
  void backfunction();
  void tutorialshow(float v);

 private:
  void highlight(size_t category);
  void showTutorialImages(bool first, bool second, bool third);
  bool tutorialDone() const;
};

}  // namespace game

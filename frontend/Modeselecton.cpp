/*
 * Links a horizontal choice of three categories to their level panels. The scroll bar's value
 * drives the highlight and a two-step tutorial, while showlevelpanel() records the category, opens
 * its panel and has CLManager refresh the icons. The same index 0 to 2 selects the category name,
 * panel and highlight, so those arrays must keep one order. backfunction() undoes the panel
 * switch.
 */
#include "frontend/Modeselecton.h"

#include "director/CategorySelection.h"
#include "director/PrefKeys.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Scrollbar.h"
#include "frontend/CLManager.h"

namespace game {

using R = SceneRefs;

void Modeselecton::start() {
  tutorailpoint = 0;
  if (tutorialDone())
    showTutorialImages(false, false, false);
  else
    showTutorialImages(true, true, false);
}

void Modeselecton::getpositionscroll() {
  if (!bar2) return;
  const float v = bar2->value();
  // Values between the three bands, such as 0.5 or 0.8, match no case and leave the previous
  // highlight in place.
  if (v >= 0.9f)
    highlight(2);
  else if (v <= 0.2f)
    highlight(0);
  if (v >= 0.6f && v <= 0.7f) highlight(1);
  if (tutorialDone())
    showTutorialImages(false, false, false);
  else
    tutorialshow(v);
}

// The player has to scroll to 0.9 or more and then back to 0.2 or less. tutorailpoint enforces
// that order, so starting at the low end does not finish the tutorial, and completion is stored
// only at the second step.
void Modeselecton::tutorialshow(float v) {
  if (tutorailpoint == 0 && v >= 0.9f) {
    showTutorialImages(true, false, true);
    tutorailpoint = 1;
  } else if (tutorailpoint == 1 && v <= 0.2f) {
    showTutorialImages(false, false, false);
    prefs().setInt(prefkeys::kLevelTutorial, 1);
  }
}

void Modeselecton::showlevelpanel(int i) {
  CategorySelection& cat = engine().service<CategorySelection>();
  cat.checking = false;
  if (i >= 0 && i < 3) {
    R::setShown(levelcanvas, true);
    cat.select(kCategories[i]);
    if (size_t(i) < levelshow.size()) R::setShown(levelshow[size_t(i)], true);
    if (clmanger)
      if (auto* icons = clmanger->getComponent<CLManager>()) icons->levelseletiondivide(kCategories[i]);
  }
  // Runs for an index outside 0 to 2 as well, in which case the chooser hides and no panel opens.
  gameObject().setActive(false);
}

void Modeselecton::backfunction() {
  // Closes every panel, since the open one is not tracked.
  for (const ObjectRef& panel : levelshow) R::setShown(panel, false);
  R::setShown(levelcanvas, false);
  gameObject().setActive(true);
}

void Modeselecton::highlight(size_t category) {
  for (size_t i = 0; i < modesselection.size(); ++i) R::setShown(modesselection[i], i == category);
  for (size_t i = 0; i < modelselectiontxt.size(); ++i)
    if (modelselectiontxt[i])
      if (auto* anim = modelselectiontxt[i]->getComponent<eng::Animator>()) anim->setEnabled(i == category);
}

void Modeselecton::showTutorialImages(bool first, bool second, bool third) {
  const bool on[3] = {first, second, third};
  // The bound of 3 keeps the index inside on[] when more images are assigned.
  for (size_t i = 0; i < tutorialimg.size() && i < 3; ++i) R::setShown(tutorialimg[i], on[i]);
}

bool Modeselecton::tutorialDone() const { return prefs().getInt(prefkeys::kLevelTutorial) != 0; }

}  // namespace game

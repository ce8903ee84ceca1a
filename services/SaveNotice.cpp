#include "services/SaveNotice.h"

#include "director/UiStrings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// After the scene swap of the end of frame, so a new scene gets the notice at once.
constexpr int kHookPriority = 900;

}  // namespace

SaveNotice::SaveNotice(eng::Engine& engine) : engine_(engine) { engine_.addHook(this, kHookPriority); }

SaveNotice::~SaveNotice() { engine_.removeHook(this); }

bool SaveNotice::showing() const { return notice_ && notice_->activeSelf(); }

void SaveNotice::endFrame() {
  const bool failing = engine_.prefs().saveFailed();
  const double now = engine_.time().unscaledTime();
  if (!failing) {
    if (notice_) engine_.scene().destroy(notice_.get());
    notice_.reset();
  } else if (!notice_) {
    // The first failure, or a new scene while saving still fails.
    build();
    shownAt_ = now;
  } else if (!wasFailing_) {
    notice_->setActive(true);
    shownAt_ = now;
  } else if (notice_->activeSelf() && now - shownAt_ >= kShowSeconds) {
    // Hidden, not destroyed: the scene keeps it until it unloads.
    notice_->setActive(false);
  }
  wasFailing_ = failing;
}

void SaveNotice::build() {
  eng::Scene& scene = engine_.scene();
  eng::GameObject* root = scene.create(kObjectName);
  root->addComponent<eng::Canvas>()->sortingOrder = kSortingOrder;
  root->addComponent<eng::RectTransform>()->stretch();

  // A dark strip across the top, clear of the HUD's corner buttons; it lets taps
  // through to what lies under it.
  eng::GameObject* strip = scene.create("SaveNoticePanel", root);
  strip->addComponent<eng::RectTransform>()->place({0.5f, 0}, {0, 12}, {480, 50});
  auto* bg = strip->addComponent<eng::Image>("", eng::Color(0.55f, 0.08f, 0.08f, 0.92f));
  bg->raycastTarget = false;

  eng::GameObject* label = scene.create("SaveNoticeText", strip);
  label->addComponent<eng::RectTransform>()->stretch();
  auto* text = label->addComponent<eng::Text>(uiText(engine_, kTextKey));
  text->fontSize = 28;
  text->color = eng::Color::white();
  notice_ = root->ref();
}

}  // namespace game

/*
 * Turns a tap into an action on the scene object under it. update reads at most one tap a frame,
 * touchAt drops it when UI lies there, cast finds the object and touched passes it to a handler by
 * tag. The handlers reach the director, the practical and the cutscene data as sibling components
 * and skip the steps of one that is absent. MainDoor, a and b count touches for the component's
 * lifetime and, with the "Untagged" tag, keep one-time actions from running again.
 */
#include "activities/TouchObjects.h"

#include "activities/Chemical.h"
#include "activities/ChemistryPracticle.h"
#include "cutscenes/LevelCutScenes.h"
#include "cutscenes/WaypointMover.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
using R = SceneRefs;
}  // namespace

QuestManager* TouchObjects::director() const { return getComponent<QuestManager>(); }
ChemistryPracticle* TouchObjects::practical() const { return getComponent<ChemistryPracticle>(); }

void TouchObjects::update() {
  eng::Vec2 at;
  if (readTap(at)) touchAt(at);
}

bool TouchObjects::readTap(eng::Vec2& at) const {
  const eng::Input* input = engine().findService<eng::Input>();
  if (!input) return false;
  // Began marks only the frame in which the finger lands, so a finger held down gives one tap, not
  // one per frame.
  if (input->touchCount() == 1 && input->getTouch(0).phase == eng::TouchPhase::Began) {
    at = input->getTouch(0).position;
    return true;
  }
  // A second finger, or one that moves or rests, is no tap; the mouse is the
  // desktop's finger.
  if (input->touchCount() == 0 && input->getMouseButtonDown(0)) {
    at = input->mousePosition();
    return true;
  }
  return false;
}

void TouchObjects::touchAt(eng::Vec2 screen) {
  if (const auto* ui = engine().findService<eng::UiSystem>(); ui && ui->pointerOverUi(screen)) return;
  if (eng::GameObject* hit = cast(screen)) touched(*hit);
}

eng::GameObject* TouchObjects::cast(eng::Vec2 screen) const {
  // A set rayCaster replaces the whole lookup, camera included, so touches can be resolved in a
  // scene without either camera or physics.
  if (rayCaster) return rayCaster(screen);
  eng::Camera* cam = eng::Camera::main(scene());
  if (!cam) return nullptr;
  auto hit = scene().system<eng::PhysicsWorld>().raycast(cam->screenPointToRay(screen),
                                                         eng::PhysicsWorld::kMaxRayDistance, eng::kAllLayers,
                                                         eng::QueryTriggers::Ignore);
  return hit ? hit->gameObject : nullptr;
}

void TouchObjects::touched(eng::GameObject& hit) {
  // Rows in order on the same hit: a row that retags the object closes the later ones.
  if (hit.compareTag("Door")) door(hit);
  if (hit.compareTag("LevelSelection"))
    if (QuestManager* qm = director()) qm->OnLevelSelection();
  if (hit.compareTag("MultipleChoice")) board(hit, true);
  if (hit.compareTag("AnimalGuess")) board(hit, false);
  if (hit.compareTag("Table")) table(hit);
  if (hit.compareTag("Element")) element(hit, 1);
  if (hit.compareTag("Element2")) element(hit, 2);
  if (hit.compareTag("Element3")) element(hit, 3);
  if (hit.compareTag("Element4")) element(hit, 4);
}

// Other objects tagged "Door" are ignored and do not count. Touch 1 only starts the door's
// animation; touch 2 takes the tag off and sets the hero walking, so a third touch no longer gets
// here.
void TouchObjects::door(eng::GameObject& hit) {
  if (hit.name() != "MainDoor") return;
  ++MainDoor;
  if (auto* anim = hit.getComponent<eng::Animator>()) anim->setEnabled(true);
  if (MainDoor != 2) return;
  hit.setTag("Untagged");
  auto* cs = getComponent<LevelCutScenes>();
  QuestManager* qm = director();
  // The cutscene's own Hero comes first; the director's selected player stands in when there is no
  // cutscene component or its Hero is unset.
  eng::GameObject* hero = cs && cs->Hero ? cs->Hero.get() : qm ? qm->selectedPlayer() : nullptr;
  if (hero)
    if (auto* walker = hero->getComponent<WaypointMover>()) walker->moving = true;
  eng::Animator* heroAnim = cs && cs->HeroAnim ? cs->HeroAnim.get()
                            : hero             ? hero->getComponent<eng::Animator>()
                                               : nullptr;
  if (heroAnim) heroAnim->setBool("run", true);
}

// Both kinds of board share the counter b, so a touch on either uses up the other: after the quiz
// has started, an "AnimalGuess" board is ignored too.
void TouchObjects::board(eng::GameObject& hit, bool quiz) {
  if (++b != 1) return;
  hit.setTag("Untagged");
  QuestManager* qm = director();
  if (qm) qm->pausechecking = true;
  if (auto* cs = getComponent<LevelCutScenes>()) R::setShown(cs->WhiteBoardPoint, false);
  if (!qm) return;
  if (quiz)
    qm->MultipleChoiceStart();
  else
    qm->AnimalGuessStart();
}

// The bench objects are shown and the camera is moved before Instruction runs, so the instructions
// start with the practical already in view.
void TouchObjects::table(eng::GameObject& hit) {
  if (++a != 1) return;
  QuestManager* qm = director();
  if (qm) R::setShown(qm->DirectionLight, false);
  if (auto* cs = getComponent<LevelCutScenes>()) {
    R::setShown(cs->TablePoint, false);
    R::setShown(cs->TablePoint22, false);
  }
  hit.setTag("Untagged");
  ChemistryPracticle* chem = practical();
  if (chem) {
    R::setShown(chem->TableObject, true);
    R::setShown(chem->tableObject22, true);
  }
  closeCamera();
  if (chem) chem->Instruction();
}

// The scene's main camera is used only when the director names none. A MainCam object without a
// Camera component leaves the view unchanged.
void TouchObjects::closeCamera() {
  QuestManager* qm = director();
  eng::GameObject* camObj = qm && qm->MainCam ? qm->MainCam.get() : nullptr;
  eng::Camera* cam = camObj ? camObj->getComponent<eng::Camera>() : eng::Camera::main(scene());
  if (!cam) return;
  cam->fieldOfView = kTableFieldOfView;
  if (auto* follow = cam->gameObject().getComponent<eng::FollowCamera>()) {
    // The bench with the bottles, not the pupil (who may have tapped it from afar).
    if (qm && qm->Table) follow->setTarget(qm->Table.get());
    follow->yaw = 0;
    follow->distance = kTableDistance;
    follow->height = kTableHeight;
    follow->angle = kTableAngle;
  }
}

// Both ElementsUntag calls come before the check, so tags the check sets are not cleared again
// here. touched goes on to test the later rows on the same hit, so an object retagged here from
// "Element" to "Element2" would be handled twice in one tap.
void TouchObjects::element(eng::GameObject& hit, int step) {
  ChemistryPracticle* chem = practical();
  if (step == 4 && chem) chem->ElementsUntag();
  hit.setTag("Untagged");
  if (step == 1 && chem) chem->ElementsUntag();
  if (chem) {
    if (step == 1) chem->Check(hit.name());
    if (step == 2) chem->Check2(hit.name());
    if (step == 3) chem->Check3();
    if (step == 4) chem->Check4(hit.name());
  }
  // Runs for every step, and even when there is no practical to check the pick.
  if (auto* chemical = hit.getComponent<Chemical>()) chemical->Execute();
}

}  // namespace game

/*
 * Puts the lesson components on the director's object and connects them to the rest of the level.
 * Build first gets or adds the components, then the wire functions fill each with its content
 * rows, sound names and the animators found by object name, and last the panel builders receive
 * the filled components. Teachers and rooms are found by scanning the scene, so those objects must
 * exist beforehand and keep their names. A teacher that is not found leaves an empty reference,
 * and a room that is not found leaves its props or classmates out.
 */
#include "scenes/level/activities/ClassroomActivities.h"

#include "activities/ActivityContent.h"
#include "activities/AnimalGuess.h"
#include "activities/ChemistryPracticle.h"
#include "activities/Exercise.h"
#include "activities/MultipleChoice.h"
#include "activities/TouchObjects.h"
#include "director/AssetsRoot.h"
#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/activities/ActivityPanels.h"
#include "scenes/level/activities/ChemistrySets.h"
#include "scenes/level/activities/LabQuiz.h"

namespace scenes::level {

namespace {

using AnimatorRef = eng::Ref<eng::Animator>;

// Lesson sounds, from assets/sounds.
constexpr const char* kRightSound = "correct";
constexpr const char* kWrongSound = "wrong";
constexpr const char* kApplause = "applause";
constexpr const char* kLessonLost = "failure";
constexpr const char* kSong = "singing";

// Reuses a component the director already carries, so settings made on it earlier survive and no
// second copy is added.
template <class T>
T* companion(eng::GameObject& director) {
  if (T* c = director.getComponent<T>()) return c;
  return director.addComponent<T>();
}

// An object's own table, or an empty one after logging why.
template <class Table>
decltype(Table::rows) rowsOrLog(eng::Scene& scene, Table table) {
  // The error is logged and the caller carries on, so one bad table does not stop the other
  // lessons from being wired.
  if (!table.ok()) scene.engine().log().write(table.error);
  // The explicit move matters: a member of a parameter is not moved implicitly on return, so
  // without it the rows would be copied.
  return std::move(table.rows);
}

// An object with the right name but no animator on it or below it does not end the search; a later
// one of the same name can still match. With no match the result is an empty reference.
AnimatorRef animatorOf(eng::Scene& scene, const std::string& name) {
  for (eng::GameObject* o : scene.allObjects())
    if (o->name() == name)
      if (auto* a = o->getComponentInChildren<eng::Animator>(true)) return a->ref<eng::Animator>();
  return {};
}

// Returns the first object of that name in the scene's own order, or null, which the callers test
// before building anything in the room.
eng::GameObject* findAny(eng::Scene& scene, const std::string& name) {
  for (eng::GameObject* o : scene.allObjects())
    if (o->name() == name) return o;
  return nullptr;
}

// Parameters that already exist are left alone, which matters for the pupil's animator: it was set
// up elsewhere and may know some of the moves.
void declareMoves(eng::Animator& a) {
  for (const auto& move : ClassroomActivities::rhythmMoves())
    if (!a.parameters().has(move)) a.declareParameter(move, eng::AnimatorParameterType::Bool);
}

// A classmate of the rhythm classes: a body with a controller knowing every move.
AnimatorRef classmate(eng::GameObject* room, const std::string& name, eng::Vec3 at) {
  // The kid is placed in the room's coordinates, so moving the room takes its classmates along.
  eng::GameObject* kid = room->scene().create(name, room);
  kid->transform().setLocalPosition(at);
  // Feet on the floor. The first kid of each pair is one classmate, the second
  // another: two models in the room draw in fewer calls. The guitar class's kids hold
  // a guitar across the chest.
  const std::string file = name.back() == '1' ? "classmate_1" : "classmate_2";
  // The model is lowered by the height the kid was raised: a kid at y 0.75 gets a model at -0.75,
  // which puts its origin back at the room's y 0.
  eng::GameObject* model = eng::spawnCharacter(room->scene(), file, "Model", kid, {0, -at.y, 0});
  // The guitar hangs from the "Torso" node and so follows its movement. A character without that
  // node simply gets no guitar.
  if (name.rfind("GuitarKid", 0) == 0)
    if (auto* inst = model->getComponent<eng::ModelInstance>())
      if (eng::GameObject* torso = inst->node("Torso")) {
        eng::GameObject* guitar =
            eng::spawnModel(room->scene(), "guitar", "HeldGuitar", torso, {0.02f, 0.18f, 0.2f});
        guitar->transform().setLocalEulerAngles({0, 0, 55});
      }
  // The animator sits on the kid and not on the model below it, and it is this one the rhythm
  // lesson receives.
  auto* anim = kid->addComponent<eng::Animator>();
  // Each state except "Idle" has a bool parameter of the same name from rhythmMoves(). A new move
  // has to be added to both lists.
  for (const char* s : {"Idle", "Ex1", "Ex2", "Dance", "Guitar", "Win", "Lose"}) anim->addState(s);
  declareMoves(*anim);
  return anim->ref<eng::Animator>();
}

// The four teacher slots belong to levels 1, 4, 8 and 17, in that order.
void wireQuiz(eng::Scene& scene, game::MultipleChoice& quiz) {
  quiz.choice = rowsOrLog(scene, game::ActivityContent::loadQuestions(
                                     game::AssetsRoot::dataFile(game::ActivityContent::kQuestionsFile)));
  quiz.TeacherAnim1 = animatorOf(scene, "TeacherLevel1Animator");
  quiz.TeacherAnim2 = animatorOf(scene, "TeacherLevel4Animator");
  quiz.TeacherAnim3 = animatorOf(scene, "TeacherLevel8Animator");
  quiz.TeacherAnim4 = animatorOf(scene, "TeacherLevel17Animator");
  quiz.SuccessSound = kRightSound;
  quiz.FailedSound = kWrongSound;
  quiz.ApplauseSound = kApplause;
  quiz.LevelFailSound = kLessonLost;
}

// Same scheme as the quiz, with three teachers for levels 2, 6 and 20.
void wireGuess(eng::Scene& scene, game::AnimalGuess& guess) {
  guess.choice = rowsOrLog(scene, game::ActivityContent::loadPictures(
                                      game::AssetsRoot::dataFile(game::ActivityContent::kPicturesFile)));
  guess.TeacherAnim1 = animatorOf(scene, "TeacherLevel2Animator");
  guess.TeacherAnim2 = animatorOf(scene, "TeacherLevel6Animator");
  guess.TeacherAnim3 = animatorOf(scene, "TeacherLevel20Animator");
  guess.SuccessSound = kRightSound;
  guess.FailedSound = kWrongSound;
  guess.ApplauseSound = kApplause;
  guess.LevelFailSound = kLessonLost;
}

void wireRhythm(eng::Scene& scene, game::QuestManager* qm, game::Exercise& rhythm) {
  rhythm.choice = rowsOrLog(scene, game::ActivityContent::loadPatterns(
                                       game::AssetsRoot::dataFile(game::ActivityContent::kPatternsFile)));
  // Without a quest manager or a selected player, Anim is not written, and the classmates below
  // are still created.
  if (eng::GameObject* pupil = qm ? qm->selectedPlayer() : nullptr)
    if (auto* a = pupil->getComponentInChildren<eng::Animator>(true)) {
      // The moves are declared before the animator is handed over, so the lesson never receives
      // one that lacks a parameter it may set.
      declareMoves(*a);
      rhythm.Anim = a->ref<eng::Animator>();
    }
  if (eng::GameObject* dance = findAny(scene, "DanceClass")) {
    rhythm.KidAnim1 = classmate(dance, "DanceKid1", {-1.5f, 0.75f, 0});
    rhythm.KidAnim2 = classmate(dance, "DanceKid2", {1.5f, 0.75f, 0});
  }
  // Three pairs share this room without overlapping: exercise at x 4.5 and 7.5, guitar at z -1 and
  // singing at z 1.
  if (eng::GameObject* music = findAny(scene, "ExerciseClass")) {
    rhythm.KidAnim3 = classmate(music, "ExerciseKid1", {4.5f, 0.75f, 0});
    rhythm.KidAnim4 = classmate(music, "ExerciseKid2", {7.5f, 0.75f, 0});
    rhythm.Kid1_Level2_Anim = classmate(music, "GuitarKid1", {-2, 0.75f, -1});
    rhythm.Kid2_Level2_Anim = classmate(music, "GuitarKid2", {2, 0.75f, -1});
    rhythm.Kid1_Level18_Anim = classmate(music, "SingingKid1", {-2, 0.75f, 1});
    rhythm.Kid2_Level18_Anim = classmate(music, "SingingKid2", {2, 0.75f, 1});
  }
  rhythm.SuccessSound = kRightSound;
  rhythm.FailedSound = kWrongSound;
  rhythm.ApplauseSound = kApplause;
  rhythm.LevelFailSound = kLessonLost;
  rhythm.SingingSong = kSong;
}

// The sounds are set before the lab is looked up, so they are in place even when no table is found
// and the props are skipped.
void wireChemistry(eng::Scene& scene, game::ChemistryPracticle& chem) {
  chem.ApplauseSound = kApplause;
  chem.LevelFailSound = kLessonLost;
  eng::GameObject* lab = findAny(scene, "ChemistryClass");
  eng::GameObject* table = lab ? lab->findChild("Table") : nullptr;
  if (table) ChemistrySets::build(*lab, *table, chem);
}

// One-shot lesson sounds play on their own source, so stopping the class music
// never cuts them.
eng::Ref<eng::AudioSource> lessonSounds(eng::GameObject& director) {
  // Each call creates a new child object, so build calls this once and shares the result.
  eng::GameObject* o = director.scene().create("LessonSounds", &director);
  return o->addComponent<eng::AudioSource>()->ref<eng::AudioSource>();
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& ClassroomActivities::rhythmButtons() {
  static const std::vector<std::string> kButtons{"Left", "Up", "Down", "Right"};
  return kButtons;
}

const std::vector<std::string>& ClassroomActivities::rhythmMoves() {
  static const std::vector<std::string> kMoves{"Ex1", "Ex2", "Dance", "Guitar", "Win", "Lose"};
  return kMoves;
}

// A name here is also the bottle's object name and, in lower case, part of its model file name.
// Renaming an entry therefore changes which model is loaded.
const std::vector<std::string>& ClassroomActivities::bottles() {
  static const std::vector<std::string> kBottles{"Hcl", "Iodine", "Zinc", "Sodium", "Copper", "Sulphur"};
  return kBottles;
}

// Without a director nothing is built. The canvas and the quest manager are optional, and each
// step that needs one of them checks for it.
void ClassroomActivities::build(eng::Scene& scene, const ActivityAnchors& anchors) {
  if (!anchors.director) return;
  eng::GameObject& director = *anchors.director;
  auto* qm = director.getComponent<game::QuestManager>();
  companion<game::TouchObjects>(director);
  auto* quiz = companion<game::MultipleChoice>(director);
  auto* guess = companion<game::AnimalGuess>(director);
  auto* rhythm = companion<game::Exercise>(director);
  auto* chem = companion<game::ChemistryPracticle>(director);
  const auto sounds = lessonSounds(director);
  // The three lessons share one source; the reference is copied into each.
  quiz->soundSource = guess->soundSource = chem->soundSource = sounds;

  wireQuiz(scene, *quiz);
  wireGuess(scene, *guess);
  wireRhythm(scene, qm, *rhythm);
  wireChemistry(scene, *chem);

  // The panels belong to the quest manager and can be unset, so both are tested before being
  // dereferenced. The lesson component exists either way.
  if (qm && qm->MultipleChoicePanel) ActivityPanels::buildQuiz(*qm->MultipleChoicePanel, *quiz);
  if (qm && qm->AnimalGuessPanel) ActivityPanels::buildGuess(*qm->AnimalGuessPanel, *guess);
  if (anchors.hudCanvas) ActivityPanels::buildRhythm(*anchors.hudCanvas, *rhythm);
  // The canvas is passed on even when null: the lab quiz then still sets up its bottles and
  // formulas and skips the panel.
  LabQuiz::build(scene, director, anchors.hudCanvas);
}

}  // namespace scenes::level

/*
 * Plays a story shot by shot and then loads the next scene. The sequence in play() owns the order
 * and length of the shots, while update() types the line and moves actors and cameras for the shot
 * that is running. The two meet in `scene`, `shotStart_`, `typed_` and `allow`, which startShot
 * sets up and endShot closes. `ended_` is final: once skipStory has set it, update does nothing
 * more.
 */
#include "cutscenes/StoryScene.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cutscenes/AnimatedDialog.h"
#include "cutscenes/SpeechBubble.h"
#include "director/PrefKeys.h"
#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Seconds of slack in clock comparisons, so a rounding error in a sum of times does not cost a
// frame or a letter.
constexpr double kEpsilon = 1e-7;
constexpr float kCameraStepPerFrame = 0.1f;
constexpr float kCrowdWalk = 0.6f;
constexpr float kHeroWalk = 1.0f;
constexpr float kOrbitDegreesPerSecond = 60;
constexpr float kBubbleLift = 2.1f;  // over an actor's head
}  // namespace

// Fills in only the number, length, line and speaker of each shot; the actor and camera references
// stay empty for the caller to supply. One bad shot rejects the whole script, and so does an empty
// list.
StoryScene::Script StoryScene::parseScript(const std::string& text, const std::string& source) {
  Script out;
  auto doc = eng::JsonText::parse(text);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("shots") || !doc["shots"].is_array()) {
    out.error = source + ": needs an object with a list \"shots\"";
    return out;
  }
  const auto& shots = doc["shots"];
  for (size_t i = 0; i < shots.size(); ++i) {
    const auto& s = shots[i];
    // The order matters: each key is looked up with contains before it is read, because reading a
    // missing key of a const JSON object is undefined.
    const bool good = s.is_object() && s.contains("line") && s["line"].is_string() && s.contains("time") &&
                      s["time"].is_number() && s["time"].get<double>() > 0 &&
                      (!s.contains("speaker") || s["speaker"].is_string());
    if (!good) {
      Script bad;
      bad.error = source + ": shot " + std::to_string(i) + " needs a text \"line\" and a positive \"time\"";
      return bad;
    }
    Scenes shot;
    // The number comes from the place in the list, and moveShot picks its motions by that place,
    // so reordering shots in the file changes which motion goes with which line.
    shot.scene = int(i);
    shot.time = s["time"].get<float>();
    shot.line = s["line"].get<std::string>();
    shot.speaker = s.value("speaker", "");
    out.shots.push_back(std::move(shot));
  }
  if (out.shots.empty()) out.error = source + ": \"shots\" is empty";
  return out;
}

StoryScene::Script StoryScene::loadScript(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Script bad;
    bad.error = file.string() + ": cannot be read";
    return bad;
  }
  return parseScript(*text, file.string());
}

void StoryScene::start() {
  for (const Scenes& s : SceneNum)
    if (eng::GameObject* a = s.Actors.get()) a->setActive(false);
  // Set here, so a value given before start has no effect.
  lastingScene = 5;
  startSequence(play(), "story");
}

// Gives null for an empty parent or an index out of range, so a shot with fewer actors just loses
// that motion. Callers have to allow for null.
eng::GameObject* StoryScene::child(const eng::Ref<eng::GameObject>& parent, int index) {
  eng::GameObject* p = parent.get();
  if (!p || index < 0 || size_t(index) >= p->children().size()) return nullptr;
  return p->children()[size_t(index)];
}

// Shots follow the clock from the story's start, so their lengths add up exactly
// whatever the frame rate.
eng::Sequence StoryScene::play() {
  // `end` is a running deadline and is not restarted from the current time. With shots of 4 s the
  // deadlines are 4, 8 and 12 s after the start, even if a slow frame ends the first shot at 4.05.
  double end = time().time();
  // A list shorter than `lastingScene` ends at its own last shot. With an empty list this is -1,
  // no shot runs, and only the end pause is left.
  const int last = std::min(lastingScene, int(SceneNum.size()) - 1);
  for (scene = 0; scene <= last; ++scene) {
    startShot(scene);
    end += SceneNum[size_t(scene)].time;
    while (time().time() + kEpsilon < end) co_await eng::nextFrame();
    endShot(scene);
  }
  end += kEndPause;
  while (time().time() + kEpsilon < end) co_await eng::nextFrame();
  skipStory();
}

// The camera is placed before it is turned, because the direction to the look point depends on
// where it stands. The text is cleared together with `typed_`: typeLine writes only when the count
// changes, so the two must start equal. `allow` comes last, when the shot is ready for update.
void StoryScene::startShot(int index) {
  const Scenes& s = SceneNum[size_t(index)];
  if (eng::GameObject* a = s.Actors.get()) a->setActive(true);
  if (eng::GameObject* cam = Camera.get()) {
    if (eng::GameObject* at = s.camPosition.get()) cam->transform().setPosition(at->transform().position());
    if (eng::GameObject* look = s.lookPoint.get()) cam->transform().lookAt(look->transform().position());
  }
  if (SpeechBubble* b = bubble.get()) b->hold(s.speaker, child(s.Actors, 0), kBubbleLift);
  if (eng::Text* t = panelText.get()) t->text.clear();
  shotStart_ = time().time();
  typed_ = 0;
  allow = true;
}

void StoryScene::endShot(int index) {
  allow = false;
  if (eng::GameObject* a = SceneNum[size_t(index)].Actors.get()) a->setActive(false);
}

void StoryScene::update() {
  // `ended_` is tested as well as `allow`, since a sequence still running after a skip could start
  // another shot and set `allow` again.
  if (!allow || ended_ || scene < 0 || size_t(scene) >= SceneNum.size()) return;
  typeLine();
  moveShot(scene);
}

// One more letter every 0.02 s after the shot starts: a 90-letter line is whole at 1.8 s.
void StoryScene::typeLine() {
  const std::string& line = SceneNum[size_t(scene)].line;
  const size_t total = AnimatedDialog::letterCount(line);
  // Counted from the clock, not one letter per call, so a slow frame catches up: 0.05 s into the
  // shot gives 2 letters, 0.1 s gives 5. The slack keeps a quotient such as 4.9999999 from being
  // floored to 4.
  const size_t want =
      std::min(total, size_t(std::floor((time().time() - shotStart_ + kEpsilon) / kSecondsPerLetter)));
  if (want == typed_) return;
  typed_ = want;
  if (eng::Text* t = panelText.get()) t->text = AnimatedDialog::firstLetters(line, want);
}

void StoryScene::walk(eng::GameObject* actor, float xPerSecond) {
  if (!actor) return;
  // The step is scaled by the frame's length: at 60 frames a second, 0.6 units a second is 0.01 a
  // frame.
  const eng::Vec3 step{xPerSecond * float(time().deltaTime()), 0, 0};
  if (auto* mover = actor->getComponent<eng::CharacterController>())
    mover->move(step);
  else
    actor->transform().setPosition(actor->transform().position() + step);
}

// Runs every frame of a shot, so whatever a case switches on is switched on again each time and
// must bear repetition. Shots without a case here, such as 2 and 5, stand still.
void StoryScene::moveShot(int index) {
  const Scenes& s = SceneNum[size_t(index)];
  switch (index) {
    case 0:
      // The step is per frame and scaled only by the time scale, so the speed follows the frame
      // rate: 6 units a second at 60 frames, 3 at 30. A time scale of 0 halts it.
      if (eng::GameObject* cam = Camera.get(); cam && s.lookPoint)
        cam->transform().setPosition(eng::moveTowards(cam->transform().position(),
                                                      s.lookPoint->transform().position(),
                                                      kCameraStepPerFrame * float(time().timeScale())));
      break;
    case 1:
      walk(child(s.Actors, 0), -kCrowdWalk);
      walk(child(s.Actors, 1), kCrowdWalk);
      walk(child(s.Actors, 2), kCrowdWalk);
      break;
    case 3: {
      if (eng::GameObject* cam = Camera.get()) cam->setActive(false);
      if (eng::GameObject* multi = multiCam.get()) multi->setActive(true);
      // The state's name is checked first because calling play on every frame would keep
      // restarting the clip.
      if (eng::GameObject* a = child(s.Actors, 0))
        if (auto* anim = a->getComponent<eng::Animator>(); anim && anim->currentState().name != "punch")
          anim->play("punch");
      if (eng::GameObject* a = child(s.Actors, 1))
        if (auto* anim = a->getComponent<eng::Animator>();
            anim && anim->currentState().name != "blend_shoot_1")
          anim->play("blend_shoot_1");
      eng::GameObject* orbit = child(multiCam, 2);
      eng::GameObject* focus = child(s.Actors, 2);
      if (orbit && focus) {
        orbit->transform().lookAt(focus->transform().position());
        // At 60 degrees a second, a shot of 4 s takes the camera 240 degrees round the focus.
        orbit->transform().rotateAround(focus->transform().position(), eng::Vec3::up(),
                                        kOrbitDegreesPerSecond * float(time().deltaTime()));
      }
      break;
    }
    case 4:
      // Undoes the camera switch of shot 3, which endShot leaves in place.
      if (eng::GameObject* multi = multiCam.get()) multi->setActive(false);
      if (eng::GameObject* cam = Camera.get()) cam->setActive(true);
      if (eng::GameObject* a = child(s.Actors, 0)) {
        walk(a, kHeroWalk);
        if (auto* anim = a->getComponent<eng::Animator>()) anim->setBool("walk", true);
      }
      break;
    default: break;
  }
}

// Reached from the skip button and from the end of play(); the flag lets only the first call load.
// The scene name is stored before the load is requested, so it is in place when the loading scene
// starts.
void StoryScene::skipStory() {
  if (ended_) return;
  ended_ = true;
  allow = false;
  prefs().setString(prefkeys::kScene, "MainScene");
  engine().scenes().load(scenes::kLoading);
}

}  // namespace game

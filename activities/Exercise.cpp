/*
 * Runs a game of three-word patterns answered with buttons against a draining timer. PlayExercise
 * picks a pattern and opens a turn; CheckButtonClick judges each press, and the third goes to
 * endTurn, which counts a perfect turn or passes to turnFailed, as a timeout in update does. Both
 * lead back to PlayExercise until the wins or the failures reach their limit. Missed spends a
 * separate count of its own. Every ending sets finished_, which stops presses, the timer and new
 * turns.
 */
#include "activities/Exercise.h"

#include <cctype>

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "director/UiStrings.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"

namespace game {

// Builds the UI strings key in lower case, so "Clap" and "clap" both give "rhythm.clap". The cast
// is needed because tolower is undefined for negative char values.
std::string Exercise::wordKey(const std::string& word) {
  std::string key = "rhythm.";
  for (char c : word) key += char(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::string Exercise::shownWord(const std::string& word) { return uiText(engine(), wordKey(word)); }

namespace {

// Dark enough to read on the light plates the words sit on.
constexpr eng::Color kRight{0.094f, 0.478f, 0.208f, 1};
constexpr eng::Color kWrong{0.776f, 0.157f, 0.157f, 1};

// Skips animators the scene does not have and an empty parameter name, so callers can list every
// animator without checking.
void setBool(const Exercise::AnimatorRef& a, const char* param, bool v) {
  if (a && *param) a->setBool(param, v);
}

void setBool(std::initializer_list<const Exercise::AnimatorRef*> anims, const char* param, bool v) {
  for (const auto* a : anims) setBool(*a, param, v);
}

}  // namespace

Exercise::Exercise() : choice(5) {}

QuestManager* Exercise::director() const { return getComponent<QuestManager>(); }

// The assigned source wins; otherwise the one on this object is used. The result can still be
// null, so callers test it.
eng::AudioSource* Exercise::source() const { return audio ? audio.get() : getComponent<eng::AudioSource>(); }

bool Exercise::singingClass() const {
  QuestManager* qm = director();
  return qm && qm->levelno == kSingingVariant;
}

// Gives a reference that is valid for any value: an index outside the table yields a static
// fallback entry instead of reading past the end.
const Exercise::Questions& Exercise::current() const {
  static const Questions kNone{};
  return value >= 0 && value < int(choice.size()) ? choice[size_t(value)] : kNone;
}

// ---------------------------------------------------------------- set-up

void Exercise::Setting(int MinRange1, int MaxRange1) {
  MinRange = MinRange1;
  MaxRange = MaxRange1;
}

void Exercise::PlayGuitar() {
  setBool({&Anim, &Kid1_Level2_Anim, &Kid2_Level2_Anim, &Kid1_Level18_Anim, &Kid2_Level18_Anim}, "Guitar",
          true);
}

void Exercise::start() {
  LevelSuccess = 0;
  if (MissText) MissText->gameObject().setActive(false);
  setButtonsShown(false);
  setTextsShown(false);
  SceneRefs::setShown(Panel, false);
}

// ---------------------------------------------------------------- turns

void Exercise::PlayExercise() {
  // Turns are started again from several places, so this check keeps a finished game from
  // reopening.
  if (finished_) return;
  Count = 0;
  SuccessCount = 0;
  // Holds the timer while the turn is set up; it is switched on again once the panel, words and
  // buttons are shown.
  TimeStart = false;
  if (TimeFiller) TimeFiller->setFillAmount(1);
  showMiss();
  value = random().range(MinRange, MaxRange);
  // A bad value is only logged. The turn goes on with the fallback entry from current().
  if (value < 0 || value >= int(choice.size()))
    log().write("Exercise: the pattern table has no pattern " + std::to_string(value));
  const std::string* entries[3] = {&current().First, &current().Second, &current().Third};
  for (size_t i = 0; i < 3; ++i) {
    if (!ShowValue[i]) continue;
    ShowValue[i]->color = eng::Color::black();
    ShowValue[i]->text = shownWord(*entries[i]);
    // An empty picture hides the tick or cross left from the turn before.
    showPressMark(i, "");
  }
  SceneRefs::setShown(Panel, true);
  setButtonsShown(true);
  setTextsShown(true);
  TimeStart = true;
  // Must come before the next line, which sets the new pattern's move; clearing afterwards could
  // switch that same move off again.
  clearMoves();
  setBool({&KidAnim1, &KidAnim2, &KidAnim3, &KidAnim4}, current().AnimationName.c_str(), true);
}

void Exercise::clearMoves() {
  setBool({&KidAnim3, &KidAnim4, &Anim}, "Ex1", false);
  setBool({&KidAnim3, &KidAnim4, &Anim}, "Ex2", false);
  setBool({&KidAnim1, &KidAnim2, &Anim}, "Dance", false);
}

// Drains the bar by elapsed time, so the speed does not depend on the frame rate. An empty bar
// counts as a failed turn, the same as a wrong answer. Without a TimeFiller a turn has no time
// limit.
void Exercise::update() {
  if (!TimeStart || finished_ || !TimeFiller) return;
  TimeFiller->setFillAmount(TimeFiller->fillAmount() - kDrainPerSecond * time().deltaTime());
  if (TimeFiller->fillAmount() > 0) return;
  turnFailed();
}

void Exercise::CheckButtonClick(const std::string& ExerciseNo) {
  if (finished_) return;
  // In the singing variant the first press starts the song. singingbool is not reset between
  // turns, so later presses do not restart it.
  if (singingClass() && !singingbool) {
    if (eng::AudioSource* s = source()) {
      s->setClip(SingingSong);
      s->play();
    }
    singingbool = true;
  }
  ++Count;
  if (Count > 3) return;
  // popButton() finds the button by this text, so a button object's name must equal the word it
  // sends, and that word must equal the pattern entry to be judged right.
  lastPressed_ = ExerciseNo;
  judgePress(Count, ExerciseNo == expected(Count));
  // Comes last because endTurn() may call PlayExercise(), which sets Count to 0 and picks another
  // pattern.
  if (Count == 3) endTurn();
}

// Presses count from 1; anything other than 1 or 2 is compared with the third word.
const std::string& Exercise::expected(int press) const {
  const Questions& q = current();
  return press == 1 ? q.First : press == 2 ? q.Second : q.Third;
}

void Exercise::judgePress(int press, bool right) {
  const std::string& move = current().AnimationName;
  if (right) {
    ++SuccessCount;
    playPress(SuccessSound);
    if (Anim) Anim->setBool(move, true);
  } else {
    playPress(FailedSound);
    // A wrong last press still finishes the move.
    if (Anim) Anim->setBool(move, press == 3);
  }
  // Press numbers start at 1 and ShowValue at 0, so press 3 colours entry 2.
  if (auto& text = ShowValue[size_t(press - 1)]) text->color = right ? kRight : kWrong;
  showPressMark(size_t(press - 1), right ? "Correct" : "Wrong");
  popButton();
}

// The tick or cross beside a pattern word: a "Mark" image beside its text, where the
// scene has one; an empty picture hides it.
void Exercise::showPressMark(size_t word, const std::string& picture) {
  if (word >= ShowValue.size() || !ShowValue[word]) return;
  // The mark is looked up under the word's parent, so it has to be a child of the same plate as
  // the text.
  eng::GameObject* plate = ShowValue[word]->gameObject().parent();
  eng::GameObject* mark = plate ? plate->findChild("Mark") : nullptr;
  if (!mark) return;
  if (auto* img = mark->getComponent<eng::Image>()) img->sprite = picture;
  mark->setActive(!picture.empty());
  if (auto* fx = mark->getComponent<eng::UiEffect>(); fx && !picture.empty()) fx->play();
}

// The pressed button pops, so every press is seen.
void Exercise::popButton() {
  for (const auto& b : ExerciseButtons)
    if (b && b->name() == lastPressed_)
      if (auto* fx = b->getComponent<eng::UiEffect>()) fx->play();
}

void Exercise::playPress(const std::string& clip) {
  // The singing variant stays silent here, so that press sounds do not play over the song.
  if (clip.empty() || singingClass()) return;
  if (eng::AudioSource* s = source()) s->playOneShot(clip, 0.3f);
}

// One wrong press out of three fails the whole turn. A failed turn does not reset LevelSuccess, so
// the perfect turns needed to win need not come in a row.
void Exercise::endTurn() {
  if (SuccessCount < 3) {
    turnFailed();
    return;
  }
  ++LevelSuccess;
  if (LevelSuccess < kPerfectTurnsToWin) {
    PlayExercise();
    return;
  }
  TimeStart = false;
  // Set before the sequence starts, so presses during its one-second wait are ignored.
  finished_ = true;
  // Stopping comes before the sequence, because success() plays the applause on this same source
  // and would be cut off by a later stop.
  if (eng::AudioSource* s = source()) s->stop();
  startSequence(success(), "success");
}

// Shared by a timeout and a turn with a wrong press, so both count towards the same limit.
void Exercise::turnFailed() {
  ++levelfail;
  if (levelfail < kFailedTurnsToLose) {
    PlayExercise();
    return;
  }
  TimeStart = false;
  Failed();
}

// Ends the game as lost: finished_ goes up first, the move flags are cleared before "Lose" is set
// so that no move competes with it, and the director is told last.
void Exercise::Failed() {
  finished_ = true;
  if (!LevelFailSound.empty())
    if (eng::AudioSource* s = source()) s->playOneShot(LevelFailSound, 1.0f);
  TimeStart = false;
  setBool({&Anim}, "Ex1", false);
  setBool({&Anim}, "Ex2", false);
  setBool({&Anim}, "Dance", false);
  setBool({&KidAnim3, &KidAnim4}, "Ex1", false);
  setBool({&KidAnim3, &KidAnim4}, "Ex2", false);
  setBool({&KidAnim1, &KidAnim2}, "Dance", false);
  setBool({&Anim, &KidAnim1, &KidAnim2, &KidAnim3, &KidAnim4}, "Lose", true);
  if (QuestManager* qm = director()) qm->GameOver();
}

// Plays the win and reports it a second later, which gives the "Win" animations time to be seen.
// Without a director the animations still run but nothing is reported.
eng::Sequence Exercise::success() {
  QuestManager* qm = director();
  if (qm) qm->hideGUI();
  if (!ApplauseSound.empty()) {
    if (eng::AudioSource* s = source()) s->playOneShot(ApplauseSound, 1.0f);
    if (qm && qm->backgroundmusic) qm->backgroundmusic->setVolume(0.7f);
  }
  setBool({&Anim}, "Ex1", false);
  setBool({&Anim}, "Ex2", false);
  setBool({&Anim}, "Dance", false);
  setBool({&KidAnim3, &KidAnim4}, "Ex1", false);
  setBool({&KidAnim3, &KidAnim4}, "Ex2", false);
  setBool({&KidAnim1, &KidAnim2}, "Dance", false);
  setBool({&Anim}, "Guitar", false);
  setBool({&Anim, &KidAnim1, &KidAnim2, &KidAnim3, &KidAnim4}, "Win", true);
  setBool({&Kid1_Level2_Anim, &Kid2_Level2_Anim}, "Guitar", false);
  setBool({&Kid1_Level2_Anim, &Kid2_Level2_Anim}, "Win", true);
  co_await eng::wait(1);
  // Fetched again because the pointer taken before the wait may no longer be valid.
  qm = director();
  if (!qm) co_return;
  qm->reportSuccess();
}

// ---------------------------------------------------------------- misses

void Exercise::Missed() {
  if (finished_) return;
  // PlayExercise() shows the buttons again, so they stay hidden only when the last miss is spent.
  setButtonsShown(false);
  --Miss;
  showMiss();
  if (Miss > 0) {
    PlayExercise();
    return;
  }
  finished_ = true;
  TimeStart = false;
  for (const char* move : {"Ex1", "Ex2", "Dance"}) setBool({&Anim, &KidAnim1, &KidAnim2}, move, false);
  setBool({&Anim}, "Guitar", false);
  setBool({&Anim, &KidAnim1, &KidAnim2}, "Lose", true);
  setBool({&Kid1_Level2_Anim, &Kid2_Level2_Anim}, "Guitar", false);
  setBool({&Kid1_Level2_Anim, &Kid2_Level2_Anim}, "Lose", true);
  if (QuestManager* qm = director()) qm->GameOver();
}

void Exercise::showMiss() {
  if (!MissText) return;
  MissText->gameObject().setActive(true);
  MissText->text = std::to_string(Miss);
}

// ---------------------------------------------------------------- panel

void Exercise::setButtonsShown(bool on) {
  for (const auto& b : ExerciseButtons) SceneRefs::setShown(b, on);
}

void Exercise::setTextsShown(bool on) {
  for (const auto& t : ShowValue)
    if (t) t->gameObject().setActive(on);
}

}  // namespace game

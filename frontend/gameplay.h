#pragma once
// The player selection screen: four pupils flipped with Next and Back, each with
// its stat bars, and the locked ones (1 to 3) opened with coins (1,500, 3,000,
// 4,000) or a rewarded video. The shown pupil is the run's selected player number
// (PlayerSelection::count, 0 at every start). The camera glides to the shown pupil's
// viewing point. Play stores "Loadsecondpanel" and loads the level selection 0.5 s
// later. Ownership lives in "car1" … "car3"; pupil 0 is always open.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace game {

class InterstitialNetwork;

class gameplay : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  struct Pupil {
    std::array<float, 4> bars;  // health, speed, attack, defence
    const char* price;          // as shown
    int coinsNeeded;
    const char* hint;  // UI strings key; "" for none
  };
  static const std::array<Pupil, 4>& pupils();

  int p = 0, q = 0;
  std::vector<ObjectRef> bikes;
  ObjectRef cam, pos1, pos2, pos3, pos4;
  float speed = 0.1f;
  double startTime = 0;
  float journeyLength = 0;
  eng::Ref<eng::Image> HealthFiller, SpeedFiller, AttackFiller, DefenceFiller;
  eng::Ref<eng::Text> score, carprice, PlayerLevel;
  ObjectRef prices, Lock;
  ObjectRef buy, play;
  ObjectRef buycar, notEnoughscr, notavail, maincanvas;
  int scorecount = 0;
  int purchasedcar1 = 0, purchasedcar2 = 0, purchasedcar3 = 0, purchasedcar4 = 0;
  eng::Ref<eng::AudioSource> sound_touch, music;
  eng::Ref<InterstitialNetwork> fbads;

  void start() override;
  void update() override;

  void nextteam();
  void backteam();
  void bikeselect();
  void BUYCAR();
  void DNTBUYCAR();
  void OK();
  void OKfalsi();
  void buyflycar();
  void watchVideo();
  void ifVideoWatched();
  // A rewarded unlock that was not watched to the end: the shown pupil stays as it
  // was, locked unless it was bought before.
  void ifVideoNotWatched();
  void playlevel();

  int& count() const;
  bool owned(int pupil) const;

 private:
  void showPupil(int pupil);
  void setBars(int pupil);
  void setOwned(int pupil);
  void showCoins();
  void playSound();
  eng::GameObject* viewPoint() const;
  eng::Sequence loadLevelSelection();
};

}  // namespace game

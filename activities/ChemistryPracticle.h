#pragma once
// The chemistry practical of levels 4 and 21, on the level director's object. The
// touch router starts it on the first touch of the lab table (Instruction): the
// teacher's lines run in the notify panel, then the pupil picks chemicals by touching
// them, step by step. Step 1: "Hcl" (any other bottle: black smoke, game over 3 s
// after the touch). Step 2: "Iodine" and "Zinc" in either order (any other bottle:
// black smoke and the failure sequence). Then the water, which ends the level in
// success. A sodium step ("Sodium") exists for lessons that open it (Elementstag3).
//
// Which step is open is carried by the touchable chemicals' tags ("Element",
// "Element2", "Element4", "Nothing"; the water object carries "Element3"). Once the
// practical has ended in success or failure, further picks are ignored, so the
// director hears one outcome only. Every effect and sound is optional; each visual
// effect has a twin whose name ends in "22", switched with it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class QuestManager;

class ChemistryPracticle : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // The practical's opening lines, as UI strings keys.
  static constexpr const char* kInstructions[] = {
      "lab.welcome", "lab.makeCo2", "lab.caco3InJar", "lab.selectOther", "lab.selectHcl",
  };

  ObjectList Experiment1Objects, Experiment2Objects, Experiment3Objects;
  ObjectRef WaterObject, Water22Object, Water2Object, Water2Objectpipe;
  ObjectRef WaterBowl;
  ObjectRef TableObject, tableObject22;
  ObjectList Elements;
  ObjectRef SmokeWhite, SmokeWhite22;
  ObjectRef SmokeBlack, SmokeBlack22;
  ObjectRef SmokeBlack1, SmokeBlack122;
  ObjectRef SmokeBlack2, SmokeBlack222;
  ObjectRef SmokeRed, SmokeRed22;
  ObjectRef Fire, Fire22;
  ObjectRef Chemical, Chemical22;
  std::string ApplauseSound, LevelFailSound;  // clips
  int i = 0;
  // Where the sounds play (the first audio source on this object when empty).
  eng::Ref<eng::AudioSource> soundSource;

  void Instruction();
  void Check(const std::string& ElementName);
  void Check2(const std::string& ElementName);
  void Check3();
  void Check4(const std::string& ElementName);
  void Elementstag();
  void Elementstag2();
  void Elementstag3();
  void ElementsUntag();
  void NewExperiment();
  bool finished() const { return finished_; }

  void start() override;

 private:
  QuestManager* director() const;
  void tagElements(const std::string& tag);
  void playOnce(const std::string& clip);
  void notify(const std::string& key);  // a UI strings key
  void notifyOff();
  void reportSuccess();
  static void show(const ObjectRef& a, const ObjectRef& b, bool on);
  static void showAll(const ObjectList& list, bool on);

  eng::Sequence instruction();
  eng::Sequence check(std::string name);
  eng::Sequence secondExperiment();
  eng::Sequence check2(std::string name);
  eng::Sequence chemicalShows();
  eng::Sequence water();
  eng::Sequence check3();
  eng::Sequence check4(std::string name);
  eng::Sequence failure();

  bool finished_ = false;
};

}  // namespace game

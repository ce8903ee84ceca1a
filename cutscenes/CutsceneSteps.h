#pragma once
// The small steps every cutscene is made of, on optional scene references (an empty
// reference or an index past the end makes that one step a no-op), and the bus
// arrival that the level intros and the class-selection scene share.

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng {
class Animator;
class Time;
}  // namespace eng

namespace game {

class Fadeinout;

class CutsceneSteps {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using AnimatorList = std::vector<eng::Ref<eng::Animator>>;

  // What a bus arrival shows: the bus (carrying an ObjectMove), the kids, two cameras.
  struct BusArrival {
    ObjectRef bus;
    ObjectList kids;
    ObjectList cameras;
    eng::Ref<Fadeinout> fade;
    // When both are given the arrival can be cut short: once *cut is set its waits
    // end at once and its fades are left out.
    const eng::Time* time = nullptr;
    const bool* cut = nullptr;
  };
  // Seconds a bus arrival lasts: two views of 4 s, each closed by a fade and 1 s.
  static constexpr double kBusArrivalSeconds = 10;

  static void show(const ObjectRef& obj, bool on);
  static void showAll(const ObjectList& objs, bool on);
  static void camera(const ObjectList& cameras, size_t index, bool on);
  static void fade(const eng::Ref<Fadeinout>& fade);
  static void setBoolAll(const AnimatorList& animators, const char* name, bool value);

  // Waits `seconds` of scaled game time, ending in the same frame eng::wait would,
  // or at once as soon as *cut is set (before or during the wait).
  static eng::Sequence hold(const eng::Time& time, double seconds, const bool* cut);

  // Show the bus; camera 0 for 4 s; fade; 1 s later the kids are out, the bus has
  // stopped and camera 1 shows them for 4 s; fade; 1 s later camera 1 goes off and
  // the bus and kids are hidden.
  static eng::Sequence busArrival(BusArrival parts);

 private:
  static eng::Sequence waitFor(double seconds);
};

}  // namespace game

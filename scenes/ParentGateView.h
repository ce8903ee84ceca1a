#pragma once
// The parent gate on screen. installed() on the engine's URL handler, it holds every
// link any button of any scene asks for: a dimmed screen over whatever is up, the
// question, the digits typed so far, a pad of ten digits, Erase, OK and Cancel. OK
// with the right number opens the link; a wrong number or Cancel closes the gate and
// opens nothing ("Parent gate: wrong answer" / "Parent gate: declined" in the log).

namespace eng {
class Engine;
}

namespace scenes {

class ParentGateView {
 public:
  static constexpr const char* kCanvas = "ParentGateCanvas";
  static constexpr const char* kQuestion = "ParentGateQuestion";
  static constexpr const char* kEntry = "ParentGateEntry";
  static constexpr int kSortingOrder = 9000;  // over every screen, under the save notice

  static void install(eng::Engine& engine);
};

}  // namespace scenes

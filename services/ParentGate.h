#pragma once
// The question that stands before every link out of the game: a four-digit number
// written in words ("seven thousand and twelve"), to be typed in digits on a pad. A
// child who cannot yet read long numbers is kept in; an adult passes in seconds. The
// number is drawn from the engine's seeded random draws, so a run repeats.

#include <optional>
#include <string>

namespace eng {
class Random;
}

namespace game {

class ParentGate {
 public:
  static constexpr int kLowest = 1000;
  static constexpr int kHighest = 9999;
  static constexpr int kDigits = 4;

  // A number from kLowest to kHighest.
  static int draw(eng::Random& random);
  // "seven thousand and twelve"; numbers 0 to 9999.
  static std::string inWords(int number);
  // The number a text of inWords names, read as an adult reads it; none when the text
  // holds no such number (the question shown is "... type <words> in digits").
  static std::optional<int> fromWords(const std::string& text);

  explicit ParentGate(int number) : number_(number) {}
  int number() const { return number_; }
  const std::string& entry() const { return entry_; }
  // Adds a digit; ignored once the entry is full.
  void press(int digit);
  void erase();
  bool full() const { return int(entry_.size()) >= kDigits; }
  bool correct() const { return entry_ == std::to_string(number_); }

 private:
  int number_;
  std::string entry_;
};

}  // namespace game

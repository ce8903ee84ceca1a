#pragma once
// A teacher's or the pupil's line in a speech bubble at the speaker. It lives on the
// director's notify panel: while someone speaks the panel takes the bubble's look
// (`speaking`), sits over the speaker's head where the main camera shows it (kept
// on screen), its tail under it pointing at the speaker, the speaker's name on top,
// and the line appears letter by letter in the notify text. When anyone else writes
// the notify text (the chemistry practical's notes, the timed close that empties it),
// or the panel is switched off, the panel goes back to its own place and look.
//
// Speaker names are content (assets/data/speakers.json, loadNames):
//   { "TeacherLevel1": "Miss Rose", ..., "Hero": "You" }

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Skin.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class SpeechBubble : public eng::Component {
 public:
  static constexpr double kLettersPerSecond = 40;
  static constexpr const char* kNamesFile = "speakers.json";
  // Bubble size and the gap its tail spans, in reference units.
  static constexpr float kWidth = 620, kHeight = 130, kTail = 34;

  struct Names {
    std::map<std::string, std::string> byId;
    std::string error;
    bool ok() const { return error.empty(); }
  };
  static Names parseNames(const std::string& text, const std::string& source);
  static Names loadNames(const std::filesystem::path& file);

  eng::Ref<eng::Text> text;                  // the notify text the line is written into
  eng::Ref<eng::Text> name;                  // the speaker's name, over the line
  eng::Ref<eng::GameObject> tail;            // the tail image under the bubble
  eng::PanelStyle speaking;                  // the panel's look while someone speaks
  std::map<std::string, std::string> names;  // speaker id -> name shown

  // `speaker` is an id of the names table ("TeacherLevel1", "Hero"); `anchor` the
  // object the tail points at, `lift` metres above it.
  void say(const std::string& speaker, eng::GameObject* anchor, float lift, const std::string& line);
  // The same bubble at the speaker, but the owner types the line into `text` itself
  // (a story's own typewriter); it stays until the next say, hold or switch-off.
  void hold(const std::string& speaker, eng::GameObject* anchor, float lift);
  bool isSpeaking() const { return speakingNow_; }
  // The part of the line shown now.
  const std::string& shown() const { return written_; }

  void update() override;
  void onDisable() override;

 private:
  struct Look {
    eng::Vec2 anchorMin, anchorMax, pivot, position, size;
    eng::Vec2 textMin, textMax, textPivot, textPosition, textSize;
    std::string sprite;
    eng::Color face, shadow, ink;
    int align = 0;  // eng::TextAlignment
    eng::Vec2 shadowOffset;
    float border = 0;
  };
  void keepOwnLook();
  void applyLook(const Look& look);
  void showSpeakingLook();
  void stop();
  void reveal(size_t letters);
  void place();

  eng::Ref<eng::GameObject> anchor_;
  float lift_ = 0;
  std::string line_;
  std::string written_;
  double letters_ = 0;
  bool speakingNow_ = false;
  bool held_ = false;  // the owner writes the text
  bool hasOwnLook_ = false;
  Look own_;
};

}  // namespace game

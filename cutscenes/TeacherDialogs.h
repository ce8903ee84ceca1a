#pragma once
// The teachers' dialogs of the level scene, read from assets/data/dialogs.json:
//
//   { "dialogs": [
//       { "id": "Level1Second", "shape": "quiz", "teacher": 1,
//         "lines": ["dialog.Level1Second.0", "dialog.Level1Second.1", "dialog.Level1Second.2"],
//         "board": "MultipleChoice", "controlsOn": true,
//         "byLevel": { "2": { "welcome": "dialog.Level1Second.3" } } },
//       { "id": "Level3Second", "shape": "class", "teacher": 3, "lines": [...4 keys...],
//         "music": "GuitarBgSound", "silenceBackground": true, "hideTeacherAtEnd": true },
//       { "id": "Level10Second", "shape": "ball", "teacher": 10, "lines": [...2 keys...],
//         "throws": 6, "goals": 4, "camera": { "fieldOfView": 60, ... } } ] }
//
// A dialog's shape fixes its steps and their timing (LevelCutScenes plays them); the
// table gives who speaks (teacher n: TeacherLevel<n>Canvas and Animator), the keys
// of the lines in the order they are spoken (their words are in strings.json) and how
// the dialog hands over. Its lines: quiz: welcome, board, reply; class: welcome,
// lesson, reply, press; ball: instruction, reply. A quiz may change its welcome
// line, board tag and hand-over for some levels ("byLevel"). A malformed table gives
// one error line naming the file, the dialog and the entry.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class TeacherDialogs {
 public:
  static constexpr const char* kFileName = "dialogs.json";

  enum class Shape { Quiz, Class, Ball };

  // What a quiz dialog does differently on one level.
  struct LevelChange {
    std::string welcome;  // a line key; empty keeps the dialog's
    std::optional<std::string> board;
    std::optional<bool> controlsOn;
  };
  struct Camera {
    float fieldOfView = 60, distance = 3.2f, height = 1.8f, angle = 12, yaw = -25;
  };
  struct Dialog {
    std::string id;
    Shape shape = Shape::Quiz;
    int teacher = 0;
    std::vector<std::string> lines;  // string keys, in spoken order
    // Quiz.
    std::string board;  // the white board's tag once the dialog ends
    bool controlsOn = false;
    bool bubbleAtWelcome = true;  // the welcome line shows the teacher's bubble
    int replyHides = 0;           // whose bubble the pupil's reply hides (0: the teacher's)
    bool replyShowsPupil = true;  // the reply shows the pupil's bubble
    std::map<int, LevelChange> byLevel;
    // Class.
    std::string music;  // the director's clip field the class music plays ("" none)
    bool silenceBackground = false;
    bool hideTeacherAtEnd = true;
    int view = 3;  // the follow camera's view for the class
    // Ball.
    int throws = 6, goals = 4;
    Camera camera;
  };
  struct Table {
    std::vector<Dialog> dialogs;
    std::string error;  // empty when the table is good
    bool ok() const { return error.empty(); }
    const Dialog* find(const std::string& id) const;
  };

  static Table parse(const std::string& text, const std::string& source);
  static Table load(const std::filesystem::path& file);

  // The director's clip fields a class may name as its music.
  static const std::vector<std::string>& musicFields();
  // The teachers the level scene has (TeacherLevel<n>).
  static const std::vector<int>& teachers();

  // Beyond the table on its own: every line key has its words in `strings` (key ->
  // text) and every dialog a level plays is in the table. "" when so, else the
  // first gap as one line naming the file and the entry.
  static std::string check(const Table& t, const std::string& file,
                           const std::map<std::string, std::string>& strings,
                           const std::vector<std::string>& dialogsPlayed);
};

}  // namespace game

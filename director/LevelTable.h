#pragma once
// The level table: what makes each level 0 to 26 different inside the one level
// scene, read from assets/data/levels.json:
//
//   { "levels": [ { "level": 0, "variant": 0,
//                   "row": [ ["classesOff"], ["seat"], ["timeleft", 120], ["prop", 23],
//                            ["hide", "Bag"], ["guess", 6, 3], ["intro", 0] ],
//                   "draws": { "content": "pictures", "min": 20, "max": 33 },
//                   "playStart": ["markerAndTable", "TablePoint"],
//                   "dialog": "Level6Second",
//                   "success": ["level six success"],
//                   "car": { "parks": "MafiaCar", "getsOut": true, "touchCounts": true },
//                   "destinationEndsLevel": false }, ... ] }
//
// getQuest loads the level's quest row, switches its areas and props, places the
// pupil and then performs the level's row, in order: each entry an operation and its
// arguments (the operations are listed in LevelTableRows.cpp and performed in
// LevelTable.cpp; objects are named as the director's fields). playStart runs the level variant's action when
// the info box's OK is pressed, then its teacher dialog. A level plays as its variant (23 and 24 replay 0 and
// 1): the variant's own entry gives the play start and dialog. Activities are configured only when their
// component is on the director's object. A malformed table, an unknown operation or object, gives one error
// line naming the file, the level and the entry.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

class QuestManager;

class LevelTable {
 public:
  static constexpr int kLastLevel = 26;
  static constexpr const char* kFileName = "levels.json";

  // The content table a level's activity draws from, and the slice of indices
  // min..max-1 it draws (the quiz and the guessing game never draw index 0).
  enum class Content { None, Questions, Pictures, Patterns };
  struct Draws {
    Content content = Content::None;
    int min = 0;
    int max = 0;
  };

  // One operation with its arguments: a name (object, subject, log line, marker,
  // sport) and numbers, as the operation takes them.
  struct Step {
    std::string op;
    std::string name;
    std::vector<float> numbers;
  };
  // A level's car mission: the vehicle whose arrival at its parking destination wins
  // (empty: none), whether the pupil then gets out, and whether touching a car and
  // running out of destinations win too.
  struct Car {
    std::string parks;
    bool getsOut = false;
    bool touchCounts = false;
  };
  struct Level {
    int level = 0;
    int variant = 0;
    std::vector<Step> row;
    Draws draws;
    Step playStart;  // op empty: none
    std::string dialog;
    std::vector<std::string> success;  // the log lines of a won level
    Car car;
    bool destinationEndsLevel = false;  // reaching the ride's destination opens the next level
  };
  struct Table {
    std::vector<Level> levels;  // by level number
    std::string error;          // empty when the table is good
    bool ok() const { return error.empty(); }
    const Level* find(int level) const;
  };

  // What an operation takes after its name.
  enum class Args { None, Whole, Number, Text, Object, Component, TwoWholes };
  // The operations a row may list, the play-start actions, and the director's objects
  // and components (by field name) they may name.
  static const std::map<std::string, Args>& rowOperations();
  static const std::map<std::string, Args>& playStartActions();
  static const std::vector<std::string>& objectNames();
  static const std::vector<std::string>& componentNames();

  // `source` names the table in error lines.
  static Table parse(const std::string& text, const std::string& source);
  static Table load(const std::filesystem::path& file);
  // The table the game ships (assets/data/levels.json).
  static Table shipped();

  static Draws drawsOf(int level);
  // The variant a level plays as: the level itself except 23 and 24 (0 and 1).
  static int variantOf(int level);
  // The teacher dialog a level variant plays ("Level6Second" ...), "" for none. The
  // rhythm lessons (3, 8) start theirs when the rate box closes.
  static std::string dialogOf(int variant);
  // Whether the variant's play start shows the rate box first, its dialog following
  // when the box closes (the rhythm lessons 3 and 8).
  static bool ratesFirst(int variant);
  // The lines the log gets when the level is won, in order (most levels have none).
  static std::vector<std::string> successLinesOf(int level);
  // Those lines joined by '\n', "" for none; write successLinesOf one by one to keep
  // them separate log lines.
  static std::string successLineOf(int level);

  static void getQuest(QuestManager& qm, int questId);
  static void playStart(QuestManager& qm, int variant);
  // A level's row, or its play start and dialog, as getQuest and playStart run them.
  static void performRow(QuestManager& qm, const Level& level);
  static void performPlayStart(QuestManager& qm, const Level& level);

 private:
  static void resetContent(QuestManager& qm, int questId);
  static void applyRow(QuestManager& qm, int questId);
};

}  // namespace game

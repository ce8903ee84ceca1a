#pragma once
// The level table: what makes each level 0 to 26 different inside the one level
// scene. getQuest loads the level's quest row, switches its areas and props,
// places the pupil, configures its activity and timer and starts its intro;
// playStart runs the level variant's action when the info box's OK is pressed.
// Activities are configured only when their component is on the director's object.

namespace game {

class QuestManager;

class LevelTable {
 public:
  static constexpr int kLastLevel = 26;

  // The content table a level's activity draws from, and the slice of indices
  // min..max-1 it draws (the quiz and the guessing game never draw index 0).
  enum class Content { None, Questions, Pictures, Patterns };
  struct Draws {
    Content content = Content::None;
    int min = 0;
    int max = 0;
  };
  static Draws drawsOf(int level);

  // The variant a level plays as: the level itself except 23 and 24 (0 and 1).
  static int variantOf(int level);
  static void getQuest(QuestManager& qm, int questId);
  static void playStart(QuestManager& qm, int variant);
  // The teacher dialog a level variant plays ("Level6Second" ...), "" for none. The
  // rhythm lessons (3, 8) start theirs when the rate box closes.
  static const char* dialogOf(int variant);

 private:
  static void resetContent(QuestManager& qm, int questId);
  static void applyRow(QuestManager& qm, int questId);
};

}  // namespace game

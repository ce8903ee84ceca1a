#pragma once
// The check at start that the content tables can carry every level: beyond each
// table being well formed on its own, every question, picture and pattern index a
// level can draw exists, every level has its quest row, every quest target is one a
// component reports, and every pattern names buttons and a move the rhythm panel
// has. A gap would otherwise show up only inside a level, as a blank board or a
// target that is never counted. The first fault is one line naming file and row.

#include <filesystem>
#include <map>
#include <string>

#include "activities/ActivityContent.h"
#include "cutscenes/TeacherDialogs.h"
#include "director/LevelTable.h"
#include "director/QuestTable.h"
#include "scenes/level/PlaceData.h"

namespace scenes {

class ContentCheck {
 public:
  struct Tables {
    game::QuestTable::Result quests;
    game::ActivityContent::QuestionTable questions;
    game::ActivityContent::PictureTable pictures;
    game::ActivityContent::PatternTable patterns;
    game::LevelTable::Table levels;
    game::TeacherDialogs::Table dialogs;
    std::map<std::string, std::string> strings;  // the UI's words, by key
    std::string stringsError;                    // their table's fault, if any
    level::PlaceData places;                     // checked whole as it loads
    // The files, for the error line.
    std::string questsFile, questionsFile, picturesFile, patternsFile, levelsFile, dialogsFile;
  };

  // Loads the tables from <data>/.
  static Tables load(const std::filesystem::path& dataDir);
  // "" when the tables are good; else the first fault.
  static std::string check(const Tables& t);

 private:
  static std::string checkQuests(const Tables& t);
  static std::string checkDraws(const Tables& t);
  static std::string checkPatterns(const Tables& t);
  static std::string checkLevels(const Tables& t);
  static std::string checkDialogs(const Tables& t);
};

}  // namespace scenes

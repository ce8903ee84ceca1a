/*
 * Loads the content tables into one struct and then tests them against each other, returning the
 * first fault as text. Loading does not stop at a bad table: the errors travel inside the tables,
 * and check looks at them before any cross-check. The cross-checks run in a fixed order, because
 * later ones lean on what earlier ones have established. An empty string means that a step found
 * nothing, so the first non-empty one ends the run.
 */
#include "scenes/ContentCheck.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "director/LevelTable.h"
#include "director/UiStrings.h"
#include "scenes/level/activities/ClassroomActivities.h"

namespace scenes {

namespace {

using game::LevelTable;
using Content = LevelTable::Content;

bool contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The comma goes in only once there is text before it, so A and B give "A, B".
std::string joined(const std::vector<std::string>& list) {
  std::string out;
  for (const auto& s : list) out += (out.empty() ? "" : ", ") + s;
  return out;
}

// Whether the table has an entry at `index` (the loaders leave gaps empty).
template <class Rows, class Filled>
bool has(const Rows& rows, int index, Filled filled) {
  // The sign is tested before the cast, as a negative index would turn into a huge size_t, and the
  // bounds are tested before the row is read.
  return index >= 0 && size_t(index) < rows.size() && filled(rows[size_t(index)]);
}

}  // namespace

ContentCheck::Tables ContentCheck::load(const std::filesystem::path& dataDir) {
  using C = game::ActivityContent;
  Tables t;
  t.questsFile = (dataDir / game::QuestTable::kFileName).string();
  t.questionsFile = (dataDir / C::kQuestionsFile).string();
  t.picturesFile = (dataDir / C::kPicturesFile).string();
  t.patternsFile = (dataDir / C::kPatternsFile).string();
  t.quests = game::QuestTable::load(t.questsFile);
  t.questions = C::loadQuestions(t.questionsFile);
  t.pictures = C::loadPictures(t.picturesFile);
  t.patterns = C::loadPatterns(t.patternsFile);
  t.levelsFile = (dataDir / LevelTable::kFileName).string();
  t.levels = LevelTable::load(t.levelsFile);
  t.dialogsFile = (dataDir / game::TeacherDialogs::kFileName).string();
  t.dialogs = game::TeacherDialogs::load(t.dialogsFile);
  // The words and their error are moved out of the loaded table into two separate members of
  // Tables.
  game::UiStrings::Table strings = game::UiStrings::load(dataDir / game::UiStrings::kFileName);
  t.strings = std::move(strings.byKey);
  t.stringsError = std::move(strings.error);
  t.places = level::PlaceData::load(dataDir / level::PlaceData::kFileName);
  return t;
}

std::string ContentCheck::check(const Tables& t) {
  // Load errors come first because the checks below read the rows, and a table that failed to load
  // may not have them all.
  for (const std::string* e : {&t.quests.error, &t.questions.error, &t.pictures.error, &t.patterns.error,
                               &t.levels.error, &t.dialogs.error, &t.places.error})
    if (!e->empty()) return *e;
  // checkLevels has to run before checkDraws, which looks up every level without a null test.
  // checkDraws comes before checkPatterns, which skips empty patterns on the strength of it.
  for (auto part : {&ContentCheck::checkLevels, &ContentCheck::checkDialogs, &ContentCheck::checkQuests,
                    &ContentCheck::checkDraws, &ContentCheck::checkPatterns})
    if (std::string e = part(t); !e.empty()) return e;
  return "";
}

std::string ContentCheck::checkQuests(const Tables& t) {
  // Levels count from 0, hence the extra one. Rows beyond the last level are accepted, but their
  // targets are checked too.
  const size_t levels = size_t(LevelTable::kLastLevel) + 1;
  if (t.quests.rows.size() < levels)
    return t.questsFile + ": row " + std::to_string(t.quests.rows.size()) + ": missing (every level 0 to " +
           std::to_string(LevelTable::kLastLevel) + " needs a row)";
  const auto& reported = game::QuestTable::reportedTargets();
  for (size_t r = 0; r < t.quests.rows.size(); ++r) {
    const auto& targets = t.quests.rows[r].targets;
    // The name must match a reported target exactly, or its count could never advance.
    for (size_t i = 0; i < targets.size(); ++i)
      if (!contains(reported, targets[i].target))
        return t.questsFile + ": row " + std::to_string(r) + ": target " + std::to_string(i) + ": '" +
               targets[i].target + "' is reported by no component (" + joined(reported) + ")";
  }
  return "";
}

std::string ContentCheck::checkDraws(const Tables& t) {
  for (int level = 0; level <= LevelTable::kLastLevel; ++level) {
    // The lookup is used without a null test; checkLevels has already confirmed the size of the
    // level table.
    const LevelTable::Draws d = t.levels.find(level)->draws;
    if (d.content == Content::None) continue;
    // max is exclusive, but min is tested even when max is not above it: min 3 and max 6 test 3, 4
    // and 5, while min 4 and max 4 test just 4.
    for (int i = d.min; i < std::max(d.min + 1, d.max); ++i) {
      bool ok = true;
      std::string file, what;
      switch (d.content) {
        case Content::Questions:
          // This continue belongs to the for loop, so index 0 also skips the test after the
          // switch.
          if (i == 0) continue;  // never drawn
          ok = has(t.questions.rows, i, [](const auto& q) { return !q.Ques.empty(); });
          file = t.questionsFile;
          what = "question";
          break;
        case Content::Pictures:
          // As with questions, index 0 is passed over: a range of 0 to 3 tests 1 and 2. Patterns
          // have no such exception and are tested from 0.
          if (i == 0) continue;
          ok = has(t.pictures.rows, i, [](const auto& q) { return !q.Ques.empty(); });
          file = t.picturesFile;
          what = "picture";
          break;
        case Content::Patterns:
          ok = has(t.patterns.rows, i, [](const auto& p) { return !p.First.empty(); });
          file = t.patternsFile;
          what = "pattern";
          break;
        case Content::None: break;
      }
      if (!ok)
        return file + ": index " + std::to_string(i) + ": missing; level " + std::to_string(level) +
               " draws " + what + "s " + std::to_string(d.min) + " to " + std::to_string(d.max - 1);
    }
  }
  return "";
}

std::string ContentCheck::checkLevels(const Tables& t) {
  // A surplus is refused as well as a shortage. The size doubles as the number of the first
  // missing level: with levels 0 to 2 loaded, the line names level 3.
  if (t.levels.levels.size() != size_t(LevelTable::kLastLevel) + 1)
    return t.levelsFile + ": level " + std::to_string(t.levels.levels.size()) + ": " +
           (t.levels.levels.size() <= size_t(LevelTable::kLastLevel) ? "missing" : "past the last level") +
           " (the table holds levels 0 to " + std::to_string(LevelTable::kLastLevel) + ")";
  return "";
}

// Every line has its words and every dialog a level plays is in the dialog table.
std::string ContentCheck::checkDialogs(const Tables& t) {
  // Names are gathered in level order, repeats and empty ones included; judging them is left to
  // TeacherDialogs::check.
  std::vector<std::string> played;
  for (const auto& level : t.levels.levels) played.push_back(level.dialog);
  return game::TeacherDialogs::check(t.dialogs, t.dialogsFile, t.strings, played);
}

std::string ContentCheck::checkPatterns(const Tables& t) {
  const auto& buttons = level::ClassroomActivities::rhythmButtons();
  const auto& moves = level::ClassroomActivities::rhythmMoves();
  for (size_t i = 0; i < t.patterns.rows.size(); ++i) {
    const auto& p = t.patterns.rows[i];
    if (p.First.empty()) continue;  // a gap no level draws (checked above)
    const std::string where = t.patternsFile + ": index " + std::to_string(i) + ": ";
    // Each field's name is paired with a pointer to its value, so one loop can test all three and
    // the message can say which was wrong.
    const std::pair<const char*, const std::string*> presses[] = {
        {"First", &p.First}, {"Second", &p.Second}, {"Third", &p.Third}};
    for (const auto& [field, name] : presses)
      if (!contains(buttons, *name))
        return where + "'" + field + "' names button '" + *name + "', which the rhythm panel lacks (" +
               joined(buttons) + ")";
    // Reached only when all three buttons are known, so a row with several faults reports its
    // button first.
    if (!contains(moves, p.AnimationName))
      return where + "'AnimationName' '" + p.AnimationName + "' is no move of the rhythm class (" +
             joined(moves) + ")";
  }
  return "";
}

}  // namespace scenes

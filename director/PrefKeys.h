#pragma once
// Every key of the preference store, spelt exactly as stored (the misspelt ones
// included: existing saves depend on them). Components name keys through these
// constants so a typo is a compile error instead of a value that is never found.

#include <string>

namespace game::prefkeys {

// Level and progress.
inline constexpr const char* kQuest = "Quest";
inline constexpr const char* kSport = "sport";
inline constexpr const char* kSchool = "school";
inline constexpr const char* kArcher = "archer";
inline constexpr const char* kSavedQuest = "SavedQuest";
inline constexpr const char* kTotalScore = "TotalScore";
inline constexpr const char* kFreeModeLock = "FreeModeLock";
inline constexpr const char* kFreeMode = "FreeMode";
inline constexpr const char* kScene = "Scene";

// Unlocks: "Class1" .. "Class12" and "car1" .. "car8".
inline constexpr int kClassCount = 12;
inline constexpr int kCarCount = 8;
inline std::string classKey(int n) { return "Class" + std::to_string(n); }
inline std::string carKey(int n) { return "car" + std::to_string(n); }

// The player's choice that a seen intro may be cut short with a tap (1, the default) or
// always plays whole (0).
inline constexpr const char* kSkipSeenIntros = "SkipSeenIntros";

// Tutorials and one-time flags.
inline constexpr const char* kPrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kLevelTutorial = "LevelTutorial";
inline constexpr const char* kQuestion = "question";
inline constexpr const char* kTutorialAccess = "tutorialAccess";
inline constexpr const char* kOnboard = "onboard";
inline constexpr const char* kLoadSecondPanel = "Loadsecondpanel";
inline constexpr const char* kMainMenuPref = "MainMenuPref";
inline constexpr const char* kLevelSelectPref = "LevelSelectPref";

// Quiz hint counters, one per subject.
inline constexpr const char* kGeneralKnowledge = "GeranelKnowledge";
inline constexpr const char* kGrammar = "Gramer";
inline constexpr const char* kMath = "Math";
inline constexpr const char* kPhysics = "Physics";
inline constexpr const char* kComputer = "computer";

// Rewarded videos.
inline constexpr const char* kWatchYes = "WatchYes";
inline constexpr const char* kWatchV = "watchv";
inline constexpr const char* kWatchTime = "watchtime";
inline constexpr const char* kFirstDate = "Firstdate";
inline constexpr const char* kX2Coins = "X2coins";
inline constexpr const char* kChangeScoreText = "changeScoreText";

// Our own: an intro played once to its end ("IntroSeen<intro number>" = 1) may be
// skipped with a tap from then on.
inline constexpr const char* kIntroSeenPrefix = "IntroSeen";

}  // namespace game::prefkeys

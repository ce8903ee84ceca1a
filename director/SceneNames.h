#pragma once
// Names of the scenes the game loads by name (the scene builders in scenes/ register
// them; every folder from the director up loads them).

namespace scenes {

inline constexpr const char* kLogo = "Logo";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kPlayerSelection = "InAppPurchase";
inline constexpr const char* kLevelSelection = "CrazyLevelScene";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kClassSelection = "Class Selection";
inline constexpr const char* kLevel = "GamePlay";
inline constexpr const char* kStory = "Story";
inline constexpr const char* kArtRoom = "ArtRoom";

}  // namespace scenes

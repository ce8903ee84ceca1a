#pragma once
// The game's store identity: its package id (store page and rate links), its full
// name, and the publisher's store search.

namespace game {

class ids {
 public:
  static constexpr const char* PACKAGE_NAME = "com.tovrelle.quillora";
  static constexpr const char* GAME_FULLNAME = "Quillora";
  static constexpr const char* MORE_APPS_URL = "market://search?q=pub: Tovrelle";
  // The maker's other game.
  static constexpr const char* PEMBRICK_URL = "market://details?id=com.tovrelle.pembrick";
};

}  // namespace game

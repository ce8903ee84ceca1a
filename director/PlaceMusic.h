#pragma once
// The level's music: the loop of the place the level is played in (classroom, music
// room, sports ground), put on the director's background-music source and started
// when the level starts. The front end plays the "menu" place's loop.
//
// The table is assets/data/music.json:
//   { "loops": { "<place>": "<clip>", ... }, "levels": [ "<place of level 0>", ... ] }
// with one place per level, each place named in "loops". A malformed table gives one
// error line naming the file and the entry.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class PlaceMusic : public eng::Component {
 public:
  struct Table {
    std::map<std::string, std::string> loops;  // place -> clip
    std::vector<std::string> levelPlaces;      // by level number
    std::string error;                         // empty when the table is good
    bool ok() const { return error.empty(); }
    // The clip of the level's place; "" for a level the table does not list.
    std::string loopOf(int level) const;
    std::string loopOfPlace(const std::string& place) const;
  };

  static constexpr const char* kFileName = "music.json";
  static constexpr const char* kMenuPlace = "menu";
  static Table parse(const std::string& text, const std::string& source);
  static Table load(const std::filesystem::path& file);

  Table table;
  eng::Ref<eng::AudioSource> music;

  // Reads the level from the stored "Quest", as the director does, and plays its loop.
  void start() override;
};

}  // namespace game

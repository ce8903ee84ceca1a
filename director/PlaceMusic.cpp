/*
 * Turns the music table into two lookups, level to place and place to clip, and joins them when
 * the component starts. `table` and `music` must be filled before start runs, because it does not
 * load them itself. With "gym" mapped to "a" and levels ["gym"], level 0 gives "a" and level 1
 * gives an empty name.
 */
#include "director/PlaceMusic.h"

#include <fstream>
#include <sstream>

#include "director/PrefKeys.h"
#include "director/TableFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace game {

std::string PlaceMusic::Table::loopOfPlace(const std::string& place) const {
  auto it = loops.find(place);
  return it == loops.end() ? std::string() : it->second;
}

std::string PlaceMusic::Table::loopOf(int level) const {
  if (level < 0 || level >= int(levelPlaces.size())) return {};
  return loopOfPlace(levelPlaces[size_t(level)]);
}

PlaceMusic::Table PlaceMusic::parse(const std::string& text, const std::string& source) {
  using nlohmann::json;
  Table t;
  // Builds a fresh Table, so loops or levels already read into t never leave parse beside an
  // error.
  auto fail = [&](const std::string& what) {
    Table bad;
    bad.error = source + ": " + what;
    return bad;
  };
  const std::optional<json> doc = TableFile::object(text, source, "", t.error);
  if (!doc) return t;
  auto loops = doc->find("loops");
  if (loops == doc->end() || !loops->is_object() || loops->empty())
    return fail("'loops' must be an object of place names and clips");
  // The loops are read before the levels because each level's place is checked against t.loops.
  for (auto it = loops->begin(); it != loops->end(); ++it) {
    if (!it.value().is_string() || it.value().get<std::string>().empty())
      return fail("loop of place '" + it.key() + "' must be a clip name");
    t.loops[it.key()] = it.value().get<std::string>();
  }
  auto levels = doc->find("levels");
  if (levels == doc->end() || !levels->is_array() || levels->empty())
    return fail("'levels' must be a list of places");
  for (size_t i = 0; i < levels->size(); ++i) {
    const json& place = (*levels)[i];
    if (!place.is_string() || !t.loops.count(place.get<std::string>()))
      return fail("level " + std::to_string(i) + ": not one of the places in 'loops'");
    t.levelPlaces.push_back(place.get<std::string>());
  }
  return t;
}

PlaceMusic::Table PlaceMusic::load(const std::filesystem::path& file) {
  return TableFile::load<Table>(file, parse);
}

void PlaceMusic::start() {
  eng::AudioSource* source = music.get();
  if (!source) return;
  const std::string clip = table.loopOf(prefs().getInt(prefkeys::kQuest));
  // No clip for the level means the source is left exactly as it was, neither changed nor stopped.
  if (clip.empty()) return;
  source->setClip(clip);
  source->setLoop(true);
  source->play();
}

}  // namespace game

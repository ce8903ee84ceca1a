/*
 * Reads shot tables from JSON and moves a camera along an eased straight line. parseTable turns
 * text into named lists of shots, and loadTable feeds it a file's contents. setShot records one
 * shot, onEnable rewinds the clock, and update advances it and hands the time to place. place
 * works out the pose afresh from the elapsed time, so no error builds up in the position.
 */
#include "cutscenes/CameraDrift.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/json/JsonText.h"

namespace game {

namespace {

bool readVec(const nlohmann::json& v, eng::Vec3& out) {
  if (!v.is_array() || v.size() != 3) return false;
  for (const auto& c : v)
    if (!c.is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

}  // namespace

CameraDrift::Table CameraDrift::parseTable(const std::string& text, const std::string& source) {
  Table t;
  // Answers with a fresh Table, so one bad entry discards the lists read before it and the caller
  // gets no partial table.
  auto fail = [&](const std::string& what) {
    Table bad;
    bad.error = source + ": " + what;
    return bad;
  };
  auto doc = eng::JsonText::parse(text);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it.value().is_array()) return fail("'" + it.key() + "' must be a list of shots");
    std::vector<Shot> shots;
    for (size_t i = 0; i < it.value().size(); ++i) {
      const auto& e = it.value()[i];
      const std::string where = it.key() + " shot " + std::to_string(i) + ": ";
      Shot s;
      if (!e.is_object() || !e.contains("to") || !readVec(e["to"], s.to))
        return fail(where + "'to' must be [x, y, z]");
      if (!e.contains("look") || !readVec(e["look"], s.look)) return fail(where + "'look' must be [x, y, z]");
      if (e.contains("seconds")) {
        if (!e["seconds"].is_number() || e["seconds"].get<double>() <= 0)
          return fail(where + "'seconds' must be a positive number");
        s.seconds = e["seconds"].get<double>();
      }
      shots.push_back(s);
    }
    t.lists[it.key()] = std::move(shots);
  }
  return t;
}

CameraDrift::Table CameraDrift::loadTable(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Table bad;
    bad.error = file.string() + ": cannot be read";
    return bad;
  }
  return parseTable(*text, file.string());
}

void CameraDrift::setShot(const Shot& shot) {
  // The start is wherever the camera is now, so call this before the drift has moved it; a call in
  // mid-glide would make that spot the new start.
  from = transform().localPosition();
  to = shot.to;
  lookAt = shot.look;
  seconds = shot.seconds;
  hasShot_ = true;
}

void CameraDrift::onEnable() {
  elapsed_ = 0;
  place(0);
}

void CameraDrift::update() {
  elapsed_ += time().deltaTime();
  place(elapsed_);
}

void CameraDrift::place(double t) {
  if (!hasShot_) return;  // switched on before its shot was set: stays where it is
  // The floor of 0.001 s avoids dividing by zero, and the clamp holds the camera at `to` once time
  // is up.
  const float u = float(std::clamp(t / std::max(seconds, 1e-3), 0.0, 1.0));
  // The slope is zero at both ends: u = 0.25 gives 0.0625 * 2.5 = 0.156, and u = 0.5 gives 0.5.
  const float eased = u * u * (3 - 2 * u);
  eng::Transform& tr = transform();
  tr.setLocalPosition(from + (to - from) * eased);
  eng::Transform* parent = tr.parent();
  tr.lookAt(parent ? parent->transformPoint(lookAt) : lookAt);
}

}  // namespace game

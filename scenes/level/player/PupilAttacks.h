#pragma once
// The pupil's fight kit in the level scene: the effect templates its attacks spawn
// (arrows, a crackling arrow, a fan of arrows, a star arrow, with star bursts where
// they land), the bow on every pupil with its four on-screen fire buttons, and the
// gate that lets an attack listen only while its buttons show (controls.json's
// "bow" group decides the levels). In the archery range the bow shoots from the
// first-person rig's attack point, so its arrows go where the crosshair looks and
// count on the boards like the range's own. Call after PupilRig's controls exist.

namespace scenes::level {

class LevelBuild;

class PupilAttacks {
 public:
  static constexpr const char* kArrow = "BowArrow";
  static constexpr const char* kZapArrow = "ZapArrow";
  static constexpr const char* kFanArrow = "FanArrow";
  static constexpr const char* kStarArrow = "StarArrow";
  static constexpr const char* kStarBurst = "StarBurst";
  static constexpr const char* kZapBurst = "ZapBurst";
  static constexpr const char* kZapSparkle = "ZapSparkle";
  // The name the range's boards count an arrow by.
  static constexpr const char* kScoringName = "Arrow";

  static void build(LevelBuild& b);

 private:
  static void registerEffects(LevelBuild& b);
  static void buildBowButtons(LevelBuild& b);
  static void equipBow(LevelBuild& b, int index);
};

}  // namespace scenes::level

#pragma once
// The pupil's fight kit in the level scene: the effect templates its attacks spawn
// (arrows, a crackling arrow, a fan of arrows, a star arrow, star bolts, a fireball
// that sets sparkles alight, slashes, a shine and a rainbow burst, with star bursts
// where they land), the bow and the attacks on every pupil with their on-screen fire
// buttons, and the gate that lets an attack listen only while its buttons show
// (controls.json's "bow" and "fight" groups decide the levels; the fight buttons sit
// in the weapon zones: 11 the star shots, 3 the axe, 2 the magic). In the archery range the bow shoots from
// the first-person rig's attack point, so its arrows go where the crosshair looks and count on the boards
// like the range's own. Call after PupilRig's controls exist.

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
  static constexpr const char* kStarBolt = "StarBolt";
  static constexpr const char* kBop = "Bop";
  static constexpr const char* kFireball = "Fireball";
  static constexpr const char* kSparkleFlame = "SparkleFlame";
  static constexpr const char* kSlash = "Slash";
  static constexpr const char* kGlitter = "Glitter";
  static constexpr const char* kPinkRing = "PinkRing";
  static constexpr const char* kRainbow = "RainbowBurst";
  // The name the range's boards count an arrow by.
  static constexpr const char* kScoringName = "Arrow";

  static void build(LevelBuild& b);

 private:
  static void registerEffects(LevelBuild& b);
  static void registerFightEffects(LevelBuild& b);
  static void buildButtons(LevelBuild& b);
  static void equipBow(LevelBuild& b, int index);
  static void equipFight(LevelBuild& b, int index);
};

}  // namespace scenes::level

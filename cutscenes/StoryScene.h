#pragma once
// The narrated story in a scene of its own: six short shots, each with its actors
// and camera placement, while the shot's line types itself into a speech bubble at
// the speaker (one letter every 0.02 s). After the last shot (the one at
// `lastingScene`) it waits 0.2 s and ends as skipStory does: "Scene" = "MainScene"
// and the loading screen. The skip button calls skipStory at any moment.
//
// Shot motions while a shot runs (children of the shot's `Actors` by index):
//   0: the story camera travels toward `lookPoint`, 0.1 units a frame
//   1: child 0 walks left, children 1 and 2 walk right, 0.6 units a second
//   3: `multiCam` takes over from the story camera; child 0 plays "punch", child 1
//      "blend_shoot_1"; `multiCam`'s child 2 faces child 2 and circles it, 60°/s
//   4: the story camera is back; child 0 walks right at 1 unit a second, "walk" on
// Walking goes through an actor's CharacterController when it has one.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class SpeechBubble;

class StoryScene : public eng::Component {
 public:
  static constexpr double kSecondsPerLetter = 0.02;
  static constexpr double kEndPause = 0.2;
  static constexpr const char* kFileName = "story.json";

  struct Scenes {
    int scene = 0;
    eng::Ref<eng::GameObject> Actors;
    eng::Ref<eng::GameObject> camPosition;
    eng::Ref<eng::GameObject> lookPoint;
    float time = 4;
    std::string line;     // the story text of the shot
    std::string speaker;  // speaker id of the names table; the bubble points at Actors' child 0
  };

  // The shots' lines, speakers and lengths are content (assets/data/story.json):
  //   { "shots": [ { "time": 4, "speaker": "StoryNarrator", "line": "..." }, ... ] }
  struct Script {
    std::vector<Scenes> shots;
    std::string error;
    bool ok() const { return error.empty(); }
  };
  static Script parseScript(const std::string& text, const std::string& source);
  static Script loadScript(const std::filesystem::path& file);

  eng::Ref<eng::GameObject> Camera;
  eng::Ref<eng::GameObject> panel;  // the story text panel (carries the bubble)
  eng::Ref<eng::Text> panelText;    // its child text
  eng::Ref<SpeechBubble> bubble;    // optional: the panel's bubble look and place
  eng::Ref<eng::GameObject> multiCam;
  int lastingScene = 5;
  std::vector<Scenes> SceneNum = std::vector<Scenes>(1);
  bool allow = false;
  int scene = 0;

  void start() override;
  void update() override;
  void skipStory();

  bool ended() const { return ended_; }

 private:
  eng::Sequence play();
  void startShot(int index);
  void endShot(int index);
  void typeLine();
  void moveShot(int index);
  static eng::GameObject* child(const eng::Ref<eng::GameObject>& parent, int index);
  void walk(eng::GameObject* actor, float xPerSecond);

  double shotStart_ = 0;
  size_t typed_ = 0;
  bool ended_ = false;
};

}  // namespace game

#pragma once
// Shows only the teacher who talks in the level's dialog. A room may be built with
// all its lessons' teachers (TeacherLevel<n>Animator); when the level changes, each
// teacher sharing a room has its model shown only if its number is the one of the
// dialog the level plays. A room's only teacher always stays. The teachers' objects stay active, so the
// dialogs still find their canvases and animators.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {
class QuestManager;
}

namespace scenes::level {

class TeacherCast : public eng::Component {
 public:
  struct Teacher {
    int number = 0;
    eng::Ref<eng::GameObject> model;
    bool shared = false;  // other teachers stand in the same room
  };
  eng::Ref<game::QuestManager> director;
  std::vector<Teacher> teachers;

  // Every "TeacherLevel<n>Animator" of the scene with its "Model" child.
  void collect(const eng::Scene& scene);
  // The teacher number the level's dialog uses, 0 when it plays none.
  static int teacherOf(int level);
  void lateUpdate() override;

 private:
  int level_ = -1;
};

}  // namespace scenes::level

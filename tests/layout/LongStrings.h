#pragma once
// What the layout walks check of a screen shown with every UI text in its long form
// (UiStrings' long mode): each shown text laid out with the game's own font must fit
// its box at a readable size, stay on screen and clear of other texts and controls
// (LayoutCheck::textProblems), and each shown text with letters must carry the long
// form's marks or come from a content table (quiz questions and answers, pictures,
// formulas, the story, the speakers' names, the quests' statements: content a translation carries in those
// tables), or it is a text the strings table lacks.

#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace layouttest {

std::vector<std::string> longStringProblems(const eng::Scene& scene);

}  // namespace layouttest

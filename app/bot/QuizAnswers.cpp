/*
 * Looks up the question on screen in a table of known ones and clicks one of its four answer
 * buttons. The constructors fix the table, the name of the question text and the button suffix, so
 * one act serves differently named panels. Each call reads the screen afresh and passes what it
 * saw to choose.
 */
#include "app/bot/QuizAnswers.h"

#include "activities/ActivityContent.h"
#include "director/AssetsRoot.h"

namespace app::bot {

namespace {

std::vector<QuizAnswers::Known> questions() {
  using game::ActivityContent;
  return QuizAnswers::knownFrom(
      ActivityContent::loadQuestions(game::AssetsRoot::dataFile(ActivityContent::kQuestionsFile)).rows);
}

const char* const kLetters[] = {"A", "B", "C", "D"};

}  // namespace

QuizAnswers::QuizAnswers(eng::Engine& engine) : QuizAnswers(engine, questions(), "QuestionText", "") {}

QuizAnswers::QuizAnswers(eng::Engine& engine, std::vector<Known> known, std::string questionText,
                         std::string buttonSuffix)
    : engine_(engine),
      known_(std::move(known)),
      questionText_(std::move(questionText)),
      suffix_(std::move(buttonSuffix)) {}

std::optional<int> QuizAnswers::choose(const std::vector<Known>& known, const std::string& question,
                                       const std::vector<std::string>& shown, Goal goal) {
  for (const Known& k : known) {
    // Question and options must match exactly and in order, so the same question with other
    // answers is a different entry. This also keeps the indexing below within the four options.
    if (k.question != question || k.options != shown) continue;
    for (int i = 0; i < 4; ++i) {
      const bool right = shown[size_t(i)] == k.answer;
      // With answer B, winning returns 1 and losing returns 0; with answer A, losing returns 1.
      if (right == (goal == Goal::Win)) return i;
    }
  }
  return std::nullopt;
}

bool QuizAnswers::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  (void)engine_;
  auto question = view.textOf(questionText_);
  if (!question || question->empty()) return false;
  std::vector<std::string> shown;
  for (const char* letter : kLetters) {
    const std::string button = std::string("SelectOption") + letter + suffix_;
    // One unpressable button means no answer is given yet.
    if (!view.buttonInteractable(button)) return false;
    shown.push_back(view.textOf(button).value_or(""));
  }
  auto pick = choose(known_, *question, shown, goal);
  if (!pick) return false;
  return hands.clickButton(std::string("SelectOption") + kLetters[*pick] + suffix_);
}

}  // namespace app::bot

/*
 * Answers one step of the formula quiz per call. The constructor loads the formula table into a
 * map from question text to its elements; act reads the question and the pressable bottle labels,
 * lets choose pick a label, and clicks the slot that carried it.
 */
#include "app/bot/FormulaAnswers.h"

#include <algorithm>

#include "activities/ChemistryLab.h"
#include "director/AssetsRoot.h"

namespace app::bot {

namespace {
constexpr int kSlots = 4;
std::string slotButton(int i) { return "Checkanswer" + std::to_string(i + 1); }
}  // namespace

FormulaAnswers::FormulaAnswers(eng::Engine& /*engine*/) {
  auto table = game::ChemistryLab::loadTable(game::AssetsRoot::dataFile(game::ChemistryLab::kFileName));
  // A question found in several rows keeps the elements of the last one.
  for (const auto& row : table.formulas) elements_[row.question] = {row.elements[0], row.elements[1]};
}

std::string FormulaAnswers::choose(const std::set<std::string>& elements,
                                   const std::vector<std::string>& shown, Goal goal) {
  auto isRight = [&](const std::string& n) { return elements.count(n) > 0; };
  // Losing with both elements on show (2 of 2) picks a right bottle; with just one left (1 of 2)
  // it picks a wrong one.
  const auto rightShown = std::count_if(shown.begin(), shown.end(), isRight);
  // To lose: the first pick right, the second wrong, so each question is half right.
  const bool wantRight = goal == Goal::Win || rightShown == long(elements.size());
  for (const std::string& n : shown)
    if (isRight(n) == wantRight) return n;
  return "";
}

bool FormulaAnswers::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  if (view.buttonInteractable("NewFormula")) return hands.clickButton("NewFormula");
  auto question = view.textOf("FormulaQuestion");
  if (!question) return false;
  auto known = elements_.find(*question);
  if (known == elements_.end()) return false;
  std::vector<std::string> shown;
  std::map<std::string, int> slotOf;
  for (int i = 0; i < kSlots; ++i) {
    // Bottles that can't be pressed are left out, so choose counts just the ones still open.
    if (!view.buttonInteractable(slotButton(i))) continue;
    if (auto label = view.textOf(slotButton(i))) {
      shown.push_back(*label);
      slotOf[*label] = i;
    }
  }
  const std::string pick = choose(known->second, shown, goal);
  if (pick.empty()) return false;
  return hands.clickButton(slotButton(slotOf[pick]));
}

}  // namespace app::bot

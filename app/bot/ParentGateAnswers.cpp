/*
 * Works the gate one button per call, with typed_ remembering between calls how far the number has
 * got.
 */
#include "app/bot/ParentGateAnswers.h"

#include "scenes/ParentGateView.h"
#include "services/ParentGate.h"

namespace app::bot {

bool ParentGateAnswers::act(const BotView& view, VirtualPlayer& hands, Goal /*goal*/) {
  const auto question = view.textOf(scenes::ParentGateView::kQuestion);
  if (!question) {
    // With no question up, forget the digits so that the next gate starts from its first one.
    typed_.clear();
    return view.buttonInteractable("CloseSettings") && hands.clickButton("CloseSettings");
  }
  const auto number = game::ParentGate::fromWords(*question);
  if (!number) return hands.clickButton("GateCancel");
  const std::string digits = std::to_string(*number);
  // For 407 the calls press Digit4, Digit0, Digit7 and then GateOK; a failed click leaves typed_
  // alone, so the same digit is tried again.
  if (typed_.size() < digits.size()) {
    const std::string next = std::string("Digit") + digits[typed_.size()];
    if (!hands.clickButton(next)) return false;
    typed_ += digits[typed_.size()];
    return true;
  }
  typed_.clear();
  return hands.clickButton("GateOK");
}

}  // namespace app::bot

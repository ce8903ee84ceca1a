/*
 * Sets up QuizAnswers with the picture table's rows, the panel's question text and a button
 * suffix, giving names such as "SelectOptionAAnimalGuessPanel"; the play itself is inherited.
 */
#include "app/bot/GuessAnswers.h"

#include "activities/ActivityContent.h"
#include "director/AssetsRoot.h"

namespace app::bot {

GuessAnswers::GuessAnswers(eng::Engine& engine)
    : QuizAnswers(engine,
                  knownFrom(game::ActivityContent::loadPictures(
                                game::AssetsRoot::dataFile(game::ActivityContent::kPicturesFile))
                                .rows),
                  "QuestionTextAnimalGuessPanel", "AnimalGuessPanel") {}

}  // namespace app::bot

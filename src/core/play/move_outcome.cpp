#include "core/play/move_outcome.h"

#include "core/speech/announcements.h"
#include "core/game/grid.h"

MoveOutcome playMove(GameContext& game, const Move& move)
{
    MoveOutcome outcome{apply(game, move), {}, {}, std::nullopt};
    const Events& happened = outcome.events;
    std::vector<FollowStep>& steps = outcome.steps;
    auto say = [&](FollowStep when, std::string sentence) {
        if (sentence.empty())
            return;
        outcome.sentence = std::move(sentence);
        steps.push_back(when);
    };

    // The first word: once the window has opened, the level, the word and the keys.
    if (std::holds_alternative<StartGame>(move)) {
        steps.push_back(FollowStep::Draw);
        say(FollowStep::SayWhenActive, startAnnouncement(game.session, game.book));
        return outcome;
    }
    // The name dialog's move, taken once the dialog has gone: the place is said once the
    // main window is active again.
    if (std::holds_alternative<EnterName>(move)) {
        steps.insert(steps.end(), {FollowStep::Save, FollowStep::Draw, FollowStep::KeysBack});
        if (happened.placeEntered)
            say(FollowStep::SayWhenActive, announcementOf(game.session, game.book, happened));
        return outcome;
    }

    if (happened.peekRefused)
        steps.push_back(FollowStep::Beep);
    if (happened.optionChosen)
        steps.push_back(FollowStep::Save);
    // A new game starts on the first square.
    if (happened.newGameStarted) {
        steps.push_back(FollowStep::DropHeldKeys);
        outcome.square = 0;
    }
    if (happened.freeLookUsed)
        outcome.square = kSquareCount / 2;
    if (happened.squareReached)
        outcome.square = happened.squareReached;
    if (outcome.square)
        steps.push_back(FollowStep::FocusSquare);

    if (happened.optionChosen) {
        steps.push_back(FollowStep::Draw);
        say(FollowStep::Say, announcementOf(game.session, game.book, happened));
    } else if (happened.placeEarned) {
        // The name dialog says how the game ended itself.
        steps.push_back(FollowStep::Draw);
        outcome.sentence = nameDialogLeadIn(game.session);
        steps.push_back(FollowStep::AskForName);
    } else {
        say(FollowStep::Say, announcementOf(game.session, game.book, happened));
        steps.push_back(FollowStep::Draw);
    }
    return outcome;
}

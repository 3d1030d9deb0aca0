/*
 * Joins ready-worded pieces into finished texts and returns them; nothing is displayed, written or
 * kept here, so that is left to the caller.
 */
#include "core/saving/save_messages.h"

namespace {

// What a failed save says first, whether the player is told of it or asked what to do.
std::string couldNotSave(const std::string& path, const std::string& reason)
{
    // The period is added here, so a reason comes without its own: "disk full" ends the sentence
    // as ": disk full."
    return "The scores and options could not be saved in " + path + ": " + reason + ".";
}

} // namespace

std::string saveFailureMessage(const std::string& path, const std::string& reason)
{
    return couldNotSave(path, reason) + "\n\nThey stay in the game until a save succeeds.";
}

std::string saveUnlockedMessage(const std::string& path, const std::string& because)
{
    return "The scores and options were saved in " + path + ", but the file could not be "
           "locked: " + because + ".\n\nShould another copy of the game save at the same "
           "moment, one of the two saves may be lost.";
}

std::string unsavedAtEndQuestion(const std::string& path, const std::string& reason,
                                 const std::string& lost)
{
    // The labels are plain char pointers, so each + needs the std::string built up on its left.
    return couldNotSave(path, reason) + "\n\nQuitting now loses " + lost
           + ".\n\n" + kTryAgain + " to save once more, or "
           + kQuitWithoutSaving + ".";
}

std::string lossReport(const std::string& path, const std::string& reason,
                       const std::string& lost)
{
    // The newline is included, so the caller adds none; a line break inside reason or lost would
    // split the report.
    return "lexipeek: the scores and options could not be saved in " + path + " (" + reason
           + "); lost: " + lost + "\n";
}

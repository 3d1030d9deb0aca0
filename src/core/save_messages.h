// What the player is told of a save that failed, or wrote without the file's lock, and what
// standard error says of changes lost at the end.  The path is the settings file's as shown;
// the system's reasons come mid-sentence, their first letter small.
#pragma once

#include <string>

// A failed save, told as it happens: the changes wait in the game.
std::string saveFailureMessage(const std::string& path, const std::string& reason);

// A save written without the file's lock.
std::string saveUnlockedMessage(const std::string& path, const std::string& because);

// Quitting would lose what no save could write: the question that offers Try Again and Quit
// Without Saving.
std::string unsavedAtEndQuestion(const std::string& path, const std::string& reason,
                                 const std::string& lost);

// The changes lost at the end, named on standard error: one line.
std::string lossReport(const std::string& path, const std::string& reason,
                       const std::string& lost);

// What the player is told of a save that failed, or wrote without the file's lock, and what
// standard error says of changes lost at the end.  The path is the settings file's as shown;
// the system's reasons come mid-sentence, their first letter small.
#pragma once

#include <string>

// A failed save, told as it happens: the changes wait in the game.
std::string saveFailureMessage(const std::string& path, const std::string& reason);

// A save written without the file's lock.
std::string saveUnlockedMessage(const std::string& path, const std::string& because);

// The question's buttons, which it names.
inline constexpr const char* kTryAgain = "Try Again";
inline constexpr const char* kQuitWithoutSaving = "Quit Without Saving";

// Quitting would lose what no save could write: the question that offers its two buttons.
std::string unsavedAtEndQuestion(const std::string& path, const std::string& reason,
                                 const std::string& lost);

// What a save that did not end in time lost, and why, as the line below names them.
inline constexpr const char* kSaveNotEnded = "the save did not end in time";
inline constexpr const char* kChangesSinceLastSave = "the changes since the last save";

// The changes lost at the end, named on standard error: one line.
std::string lossReport(const std::string& path, const std::string& reason,
                       const std::string& lost);

// The settings file LEXPK.INI: the options and the high-score table.
//
// Plain text, UTF-8, every line ended by CR LF: the header line, the options line
// (the play level and the word set, the second at column 15), then "name,score" for each place
// with a score above 0.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "scores/score_book.h"

// The file's bytes for a book.
std::string formatSettings(const ScoreBook& book);

// Reads fields from the file's bytes into book until the first failure; the field being read
// when it fails keeps its value.  Returns false when the file begins with another header:
// then nothing was read and nothing is to be shown.
bool readSettings(std::string_view bytes, ScoreBook& book);

// Writes the file in full, replacing the old one only once the new one is whole.  A file this
// user may not read or write, or one that loadSettings found but could not read, is left as
// it is: the change then holds for the run only.  A replaced file keeps its permissions.
// Returns whether it was written; the game reports nothing either way.
bool saveSettings(const ScoreBook& book, const std::filesystem::path& file);

// Reads the file into book if there is one with the right header, and returns whether there
// was.  A file that is there but cannot be read is remembered, and no save replaces it.
bool loadSettings(ScoreBook& book, const std::filesystem::path& file);

// $XDG_CONFIG_HOME/lexipeek/LEXPK.INI when XDG_CONFIG_HOME is an absolute path, else
// ~/.config/lexipeek/LEXPK.INI.  Empty when there is no home folder either.
std::filesystem::path settingsFilePath();

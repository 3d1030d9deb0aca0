// The settings file LEXPK.INI: the options and the high-score table.
//
// Plain text, UTF-8 without a byte-order mark, every line ended by CR LF: the header line, the options line
// (the play level and the word set, the second at column 15), then "name,score" for each place
// with a score above 0; a name that the reader would not give back as it is (one holding a
// comma or a line end, or beginning with a space or a double quote) in double quotes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/saving/atomic_file.h"
#include "core/game/score_book.h"

// The file's bytes for a book.
std::string formatSettings(const ScoreBook& book);

// Reads fields from the file's bytes into book until the first failure; the field being read
// when it fails keeps its value.  Returns false when the file begins with another header:
// then nothing was read and nothing is to be shown.  A UTF-8 byte-order mark before the
// header, as some editors put there, is passed over.
bool readSettings(std::string_view bytes, ScoreBook& book);

// The first line of the file's bytes, counted from 1, on which a field is not what belongs
// there (an option or a score that is no number or beyond 16 bits) while more follows it;
// nothing when there is none, or the file has another header.  Read by the rules, such a file
// gives the entries after that line wrong or not at all, and a save that wrote back what was
// read would lose them: a save leaves it as it is.  A file cut short in the middle of a line
// loses nothing by it, and an empty score field reads as 0 without disturbing what follows.
std::optional<int> lineNotUnderstood(std::string_view bytes);

// Writes the book as the whole file, replacing the old one only once the new one is whole (see
// rewriteFileAtomically for what is replaced and what is left alone).
WriteResult saveSettings(const ScoreBook& book, const std::filesystem::path& file);

// The settings file as one running copy of the game sees it.  Another copy may save into the
// same file at any time, so a save never writes this copy's memory over the file: under the
// file's lock it reads the file again and writes on top of it only what changed here since
// this copy last read or wrote it, the way desktop configuration libraries write only the
// keys that changed.
class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }

    // Start-up: reads the file into book if there is one with the right header, and returns
    // whether there was.  A file that is there but cannot be read in full is remembered, and
    // no save replaces it: it would put the start-up table in the place of scores the game
    // never saw, even should the file have become readable since.
    bool load(ScoreBook& book);

    // Saves the changes in book: the high-score entries that were not there when the file was
    // last read or written, each placed into the table on disk by the same rule as a new
    // entry (below every entry with the same or a higher score), and chosen, the option the
    // player has just chosen (and every option chosen since the last save that succeeded); the
    // other option keeps its value on disk.  Once written, book's table is the merged one, and
    // its options stay as this copy has them.  A change that could not be written stays
    // pending for the next save.  With nothing pending the file is left untouched, and so is
    // a file with a line the reader cannot take (lineNotUnderstood): the save fails.
    WriteResult save(ScoreBook& book, std::optional<Option> chosen = std::nullopt);

    // The player has chosen the option: the next save writes it.
    void chose(Option option);

    // Whether book holds changes that no save has written yet.
    bool hasUnsavedChanges(const ScoreBook& book) const;

    // Those changes in words, one for each: "the high score of ANN (500 points)", "the play
    // level Hard Play", "the word set All Words".
    std::vector<std::string> unsavedChanges(const ScoreBook& book) const;

private:
    std::filesystem::path file_;
    ScoreBook known_;  // the table as this copy last read or wrote it
    bool playLevelChosen_ = false;
    bool wordSetChosen_ = false;
    bool unread_ = false;  // there at start-up but not read in full: never replaced
};

// $XDG_CONFIG_HOME/lexipeek/LEXPK.INI when XDG_CONFIG_HOME is an absolute path, else
// ~/.config/lexipeek/LEXPK.INI.  Empty when there is no home folder either.
std::filesystem::path settingsFilePath();

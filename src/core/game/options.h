// The two options of the Options menu, the play level and the word set: one row of constants
// for each of their values, and the row that stands for a value the game does not know.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/game/word_list.h"

// Both are kept in the settings file as their numbers.  A hand-edited file may hold any other
// 16-bit number; it is kept, and written back as it was read.
enum class PlayLevel : std::int16_t { Easy = 1, Medium = 2, Hard = 3 };
enum class WordSet : std::int16_t { EasyWords = 1, AllWords = 2 };

// The option a player has just chosen.
enum class Option { PlayLevel, WordSet };

struct PlayLevelRules {
    PlayLevel level;
    std::string_view name;         // as shown and said; empty for a level the game does not know
    std::string_view menuCaption;  // the Options menu item, '&' before its access key
    std::string_view itemName;     // the menu item's object name
    int peeks;                     // the peeks allowed at each word
    int marksShown;                // the try marks shown, from the first
    int bonusPoints;               // added to the points of every right word
    bool diagonals;                // whether a word may lie on a diagonal
};

struct WordSetRules {
    WordSet set;
    std::string_view name;
    std::string_view menuCaption;
    std::string_view itemName;
    int words;                     // the words drawn from: the first this many of the list
    int bonusPoints;
};

// In the order of the menu.
inline constexpr std::array kPlayLevels = {
    //             level              name           menu caption    object name       peeks marks bonus diagonals
    PlayLevelRules{PlayLevel::Easy,   "Easy Play",   "&Easy Play",   "easyPlayItem",   10,   10,   0,    false},
    PlayLevelRules{PlayLevel::Medium, "Medium Play", "&Medium Play", "mediumPlayItem", 8,    8,    25,   true},
    PlayLevelRules{PlayLevel::Hard,   "Hard Play",   "&Hard Play",   "hardPlayItem",   7,    7,    50,   true},
};

inline constexpr std::array kWordSets = {
    //           set                 name          menu caption   object name      words           bonus
    WordSetRules{WordSet::EasyWords, "Easy Words", "Easy &Words", "easyWordsItem", kEasyWordCount, 0},
    WordSetRules{WordSet::AllWords,  "All Words",  "&All Words",  "allWordsItem",  kAllWordCount,  25},
};

// The row of a play level.  A level the game does not know has no name, allows no peek,
// shows every try mark, lets a word lie on a diagonal when it stands above Easy Play (as
// every level above Easy Play does), and its bonus goes on 25 points a step from Easy Play's
// (so it is negative below it).
PlayLevelRules rulesOf(PlayLevel level);

// The row of a word set.  A set the game does not know has no name, draws from every word,
// and its bonus goes on 25 points a step from Easy Words'.
WordSetRules rulesOf(WordSet set);

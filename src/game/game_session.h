// The main window's game variables.
#pragma once

#include <array>
#include <string>

// Indices 1 to 2000 hold the words; index 0 is unused so that the numbering is the game's own.
using WordTable = std::array<std::string, 2001>;

struct GameSession {
    std::array<std::string, 25> Cells;  // letters of the hidden word at their squares, "" elsewhere
    int TriesUsed = 0;                  // peeks spent on this word; index of the next Try box
    int TriesAllowed = 0;               // 10, 8 or 7 by play level
    std::string HiddenWord;
    int GridSize = 5;
    int LettersShown = 0;               // peeks that landed on a letter, repeats counted again
    int WordNumber = 1;                 // 1 to 5, 6 for the bonus word
    int WordsPerGame = 5;
    bool NextWordPending = false;       // a guess was judged; the next word is not laid out yet
    int WordsRight = 0;
    bool GameOver = false;
    WordTable WordList;
    int WordFillIndex = 1;              // next free index while the fills run
    int LayoutState = 0;                // 0 normal layout, 2 enlarged layout
};

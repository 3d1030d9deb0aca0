/*
 * Builds the How to Play text as one string, with NL for every line break so that the caller can
 * swap it for the line end its text box needs. The numbers are plain text, so a change to the
 * scoring or the word counts has to be repeated here by hand.
 */
#include "help/how_to_play_text.h"

std::string HowToPlayTextContent(const std::string& NL)
{
    const std::string quote = "\"";

    std::string text =
        "Lexipeek is a word game which combines luck, strategy, and a ready knowledge of "
        "vocabulary and spelling." + NL + NL;
    text += "The object of the game is to guess the hidden word and type it into the area below "
            "the grid.  You can peek at several of the squares, uncovering part or all of the "
            "word.  But use each try wisely, or you'll run out of chances before you've "
            "uncovered enough of the word to know what it is." + NL + NL;
    text += "All words are 5 letters long. On Easy Play, all words are either top to bottom or "
            "left to right.  On Medium and Hard Play, words may also go from upper-left to lower "
            "right or lower-left to upper right." + NL + NL;
    text += "All tries will use up a " + quote + "peek" + quote
            + ", even if the square has already been tried." + NL + NL;

    // The scoring table: one block of lines, the smaller numbers indented under the larger.
    text += "Scoring is a follows: " + NL;
    // These lines mirror the terms of WordScore, starting with its fixed 100.
    text += " 100 - getting the word" + NL;
    // WordScore counts peeks that hit a letter, so peeking twice at the same letter costs this
    // bonus twice.
    text += " 100 - each undisplayed letter" + NL;
    text += "   50 - each unused " + quote + "peek" + quote + " remaining" + NL;
    // The level term is 25 * (PlayLevel - 1), which gives 25 at level 2 and 50 at level 3.
    text += "   25 - Medium Play" + NL;
    text += "   50 - Hard Play" + NL;
    text += "   25 - All Words" + NL + NL;

    // Both counts repeat kAllWordCount and kEasyWordCount.
    text += "There are ";
    text += "2000 words, 400 of which are in the Easy category." + NL + NL;
    text += "Each game consists primarily of 5 words, but if you guess all 5 correctly, you get "
            "a 6th word as a bonus." + NL + NL;
    text += "Aside from using a mouse to click squares on the grid, and to point at the text "
            "area, you can also use arrow keys to position within the grid, and use the tab key "
            "to go from the grid to the text area to the " + quote + "free look" + quote
            + " button. ";
    // The last paragraph ends without NL, so the box shows no empty line after it.
    text += "The enter key will peek at a square on the grid, the same as a mouse click.  After "
            "each guess you can use the enter key to clear the grid for the next word, or just "
            "start looking.";
    return text;
}

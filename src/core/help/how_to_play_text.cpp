/*
 * Builds the rules of the game as one string out of adjacent literals, which the compiler joins,
 * so the end of a source line is not a line break in the text. A paragraph runs on until an
 * explicit \n, and wrapping it to a width is left to whoever shows or prints it.
 */
#include "core/help/how_to_play_text.h"

std::string howToPlayText()
{
    // A piece that continues a paragraph has to keep its trailing space, since joining adds none:
    // without it, "knowledge of " and "vocabulary" would read "knowledge ofvocabulary". A \n alone
    // in a piece makes the empty line between paragraphs, and the last piece has none, so the text
    // ends without a line break.
    return "Lexipeek is a word game which combines luck, strategy, and a ready knowledge of "
           "vocabulary and spelling.\n"
           "\n"
           "The object of the game is to guess the hidden word and type it into the area below "
           "the grid.  You can peek at several of the squares, uncovering part or all of the "
           "word.  But use each try wisely, or you'll run out of chances before you've "
           "uncovered enough of the word to know what it is.\n"
           "\n"
           "All words are 5 letters long. On Easy Play, all words are either top to bottom or "
           "left to right.  On Medium and Hard Play, words may also go from upper-left to lower "
           "right or lower-left to upper right.\n"
           "\n"
           "All tries will use up a \"peek\", even if the square has already been tried.\n"
           "\n"
           // The scoring table: one block of lines, the smaller numbers indented under the
           // larger.
           "Scoring is a follows: \n"
           " 100 - getting the word\n"
           " 100 - each undisplayed letter\n"
           "   50 - each unused \"peek\" remaining\n"
           "   25 - Medium Play\n"
           "   50 - Hard Play\n"
           "   25 - All Words\n"
           "\n"
           "There are 2000 words, 400 of which are in the Easy category.\n"
           "\n"
           "Each game consists primarily of 5 words, but if you guess all 5 correctly, you get "
           "a 6th word as a bonus.\n"
           "\n"
           "Aside from using a mouse to click squares on the grid, and to point at the text "
           "area, you can also use arrow keys to position within the grid, and use the tab key "
           "to go from the grid to the text area to the \"free look\" button. The enter key "
           "will peek at a square on the grid, the same as a mouse click.  After each guess you "
           "can use the enter key to clear the grid for the next word, or just start looking.";
}

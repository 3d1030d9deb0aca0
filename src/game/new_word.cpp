/*
 * Draws the hidden word at random from the session's word table.
 */
#include "game/new_word.h"

#include "game/word_list.h"

void NewWord(std::string& word, const GameSession& session, const ScoreBook& book,
             RandomSource& random)
{
    const int n = book.WordSet == 1 ? kEasyWordCount : kAllWordCount;
    random.reseedFromClock();
    // Adding 1 skips the unused index 0.
    const int index = wholePartOf(n, random.draw()) + 1;
    word = session.WordList[index];
}

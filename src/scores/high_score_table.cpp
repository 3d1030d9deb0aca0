#include "scores/high_score_table.h"

#include "platform/number_text.h"

namespace {

// The column shows a dozen characters of a name; a name of megabytes (an edited settings
// file, a huge paste) would only stall the window while it lays the line out unseen.
constexpr int kShownNameCharacters = 255;

std::string shownName(const std::string& name)
{
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && characters++ == kShownNameCharacters)
            return name.substr(0, i);
    return name;
}

} // namespace

void ShowHighScores(const ScoreBook& book, BoardView& view)
{
    view.HiPlayer.text.clear();
    view.HiScore.text.clear();
    for (std::size_t i = 0; i < book.HiScores.size(); ++i) {
        if (book.HiScores[i] == 0)
            continue;
        view.HiPlayer.text += shownName(book.HiNames[i]) + book.NL;
        view.HiScore.text += SignedNumberText(book.HiScores[i]) + book.NL;
    }
}

void PlaceHighScore(ScoreBook& book, std::int16_t score, const std::string& name)
{
    // The tenth place is never compared: the caller only places a total that beats it, so it
    // is overwritten either by the entry moving down from the ninth or by the new one.
    int i = 8;
    while (i >= 0 && book.HiScores[i] < score) {
        book.HiScores[i + 1] = book.HiScores[i];
        book.HiNames[i + 1] = book.HiNames[i];
        --i;
    }
    book.HiScores[i + 1] = score;
    book.HiNames[i + 1] = name;
}

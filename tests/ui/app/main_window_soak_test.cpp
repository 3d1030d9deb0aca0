// Hundreds of whole games played through the main window with mouse clicks and keys, as a
// player would: peeks, the free look, right, wrong and short guesses, bonus words, names for
// the high-score table and option changes.  The heap must not grow once the program has
// warmed up; the sanitized build also checks that nothing leaks at exit.
//
// LEXIPEEK_SOAK_GAMES sets the number of games (1,000 unless set).  The heap is measured as
// the bytes malloc holds for the program; malloc's per-thread cache of freed blocks counts
// as in use there and fills slowly over a long run, so CTest runs this with that cache off
// (GLIBC_TUNABLES=glibc.malloc.tcache_count=0).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "fixed_draws.h"
#include "ui/app/main_window.h"
#include "core/game/random_source.h"
#include "shown_main_window.h"

#if defined(__SANITIZE_ADDRESS__)
// From AddressSanitizer's allocator interface; g++ ships the library but not its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Resident memory in bytes.
std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Bytes the program holds on its heap right now.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Qt Test warns for every key and click that a widget leaves unaccepted, and the offscreen
// platform for every raise: thousands of lines that say nothing here.
QtMessageHandler passOn = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("not accepted by receiving widget")
        || message.startsWith("This plugin does not support"))
        return;
    passOn(type, context, message);
}

int gamesToPlay()
{
    const char* set = std::getenv("LEXIPEEK_SOAK_GAMES");
    return set != nullptr && std::atoi(set) > 0 ? std::atoi(set) : 1000;
}

// A player with a habit for each word, drawn from its own seed.
class Player {
public:
    Player(MainWindow& form, const ScoreBook& book, std::uint64_t seed)
        : form_(form), book_(book), choose_(seed)
    {
        QObject::connect(&form, &MainWindow::beeped, [this] { ++beeps; });
    }

    // Plays one game from its first word to the Play Again button, answering the name
    // dialog when the total earns a place.
    void playGame()
    {
        int words = 0;
        while (!form_.session().gameOver) {
            playWord();
            ++words;
            ASSERT_LE(words, 6) << "a game of more than six words";
        }
        ++games;
        if (words == 6)
            ++bonusGames;
        if (!form_.isEnabled())
            enterName();
        ASSERT_TRUE(form_.isEnabled()) << "the main window stayed disabled after the game";
        if (pick(4) == 0)
            changeOption();
        QTest::mouseClick(w().playAgainButton, Qt::LeftButton);
        settle();
        ASSERT_FALSE(form_.session().gameOver);
    }

    int games = 0, bonusGames = 0, names = 0, beeps = 0, freeLooks = 0, optionChanges = 0;

private:
    void playWord()
    {
        const GameSession& s = form_.session();
        const int wordBefore = wordNumber(s);
        switch (pick(6)) {
        case 0:  // straight in, no peek
            guess(s.answer);
            break;
        case 1:  // a few peeks, then the word
            for (int n = 1 + pick(4); n > 0; --n)
                peek(pick(25));
            if (!s.wordJudged && !s.gameOver)
                guess(s.answer);
            break;
        case 2:  // every letter uncovered: the fifth peek judges the word
            for (int square : lettersOfTheWord())
                if (!s.wordJudged && !s.gameOver)
                    peek(square);
            break;
        case 3: {  // all peeks spent, a beep, the free look, one more peek, a wrong word
            const std::vector<int> empty = emptySquares();
            for (int n = 0; n <= rulesOf(book_.playLevel).peeks; ++n)
                peek(empty[n % empty.size()]);
            QPushButton* freeLook = w().freeLookButton;
            if (freeLook->isVisible() && freeLook->isEnabled()) {
                QTest::mouseClick(freeLook, Qt::LeftButton);
                ++freeLooks;
                settle();
                peek(empty.front());
            }
            guess("QQQQQ");
            break;
        }
        case 4:  // too short first, then right
            guess(s.answer.substr(0, 3));
            guess(s.answer);
            break;
        default:  // wrong
            guess("ZZZZZ");
            break;
        }
        ASSERT_TRUE(s.wordJudged || s.gameOver) << "the word was not judged";
        if (s.gameOver)
            return;
        if (pick(5) == 0)
            changeOption();
        // On to the next word: a click on the grid, or Enter in the answer box.
        if (pick(2) == 0) {
            // Enter, on the judged word left in the box or on five new letters; after a wrong
            // word the box holds "* * * * *", and Enter there only shows the length hint.
            const bool fiveInTheBox =
                form_.widgets().answerBox->text().size() == 5 && pick(2) == 0;
            if (!fiveInTheBox)
                guess("ZZZ");
            guess(fiveInTheBox ? "" : "NEXTW");
        } else {
            QTest::mouseClick(square(pick(25)), Qt::LeftButton);
            settle();
        }
        ASSERT_EQ(wordNumber(s), wordBefore + 1);
    }

    void peek(int i)
    {
        QTest::mouseClick(square(i), Qt::LeftButton);
        settle();
    }

    void guess(const std::string& word)
    {
        QLineEdit* answer = form_.widgets().answerBox;
        answer->setFocus();
        if (!word.empty()) {
            answer->selectAll();
            QTest::keyClick(answer, Qt::Key_Backspace);
            QTest::keyClicks(answer, QString::fromStdString(word).toLower());
        }
        QTest::keyClick(answer, Qt::Key_Return);
        settle();
    }

    void enterName()
    {
        QWidget* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "highScoreDialog" && window->isVisible())
                dialog = window;
        ASSERT_NE(dialog, nullptr) << "the main window is disabled but no name dialog is shown";
        auto* name = dialog->findChild<QLineEdit*>("nameBox");
        // The box still holds the name entered last time: type over it.
        name->selectAll();
        QTest::keyClicks(name, QString("P %1").arg(games));
        QTest::keyClick(name, Qt::Key_Return);
        settle();
        ++names;
    }

    void changeOption()
    {
        const MenuItems& w = form_.menu();
        std::vector<QAction*> items(w.wordSetItems.begin(), w.wordSetItems.end());
        items.insert(items.end(), w.playLevelItems.begin(), w.playLevelItems.end());
        QAction* item = items[pick(static_cast<int>(items.size()))];
        ASSERT_TRUE(w.optionsMenu->menuAction()->isEnabled());
        item->trigger();
        settle();
        ++optionChanges;
    }

    std::vector<int> lettersOfTheWord() const
    {
        std::vector<int> squares;
        for (int i = 0; i < 25; ++i)
            if (form_.session().letters[i] != 0)
                squares.push_back(i);
        return squares;
    }
    std::vector<int> emptySquares() const
    {
        std::vector<int> squares;
        for (int i = 0; i < 25; ++i)
            if (form_.session().letters[i] == 0)
                squares.push_back(i);
        return squares;
    }

    QLineEdit* square(int i) const { return form_.widgets().squares[i]; }
    const BoardWidgets& w() const { return form_.widgets(); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choose_); }

    // Lets the window paint what changed, as the event loop would between two events.
    static void settle() { QApplication::processEvents(); }

    MainWindow& form_;
    const ScoreBook& book_;
    std::mt19937 choose_;
};

} // namespace

TEST(MainWindowSoak, GamesPlayedThroughTheWindowKeepTheHeapFlat)
{
    passOn = qInstallMessageHandler(quietHandler);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScoreBook book;
    SeededDraws draws(20240611);
    MainWindow form(book, draws, std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI");
    ASSERT_TRUE(startOrFail(form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Player player(form, book, 7);

    const int games = gamesToPlay();
    const int warmUp = std::min(100, games / 3);
    std::size_t heapAfterWarmUp = 0, residentAfterWarmUp = 0, highest = 0;
    for (int game = 1; game <= games; ++game) {
        player.playGame();
        if (testing::Test::HasFatalFailure())
            return;
        // Emptying the table now and then lets later games earn a place again.
        if (game % 25 == 0)
            for (HighScore& place : book.highScores)
                place.points = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t heap = heapInUse();
        if (game == warmUp) {
            heapAfterWarmUp = heap;
            residentAfterWarmUp = residentBytes();
        }
        if (game > warmUp)
            highest = std::max(highest, heap);
        if (game % 100 == 0)
            std::cout << "after " << game << " games: " << heap << " bytes on the heap\n";
    }
    const std::size_t heapAtEnd = heapInUse();
    std::cout << player.games << " games (" << player.bonusGames << " with a bonus word, "
              << player.names << " names entered, " << player.beeps << " beeps, "
              << player.freeLooks << " free looks, "
              << player.optionChanges << " option changes); heap after " << warmUp
              << " games: " << heapAfterWarmUp << " bytes, at the end: " << heapAtEnd
              << " bytes, highest: " << highest << " bytes; resident memory after the warm-up: "
              << residentAfterWarmUp / 1024 << " KiB, at the end: " << residentBytes() / 1024
              << " KiB\n";

    EXPECT_EQ(player.games, games);
    EXPECT_GT(player.bonusGames, 0);
    EXPECT_GT(player.names, 0);
    EXPECT_GT(player.beeps, 0);
    EXPECT_GT(player.freeLooks, 0);
    EXPECT_GT(player.optionChanges, 0);
    // Qt's caches of glyphs and layouts settle by a few KiB after the warm-up; a leak of one
    // small block a word would pass this bound within a hundred games.
    EXPECT_LT(heapAtEnd, heapAfterWarmUp + 16 * 1024)
        << "the heap grew by " << heapAtEnd - heapAfterWarmUp << " bytes after the warm-up";
    form.close();
    qInstallMessageHandler(passOn);
}

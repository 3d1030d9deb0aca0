// The cost of the events of a game: a peek, a judged guess and the move to the next word,
// measured through the rules alone and through the main window on Qt's offscreen platform.
// Through the window an event is timed from the click or key press until the window has
// painted what changed.
//
//   event_bench [GAMES]
//
// Prints one line an event: "LAYER EVENT COUNT MEDIAN_US WORST_US", in microseconds.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/form1.h"
#include "game/guess.h"
#include "game/word_list.h"
#include "platform/random_source.h"
#include "fixed_draws.h"

namespace {

using Clock = std::chrono::steady_clock;

class NoWindow : public GameEvents {
public:
    void Beep() override {}
    void NewHighScore() override {}
    void FocusSquare(int) override {}
};

// Samples by event name, in microseconds.
class Timings {
public:
    template <typename Action>
    void time(const std::string& event, Action&& action)
    {
        const auto start = Clock::now();
        action();
        samples_[event].push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    void print(const char* layer)
    {
        for (auto& [event, samples] : samples_) {
            std::sort(samples.begin(), samples.end());
            std::printf("%s %s %zu %.2f %.2f\n", layer, event.c_str(), samples.size(),
                        samples[samples.size() / 2], samples.back());
        }
    }
    void clear() { samples_.clear(); }

private:
    std::map<std::string, std::vector<double>> samples_;
};

// The habit of the player in both runs: up to four peeks on random squares (so that no word
// is found wholly by peeks and judged by a peek), then the word, right two times in three.
struct Player {
    std::mt19937 choose{11};
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choose); }
};

void playThroughTheRules(int games, Timings& timings)
{
    GameSession session;
    ScoreBook book;
    BoardView view = BoardView::AtDesign();
    SeededDraws draws(3);
    NoWindow events;
    GameContext game{session, book, view, draws, events};
    FillWordList(session);
    SetTriesAllowed(session, book.PlayLevel);
    Play(game);
    Player player;
    for (int played = 0; played < games; ++played) {
        while (!session.GameOver) {
            for (int n = player.pick(5); n > 0; --n)
                timings.time("peek", [&] { PeekCell(game, player.pick(25)); });
            if (!session.NextWordPending) {
                view.Answer.text = player.pick(3) == 0 ? "ZZZZZ" : session.HiddenWord;
                timings.time("judged_guess", [&] { JudgeGuess(game, 13); });
            }
            if (!session.GameOver) {
                view.Answer.text = "ABCDE";
                timings.time("next_word", [&] { JudgeGuess(game, 13); });
            }
        }
        PlayAgain(game);
    }
}

void playThroughTheWindow(int games, Timings& timings, int warmUpGames)
{
    QTemporaryDir dir;
    ScoreBook book;
    // A table of high totals, so that no game asks for a name.
    book.HiScores.fill(32000);
    SeededDraws draws(3);
    Form1 form(book, draws, std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI");
    form.Load();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "event_bench: the main window was not shown\n");
        std::exit(1);
    }
    auto* answer = form.findChild<QLineEdit*>("Answer");
    auto square = [&](int i) { return form.findChild<QWidget*>(QString("Text(%1)").arg(i)); };
    // The event, then the event loop until the window has painted.
    auto handled = [](const std::function<void()>& event) {
        return [event] {
            event();
            QApplication::processEvents();
        };
    };
    const GameSession& session = form.session();
    Player player;
    for (int played = 0; played < warmUpGames + games; ++played) {
        if (played == warmUpGames)
            timings.clear();
        while (!session.GameOver) {
            for (int n = player.pick(5); n > 0; --n) {
                QWidget* target = square(player.pick(25));
                timings.time("peek", handled([&] { QTest::mouseClick(target, Qt::LeftButton); }));
            }
            if (!session.NextWordPending) {
                answer->setFocus();
                QTest::keyClicks(answer, player.pick(3) == 0
                                             ? QString("zzzzz")
                                             : QString::fromStdString(session.HiddenWord));
                QApplication::processEvents();
                timings.time("judged_guess",
                             handled([&] { QTest::keyClick(answer, Qt::Key_Return); }));
            }
            if (!session.GameOver) {
                // Enter on five letters in the box lays out the next word.
                answer->selectAll();
                QTest::keyClicks(answer, "abcde");
                QApplication::processEvents();
                timings.time("next_word",
                             handled([&] { QTest::keyClick(answer, Qt::Key_Return); }));
            }
        }
        QTest::mouseClick(form.findChild<QWidget*>("Command1"), Qt::LeftButton);
        QApplication::processEvents();
    }
    form.close();
}

// Qt Test warns for every key it delivers that the widget leaves unaccepted.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("not accepted"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);

    Timings rules;
    playThroughTheRules(games, rules);
    rules.clear();  // the first run warmed the caches; this one counts
    playThroughTheRules(games, rules);
    rules.print("rules");

    Timings window;
    playThroughTheWindow(games, window, 5);
    window.print("window");
    return 0;
}

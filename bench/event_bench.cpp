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
#include <QPushButton>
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

#include "core/game/placement.h"
#include "core/view/game_view.h"
#include "core/game/guess.h"
#include "ui/app/main_window.h"
#include "ui/accessibility/program_accessibility.h"
#include "core/game/peeks.h"
#include "core/game/random_source.h"
#include "fixed_draws.h"

namespace {

using Clock = std::chrono::steady_clock;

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

// Each event through the rules, with the look of the board worked out afresh after it, as
// the window does before it draws.
void playThroughTheRules(int games, Timings& timings)
{
    GameSession session;
    ScoreBook book;
    SeededDraws draws(3);
    GameContext game{session, book, draws};
    GameView view;
    layOutWord(game);
    Player player;
    for (int played = 0; played < games; ++played) {
        while (!session.gameOver) {
            for (int n = player.pick(5); n > 0; --n)
                timings.time("peek", [&] {
                    peek(game, player.pick(25));
                    view = viewOf(session, book);
                });
            if (!session.wordJudged) {
                session.guess = player.pick(3) == 0 ? "ZZZZZ" : session.answer;
                timings.time("judged_guess", [&] {
                    submitAnswer(game);
                    view = viewOf(session, book);
                });
            }
            if (!session.gameOver) {
                session.guess = "ABCDE";
                timings.time("next_word", [&] {
                    submitAnswer(game);
                    view = viewOf(session, book);
                });
            }
        }
        playAgain(game);
    }
}

void playThroughTheWindow(int games, Timings& timings, int warmUpGames)
{
    QTemporaryDir dir;
    ScoreBook book;
    // A table of high totals, so that no game asks for a name.
    for (HighScore& place : book.highScores)
        place = {"Best", 32000};
    SeededDraws draws(3);
    MainWindow form(book, draws, std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI");
    form.start();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "event_bench: the main window was not shown\n");
        std::exit(1);
    }
    QLineEdit* answer = form.widgets().answerBox;
    auto square = [&](int i) { return form.widgets().squares[i]; };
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
        while (!session.gameOver) {
            for (int n = player.pick(5); n > 0; --n) {
                QWidget* target = square(player.pick(25));
                timings.time("peek", handled([&] { QTest::mouseClick(target, Qt::LeftButton); }));
            }
            if (!session.wordJudged) {
                answer->setFocus();
                QTest::keyClicks(answer, player.pick(3) == 0
                                             ? QString("zzzzz")
                                             : QString::fromStdString(session.answer));
                QApplication::processEvents();
                timings.time("judged_guess",
                             handled([&] { QTest::keyClick(answer, Qt::Key_Return); }));
            }
            if (!session.gameOver) {
                // Enter on five letters in the box lays out the next word.
                answer->selectAll();
                QTest::keyClicks(answer, "abcde");
                QApplication::processEvents();
                timings.time("next_word",
                             handled([&] { QTest::keyClick(answer, Qt::Key_Return); }));
            }
        }
        QTest::mouseClick(form.widgets().playAgainButton, Qt::LeftButton);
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
    useProgramAccessibility();  // as main() does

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

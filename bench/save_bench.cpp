// A save behind a slow disk, through the main window on Qt's offscreen platform: an option is
// chosen from the menu, and timed until the file on the disk holds it; then the save's last
// flush (of the folder) runs out before the next.  Also timed: the longest the window's event
// loop went meanwhile without running a timer due every 10 ms, that is how long the window
// would not have answered.  bench/run.sh runs it with the slow disk's library loaded, every
// flush taking 2 s more.
//
//   save_bench [SAVES]
//
// Prints one line: "save COUNT MEDIAN_SAVE_MS LONGEST_PAUSE_MS".
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/saving/atomic_file.h"
#include "core/saving/settings_file.h"
#include "fixed_draws.h"
#include "ui/app/main_window.h"
#include "ui/accessibility/program_accessibility.h"

namespace {

// The play level in the file on the disk; none while there is no file.
std::optional<PlayLevel> levelOnDisk(const std::filesystem::path& file)
{
    std::error_code error;
    const std::optional<std::string> bytes = readRegularFile(file, error);
    ScoreBook book;
    if (!bytes || !readSettings(*bytes, book))
        return std::nullopt;
    return book.playLevel;
}

} // namespace

int main(int argc, char** argv)
{
    const int saves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useProgramAccessibility();  // as main() does
    QTemporaryDir dir;
    ScoreBook book;
    FixedDraws draws;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI";
    MainWindow form(book, draws, file);
    form.start();

    QElapsedTimer sinceTick;
    qint64 longestPause = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestPause = std::max(longestPause, sinceTick.restart()); });

    std::vector<double> took;
    for (int i = 0; i < saves; ++i) {
        const PlayLevel level = i % 2 == 0 ? PlayLevel::Hard : PlayLevel::Easy;
        QElapsedTimer save;
        sinceTick.start();
        ticks.start(10);
        save.start();
        form.menu().itemOf(level)->trigger();
        while (levelOnDisk(file) != level)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        took.push_back(static_cast<double>(save.nsecsElapsed()) / 1e6);
        // The folder's flush after the new file took its name, before the next save.
        while (save.elapsed() < took.back() + 2500)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        ticks.stop();
    }
    std::sort(took.begin(), took.end());
    std::printf("save %d %.1f %lld\n", saves, took[took.size() / 2],
                static_cast<long long>(longestPause));
    form.close();
    return 0;
}

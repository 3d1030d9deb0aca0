// Starts on the settings file named on the command line, enters a high score and saves, as
// the game does.
//
//   save_once FILE [NAME TOTAL [--wait]]
//
// NAME and TOTAL default to ANN and 500.  With --wait the copy starts, then waits until its
// standard input reaches its end before it enters the score, so that several copies started
// on one pipe press Enter at the same moment.  Exits with 0 when the save was written, 1 when
// it failed (the reason on standard error), 3 when it was declined, 4 when it was written
// without a lock (why, on standard error).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game/name_entry.h"
#include "core/saving/settings_file.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4 && argc != 5)
        return 2;
    const char* name = argc > 2 ? argv[2] : "ANN";
    const auto total = static_cast<std::int16_t>(argc > 3 ? std::atoi(argv[3]) : 500);
    SettingsFile settings(argv[1]);
    ScoreBook book;
    settings.load(book);
    if (argc == 5 && std::strcmp(argv[4], "--wait") == 0) {
        char byte;
        while (::read(0, &byte, 1) > 0) {
        }
    }
    if (!enterHighScore(book, total, name))
        return 1;
    const WriteResult saved = settings.save(book);
    switch (saved.outcome) {
    case WriteResult::Outcome::Written:
        if (saved.unlockedBecause.empty())
            return 0;
        std::fprintf(stderr, "save_once %s: saved without a lock: %s\n", name,
                     saved.unlockedBecause.c_str());
        return 4;
    case WriteResult::Outcome::Declined: return 3;
    case WriteResult::Outcome::Failed: break;
    }
    std::fprintf(stderr, "save_once %s: %s\n", name, saved.reason.c_str());
    return 1;
}

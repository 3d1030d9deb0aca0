// Starts on the settings file named on the command line, enters a high score and saves, as
// the game does; exits with 0 when the save was written.
#include "core/name_entry.h"
#include "core/settings_file.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    SettingsFile settings(argv[1]);
    ScoreBook book;
    settings.load(book);
    if (!enterHighScore(book, 500, "ANN"))
        return 1;
    return settings.save(book).written() ? 0 : 1;
}

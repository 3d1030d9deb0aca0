// What starting the game loads: its window is up and the first word laid without Qt's print
// support, without any image-format plugin and without compiling a regular expression, and
// with no font in Qt's hands but those of the faces the program draws with, whatever else
// the machine has.  Each of them costs start-up time and resident memory that showing the
// board does not need.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fixed_draws.h"
#include "ui/app/main_window.h"
#include "ui/look/program_fonts.h"
#include "ui/look/program_style.h"
#include "ui/look/widget_look.h"
#include "shown_main_window.h"

namespace {

int compiledExpressions = 0;

} // namespace

// Qt's regular expressions are compiled by libpcre2-16, which Qt's core library always links:
// this program's own definition stands in front of the library's, counts, and hands on.
extern "C" void* pcre2_compile_16(const void* pattern, std::size_t length, std::uint32_t options,
                                  int* error, std::size_t* errorOffset, void* context)
{
    using Compile = void* (*)(const void*, std::size_t, std::uint32_t, int*, std::size_t*, void*);
    static const auto compile = reinterpret_cast<Compile>(::dlsym(RTLD_NEXT, "pcre2_compile_16"));
    ++compiledExpressions;
    return compile(pattern, length, options, error, errorOffset, context);
}

namespace {

// The files mapped into this process, one a line, from /proc/self/maps.
std::string mappedFiles()
{
    std::ifstream maps("/proc/self/maps");
    std::string files, line;
    while (std::getline(maps, line))
        if (const auto path = line.find('/'); path != std::string::npos)
            files += line.substr(path) + "\n";
    return files;
}

TEST(StartUpFootprint, TheGameStartsWithoutPrintSupportImagePluginsOrRegularExpressions)
{
    // As main() starts the game.
    chooseProgramFonts(programFaces()).join();
    findFontsForShownText();
    useProgramLook();
    QTemporaryDir dir;
    ScoreBook book;
    FixedDraws random;
    random.push({0.0, 0.0, 0.0});
    MainWindow window(book, random, std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI");
    ASSERT_TRUE(startOrFail(window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    const std::string files = mappedFiles();
    ASSERT_NE(files.find("libQt6Widgets"), std::string::npos) << files;
    EXPECT_EQ(files.find("libQt6PrintSupport"), std::string::npos) << files;
    EXPECT_EQ(files.find("libcups"), std::string::npos) << files;
    EXPECT_EQ(files.find("/imageformats/"), std::string::npos) << files;
    EXPECT_EQ(compiledExpressions, 0);

    // Every family Qt lists is one the program names (or one of its faces' other names, such
    // as "DejaVu Sans Condensed"), or one of Qt's generic names.
    QStringList named{"Serif", "Sans Serif", "Monospace"};
    for (const QStringList& face : programFaces())
        named += face;
    for (QString family : QFontDatabase::families()) {
        if (const qsizetype foundry = family.indexOf(QLatin1String(" [")); foundry > 0)
            family.truncate(foundry);
        EXPECT_TRUE(std::any_of(named.cbegin(), named.cend(),
                                [&](const QString& name) { return family.startsWith(name); }))
            << family.toStdString() << " is in Qt's font database";
    }

    // The counting itself works: a wildcard file filter compiles one.
    QDir(dir.path()).entryList({"*.INI"});
    EXPECT_GT(compiledExpressions, 0) << "the count missed a regular expression";
    window.close();
}

} // namespace

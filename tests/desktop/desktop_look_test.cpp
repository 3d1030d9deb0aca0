// The game on a desktop of the player's own colours and font, as qt6ct (its darker scheme and
// a 14-point font), GNOME's dark preference (through Qt's gtk3 theme) or the Adwaita-dark
// style make it: on the private
// display with openbox, every text on a face the game colours itself is read back from a
// screenshot, pixel by pixel, and the board and the About panel are measured there.
//
// One desktop a run (a platform theme is chosen once in a process): --look=NAME, with NAME
// one of the rows of kLooks.  The look's configuration is written into a folder of the run's
// own, which XDG_CONFIG_HOME names for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "fixed_draws.h"
#include "core/view/game_view.h"
#include "ui/help/about_panel.h"
#include "ui/help/help_window.h"
#include "ui/scores/high_score_dialog.h"
#include "ui/app/main_window.h"
#include "ui/saving/save_watch.h"
#include "ui/window/deliberate_input.h"
#include "ui/accessibility/program_accessibility.h"
#include "ui/look/program_style.h"
#include "ui/look/widget_look.h"
#include "real_display.h"
#include "start_up_failure.h"

namespace {

// ---------------------------------------------------------------- the desktops

struct Look {
    const char* name;
    const char* platformTheme;  // QT_QPA_PLATFORMTHEME, or none
    const char* style;          // QT_STYLE_OVERRIDE, or none
    const char* file;           // a file under XDG_CONFIG_HOME, and its text
    const char* text;
    bool dark;                  // the desktop's own window colour is dark
    double fontSize;            // the desktop's font, 0 for none
};

// The font of qt6ct's configuration, 14 points.
#define LARGE_FONT "\"DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\""

const Look kLooks[] = {
    {"plain", nullptr, nullptr, nullptr, nullptr, false, 0},
    {"qt6ct-darker", "qt6ct", nullptr, "qt6ct/qt6ct.conf",
     "[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n"
     "[Fonts]\ngeneral=" LARGE_FONT "\nfixed=" LARGE_FONT "\n",
     true, 14},
    {"gtk3-prefer-dark", "gtk3", nullptr, "gtk-3.0/settings.ini",
     "[Settings]\ngtk-application-prefer-dark-theme=1\n", true, 0},
    {"adwaita-dark", nullptr, "Adwaita-Dark", nullptr, nullptr, true, 0},
};

const Look* look = nullptr;

// ---------------------------------------------------------------- reading the screen

// The relative luminance of a colour on the screen, and the contrast of two (1 to 21).
double luminance(QRgb pixel)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
           + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb rgbOf(Rgb colour)
{
    return qRgb(colour.red, colour.green, colour.blue);
}

QString named(QRgb pixel)
{
    return QString("(%1,%2,%3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// The whole screen as the X server holds it.
QImage screenshot()
{
    QTest::qWait(300);  // every window has drawn what it was just given
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// A text read off the screen: its face is the commonest colour of the area, its ink the
// colour there that stands out from the face the most.
struct Read {
    QRgb face = 0, ink = 0;
    double contrast = 1;
};

Read readText(const QImage& shot, const QWidget* control, int inset)
{
    const QRect area =
        QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).adjusted(inset, inset, -inset, -inset);
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) & RGB_MASK];
    Read read;
    read.face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                    return a.second < b.second;
                })->first;
    for (const auto& [colour, count] : counts)
        if (contrast(colour, read.face) > read.contrast) {
            read.contrast = contrast(colour, read.face);
            read.ink = colour;
        }
    return read;
}

// A text that should show in the game's own colours on its face, and read at 4.5:1 or more;
// where the game's own pair of colours reads less, no less than that pair.
struct Text {
    const char* name;
    const QWidget* control;
    Rgb ink, face;
    int inset = 1;  // pixels of the control's edge left out: borders, focus frames
};

std::map<std::string, Read> readings;  // what the run read, for its closing table

void expectReadable(const QImage& shot, const Text& text)
{
    ASSERT_NE(text.control, nullptr) << text.name;
    ASSERT_TRUE(text.control->isVisible()) << text.name;
    const Read read = readText(shot, text.control, text.inset);
    readings[text.name] = read;
    const QRgb face = rgbOf(text.face), ink = rgbOf(text.ink);
    EXPECT_EQ(named(read.face), named(face)) << text.name << ": the face";
    // Smoothed glyphs reach their full colour only in their thickest strokes.
    const int off = std::max({std::abs(qRed(read.ink) - qRed(ink)),
                              std::abs(qGreen(read.ink) - qGreen(ink)),
                              std::abs(qBlue(read.ink) - qBlue(ink))});
    EXPECT_LE(off, 48) << text.name << ": ink " << named(read.ink).toStdString() << " for "
                       << named(ink).toStdString();
    const double wanted = std::min(4.5, contrast(ink, face));
    EXPECT_GE(read.contrast, wanted - 0.1)
        << text.name << ": " << named(read.ink).toStdString() << " on "
        << named(read.face).toStdString();
}

// How many pixels down from a point the colour stays the same, and across.
int runDown(const QImage& shot, QPoint from)
{
    const QRgb colour = shot.pixel(from);
    int y = from.y();
    while (y + 1 < shot.height() && shot.pixel(from.x(), y + 1) == colour)
        ++y;
    return y - from.y() + 1;
}

int runAcross(const QImage& shot, QPoint from)
{
    const QRgb colour = shot.pixel(from);
    int x = from.x();
    while (x + 1 < shot.width() && shot.pixel(x + 1, from.y()) == colour)
        ++x;
    return x - from.x() + 1;
}

// ---------------------------------------------------------------- the game

HighScoreDialog* shownNameDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<HighScoreDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

template <typename Window> Window* shownWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<Window*>(window); shown && shown->isVisible())
            return shown;
    return nullptr;
}

// The main window with ten high scores on file; every word is APPLE in the first row.
class DesktopLook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.isValid());
        QFile file(settings.filePath("LEXPK.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"Lexipeek Initialization Data\"\r\n 1             1 \r\n");
        for (int place = 1; place <= 10; ++place)
            file.write(QString("Player%1, %2 \r\n").arg(place).arg(1000 - 10 * place).toUtf8());
        file.close();
        window = std::make_unique<MainWindow>(
            book, random, std::filesystem::path(settings.path().toStdString()) / "LEXPK.INI");
        const QString failure = startUpFailure(*window);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        ASSERT_TRUE(realdisplay::waitForActive(window.get()));
    }
    void TearDown() override
    {
        if (window)
            window->close();
    }

    const BoardWidgets& w() const { return window->widgets(); }
    void guess(const char* word)
    {
        w().answerBox->setFocus();
        QTest::keyClicks(w().answerBox, word);
        QTest::keyClick(w().answerBox, Qt::Key_Return);
    }

    QTemporaryDir settings;
    ScoreBook book;
    FixedDraws random;
    std::unique_ptr<MainWindow> window;
};

// The area below the menu bar keeps the board's size, whatever the desktop's font makes of the
// menu bar, and so does the About panel, whose texts keep the program's own fonts and fit.
// This is the run's first test, so that qt6ct's font comes once the window is built, as it
// does in the game; a desktop with no font of its own changes to 14 points meanwhile.
TEST_F(DesktopLook, TheBoardAndTheAboutPanelKeepTheirSizes)
{
    const QFont before = QApplication::font();
    if (look->fontSize == 0)
        QApplication::setFont(QFont("DejaVu Sans", 14));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->menuBar()->font().pointSizeF() == 14; }))
        << "the desktop's font is in force, on the menu bar among others";
    const QImage shot = screenshot();
    // The window's inside on the X server, and the navy board read from the screen below the
    // menu bar.
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    const int menuBottom = window->menuBar()->geometry().bottom();
    const QPoint boardCorner = inside.topLeft() + QPoint(0, menuBottom + 1);
    EXPECT_EQ(named(shot.pixel(boardCorner)), named(rgbOf(colours::Navy)));
    EXPECT_NE(named(shot.pixel(boardCorner - QPoint(0, 1))), named(rgbOf(colours::Navy)));
    EXPECT_EQ(runDown(shot, boardCorner + QPoint(2, 0)), 294) << "the board's height";
    EXPECT_EQ(runAcross(shot, boardCorner + QPoint(0, 293)), 316) << "the board's width";
    EXPECT_EQ(inside.size(), QSize(316, 294 + menuBottom + 1));

    window->menu().aboutItem->trigger();
    auto* about = shownWindow<AboutPanel>();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(realdisplay::waitForActive(about));
    const QImage aboutShot = screenshot();
    const QPoint aboutCorner = about->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(about->size(), QSize(274, 265));
    EXPECT_EQ(named(aboutShot.pixel(aboutCorner)), named(qRgb(255, 255, 128)));
    EXPECT_EQ(runDown(aboutShot, aboutCorner + QPoint(1, 0)), 265) << "the About panel's height";
    EXPECT_EQ(runAcross(aboutShot, aboutCorner + QPoint(0, 264)), 274) << "the About panel's width";
    // The program's fonts, and every text inside its control.
    EXPECT_EQ(about->detailsLabel()->font().pointSizeF(), dialogFont().pointSizeF());
    EXPECT_EQ(about->continueButton()->font().pointSizeF(), dialogFont().pointSizeF());
    for (const QLabel* label : {about->titleLabel(), about->detailsLabel()}) {
        const QRect needed = label->fontMetrics().boundingRect(
            label->rect(), static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
        EXPECT_TRUE(label->rect().contains(needed)) << label->objectName().toStdString();
    }
    EXPECT_LE(about->continueButton()->fontMetrics().horizontalAdvance("Continue") + 8,
              about->continueButton()->width());
    about->close();
    QApplication::setFont(before);
}

// Every text of the board, the name dialog and the help and About windows, through a whole
// game: the letters on their squares and the answer on each of its faces, the hint line and
// the bonus sign, the free look, the game's and the high scores, Play Again and Exit.
TEST_F(DesktopLook, EveryTextOnTheGamesOwnFacesReads)
{
    using namespace colours;
    constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};
    constexpr Rgb kNameLabelFace{255, 224, 192}, kNameBoxFace{255, 255, 192};
    constexpr Rgb kAboutFace{255, 255, 128};

    QTest::mouseClick(w().squares[0], Qt::LeftButton);  // "A"
    ASSERT_EQ(w().squares[0]->text(), "A");
    guess("APP");  // too short: the hint line says how long words are, the box keeps it
    ASSERT_FALSE(w().hintLine->text().isEmpty());
    w().squares[12]->setFocus();
    QImage shot = screenshot();
    expectReadable(shot, {"a letter", w().squares[0], SquareText, SquareFace, 4});
    expectReadable(shot, {"the answer typed", w().answerBox, SquareText, AnswerNewWord, 4});
    expectReadable(shot, {"the hint line", w().hintLine, Red, Navy, 0});

    guess("LE");
    ASSERT_EQ(window->session().judged.size(), 1u);
    ASSERT_TRUE(window->session().judged.back().right);
    w().squares[12]->setFocus();
    shot = screenshot();
    expectReadable(shot, {"the answer judged right", w().answerBox, SquareText, AnswerRight, 4});
    expectReadable(shot, {"the game's words", w().gameWords, ScoreText, Navy});
    expectReadable(shot, {"the game's points", w().gamePoints, ScoreText, Navy});

    for (int word = 2; word <= 5; ++word) {
        QTest::mouseClick(w().squares[24], Qt::LeftButton);  // the next word, and a peek
        guess("APPLE");
    }
    ASSERT_TRUE(w().bonusSign->isVisible());
    w().squares[12]->setFocus();
    shot = screenshot();
    expectReadable(shot, {"the bonus sign", w().bonusSign, Red, Navy, 0});
    expectReadable(shot, {"the bonus hint", w().hintLine, Red, Navy, 0});

    // The bonus word: every peek spent offers the free look.
    QTest::mouseClick(w().squares[24], Qt::LeftButton);
    for (int square = 5; w().freeLookButton->isVisible() && !w().freeLookButton->isEnabled()
                         && square < 20;
         ++square)
        QTest::mouseClick(w().squares[square], Qt::LeftButton);
    ASSERT_TRUE(w().freeLookButton->isEnabled());
    shot = screenshot();
    expectReadable(shot, {"free look", w().freeLookButton, kWhite, Blue, 3});

    guess("WRONG");  // the end of the game, with a place among the high scores
    ASSERT_TRUE(window->session().gameOver);
    HighScoreDialog* dialog = shownNameDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(realdisplay::waitForActive(dialog));
    dialog->nameBox()->setText("Ann");
    shot = screenshot();
    expectReadable(shot, {"the name dialog's message", dialog->message(), kBlack, kNameLabelFace});
    expectReadable(shot, {"the name typed", dialog->nameBox(), kBlack, kNameBoxFace, 4});
    QTest::keyClick(dialog->nameBox(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isEnabled() && window->saves().idle(); }));
    ASSERT_TRUE(w().highScoreNames->text().startsWith("Ann"));
    w().answerBox->setFocus();  // away from the buttons, whose focus frame is the style's
    shot = screenshot();
    expectReadable(shot, {"the high scores' names", w().highScoreNames, ScoreText, Navy});
    expectReadable(shot, {"the high scores", w().highScorePoints, ScoreText, Navy});
    expectReadable(shot, {"Play Again", w().playAgainButton, kBlack, Silver, 3});
    expectReadable(shot, {"Exit", w().exitButton, kBlack, Silver, 3});

    window->menu().aboutItem->trigger();
    auto* about = shownWindow<AboutPanel>();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(realdisplay::waitForActive(about));
    shot = screenshot();
    expectReadable(shot, {"the About panel's title", about->titleLabel(), kBlack, kAboutFace, 0});
    expectReadable(shot, {"the About panel's details", about->detailsLabel(), kBlack, kAboutFace, 0});
    about->close();

    window->menu().howToPlayItem->trigger();
    auto* help = shownWindow<HelpWindow>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(realdisplay::waitForActive(help));
    auto* helpText = help->findChild<QPlainTextEdit*>("textBox");
    shot = screenshot();
    expectReadable(shot, {"How to Play", helpText->viewport(), kBlack, kWhite, 0});
    help->close();
}

// Maximized, the enlarged high-score column shows its ten lines, one below the other.
TEST_F(DesktopLook, TheEnlargedLayoutShowsTenHighScores)
{
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->layoutInForce() == WindowState::Maximized; }));
    const QImage shot = screenshot();
    const QLabel* points = w().highScorePoints;
    const QRect area(points->mapToGlobal(QPoint(0, 0)), points->size());
    const QRgb navy = rgbOf(colours::Navy);
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = contrast(shot.pixel(x, y), navy) > 2;
        lines += ink && !inLine;
        inLine = ink;
    }
    EXPECT_EQ(lines, 10);
    // The last line's lowest ink lies inside the column, clear of its lower edge.
    bool lastRowClear = true;
    for (int x = area.left(); x <= area.right(); ++x)
        lastRowClear = lastRowClear && contrast(shot.pixel(x, area.bottom()), navy) < 2;
    EXPECT_TRUE(lastRowClear);

    // The desktop's font changes while the window is maximized: restored, the window takes the
    // size of the board below the new menu bar.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont("DejaVu Sans", 20));
    QTest::qWait(100);
    window->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window->layoutInForce() == WindowState::Normal
               && window->size() == QSize(316, 294 + window->menuBar()->height());
    })) << "restored to " << window->width() << "x" << window->height() << " with a menu bar "
        << window->menuBar()->height() << " high";
    EXPECT_EQ(window->centralWidget()->size(), QSize(316, 294));
    QApplication::setFont(before);
}

// The table of what the run read, for the record.
class ReadingsTable : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        for (const auto& [name, read] : readings)
            std::printf("%-28s %-14s on %-14s %5.2f:1\n", name.c_str(),
                        qPrintable(named(read.ink)), qPrintable(named(read.face)), read.contrast);
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i)
        for (const Look& candidate : kLooks)
            if (std::strcmp(argv[i], ("--look=" + std::string(candidate.name)).c_str()) == 0)
                look = &candidate;
    if (look == nullptr) {
        std::fputs("usage: desktop_look_test --look=NAME (plain, qt6ct-darker, gtk3-prefer-dark, "
                   "adwaita-dark)\n", stderr);
        return 2;
    }

    const QString displayFile = qEnvironmentVariable("LEXIPEEK_DISPLAY_FILE");
    if (!displayFile.isEmpty()) {
        QFile file(displayFile);
        const QByteArray name = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : "";
        if (name.isEmpty()) {
            std::fprintf(stderr, "no display name in %s\n", qPrintable(displayFile));
            return 1;
        }
        qputenv("DISPLAY", name);
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("GSETTINGS_BACKEND", "memory");  // the GTK theme reads settings.ini alone
    // GTK's own accessibility bridge, which the gtk3 theme would start, keeps two strings to
    // the end of the process, which the sanitized run would report; the game's accessibility
    // is Qt's, and is tested elsewhere.
    qputenv("NO_AT_BRIDGE", "1");
    qunsetenv("QT_STYLE_OVERRIDE");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (look->file != nullptr) {
        const QString path = config.filePath(look->file);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(look->text) < 0)
            return 1;
    }
    if (look->platformTheme != nullptr)
        qputenv("QT_QPA_PLATFORMTHEME", look->platformTheme);
    if (look->style != nullptr)
        qputenv("QT_STYLE_OVERRIDE", look->style);

    QApplication app(argc, argv);
    useProgramLook();  // as the game's main does
    useProgramAccessibility();
    // The tests type faster than any hand.
    setDeliberateMoment(std::chrono::milliseconds(0));
    QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<QProxyStyle*>(style); proxy && proxy->baseStyle())
        style = proxy->baseStyle();
    std::printf("look %s: platform theme %s, style %s, font %s, window %s\n", look->name,
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORMTHEME")), qPrintable(style->name()),
                qPrintable(QApplication::font().toString()),
                qPrintable(named(QApplication::palette().color(QPalette::Window).rgb())));
    if (look->style != nullptr && !QStyleFactory::keys().contains(look->style, Qt::CaseInsensitive)) {
        std::fprintf(stderr, "no style %s on this machine\n", look->style);
        return 1;
    }
    if (look->dark && QApplication::palette().color(QPalette::Window).lightness() > 128) {
        std::fprintf(stderr, "the look %s gave no dark colours: is its theme installed?\n",
                     look->name);
        return 1;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReadingsTable);
    return RUN_ALL_TESTS();
}

// A name in other scripts, on a real display with the program's own fonts: typed into the
// name dialog and shown in the score column, its Chinese, Arabic, Devanagari and emoji
// characters are drawn with glyphs, read back from the X server, not as the box of a
// character that no font has.  The fonts for them are found when the name is first shown,
// not at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <string>
#include <vector>

#include "real_display.h"
#include "ui/window/deliberate_input.h"
#include "ui/scores/high_score_dialog.h"
#include "ui/look/program_fonts.h"
#include "ui/look/program_style.h"
#include "ui/look/widget_look.h"
#include "shown_main_window.h"

namespace {

struct Script {
    const char* name;
    char32_t character;
};

// One character of each, so that the whole name fits the score column.
const Script kScripts[] = {
    {"Chinese", U'\u674E'},      // 李
    {"Arabic", U'\u0639'},       // ع
    {"Devanagari", U'\u0928'},   // न
    {"emoji", U'\U0001F600'},    // 😀
};

// A character that no font has: Qt draws it as the face's box.
constexpr char32_t kNoGlyph = U'\U0010FFFD';

// Whether one of all the machine's fonts has the character, as fontconfig lists them.
bool machineHasFontFor(char32_t c)
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcCharSetDestroy(characters);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

QString nameWith(char32_t replaced = 0, char32_t by = 0)
{
    QString name;
    for (const Script& script : kScripts) {
        const char32_t c = script.character == replaced ? by : script.character;
        name += QString::fromUcs4(&c, 1);
    }
    return name;
}

// Keys of their own for the name's characters, for the length of a test: the keyboard map
// names them before they are typed, so that each press arrives as its character.  (xdotool
// maps a key for such a character just before the press, which can overtake the program's
// reading of the new map.)
class CharacterKeys {
public:
    explicit CharacterKeys(const QString& text)
    {
        QProcess map;
        map.start("xmodmap", {"-pke"});
        if (!map.waitForFinished(5000))
            return;
        std::vector<QString> free;
        const QRegularExpression unused(R"(^keycode\s+(\d+)\s*=\s*$)");
        for (const QString& line : QString::fromUtf8(map.readAllStandardOutput()).split('\n'))
            if (const auto match = unused.match(line); match.hasMatch())
                free.push_back(match.captured(1));
        for (char32_t c : text.toUcs4()) {
            if (free.empty())
                return;
            const QString keysym = QString("U%1").arg(static_cast<uint>(c), 4, 16, QChar('0'));
            if (QProcess::execute("xmodmap", {"-e", "keycode " + free.back() + " = " + keysym})
                != 0)
                return;
            keycodes_.push_back(free.back());
            keysyms_ << keysym;
            free.pop_back();
        }
        QTest::qWait(300);  // the new map read by the program
    }

    ~CharacterKeys()
    {
        for (const QString& keycode : keycodes_)
            QProcess::execute("xmodmap", {"-e", "keycode " + keycode + " ="});
    }

    // Presses the keys, one for each character, in order.
    bool type() const
    {
        return !keysyms_.isEmpty()
               && realdisplay::xdotool(QStringList{"key", "--delay", "50"} + keysyms_);
    }

private:
    std::vector<QString> keycodes_;
    QStringList keysyms_;
};

// The widget as the X server shows it.
QImage onScreen(QWidget* widget)
{
    QApplication::processEvents();
    QTest::qWait(150);  // painted and put on the screen
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()
        ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the text laid out in the font takes a glyph of some face for every character, never
// a face's "no glyph" (glyph 0).
bool everyCharacterHasAGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return false;
    return true;
}

// The widget shows the name with a glyph for every character: on the screen it differs from
// the same name with any one character replaced by one that no font has, drawn as a box.
void expectGlyphsOfEveryScript(QWidget* widget, const std::function<void(const QString&)>& show)
{
    EXPECT_TRUE(everyCharacterHasAGlyph(nameWith(), widget->font()));
    const QImage shown = onScreen(widget);
    const QColor face = shown.pixelColor(shown.width() - 4, shown.height() / 2);
    bool ink = false;
    for (int y = 0; y < shown.height() && !ink; ++y)
        for (int x = 3; x < shown.width() / 2 && !ink; ++x)
            ink = shown.pixelColor(x, y) != face;
    EXPECT_TRUE(ink) << "nothing drawn";
    for (const Script& script : kScripts) {
        show(nameWith(script.character, kNoGlyph));
        EXPECT_NE(onScreen(widget), shown) << "the " << script.name << " character is a box";
    }
    show(nameWith());
}

TEST(NameGlyphs, ANameInOtherScriptsIsDrawnWithGlyphsFoundWhenItIsShown)
{
    std::string missing;
    for (const Script& script : kScripts)
        if (!machineHasFontFor(script.character))
            missing += std::string(missing.empty() ? "" : ", ") + script.name;
    if (!missing.empty())
        GTEST_SKIP() << "no font on this machine has a character of: " << missing;

    // As main() starts the game: nothing has asked for a font yet.
    chooseProgramFonts(programFaces()).join();
    ASSERT_TRUE(programFontsChosen());
    findFontsForShownText();
    useProgramLook();
    QApplication::setCursorFlashTime(0);  // the caret stays put between two looks
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "a Chinese font was read at start-up";

    ShownMainWindow shown;
    ASSERT_TRUE(shown.active);
    HighScoreDialog* dialog = playAGameOf1100(*shown.window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(realdisplay::waitForActive(dialog));
    QTest::qWait(static_cast<int>(deliberateMoment().count()) + 100);
    const QString name = nameWith();
    const CharacterKeys keys(name);
    ASSERT_TRUE(keys.type()) << "no keys could be mapped for the name (xmodmap)";
    QLineEdit* box = dialog->nameBox();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == name; }, 5000))
        << "typed: " << box->text().toStdString();
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "no Chinese font found for the name";
    {
        SCOPED_TRACE("the name dialog");
        expectGlyphsOfEveryScript(box, [box](const QString& text) { box->setText(text); });
    }

    // Entered (the Enter sent again while the window manager is still settling).
    const QPointer<HighScoreDialog> open(dialog);  // deleted once closed
    for (int tries = 0; tries < 5 && open && open->isVisible(); ++tries) {
        ASSERT_TRUE(realdisplay::key("Return"));
        (void)QTest::qWaitFor([&open] { return !open || !open->isVisible(); }, 1000);
    }
    ASSERT_TRUE(!open || !open->isVisible()) << "the name was not entered";
    QLabel* names = shown.w().highScoreNames;
    ASSERT_EQ(names->text(), name + "\n");
    SCOPED_TRACE("the score column");
    expectGlyphsOfEveryScript(names, [names](const QString& text) { names->setText(text + "\n"); });
}

} // namespace

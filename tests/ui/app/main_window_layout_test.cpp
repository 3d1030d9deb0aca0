// The main window's two layouts: maximizing enlarges the board, restoring brings it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/look/widget_look.h"
#include "shown_main_window.h"
#include "view_printers.h"

namespace {

class MainWindowLayout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shown.active); }

    struct Placed {
        const char* name;
        QRect pixels;
    };
    // A control by the name a player would give it: "square 3", "answer box", "Exit".
    QWidget* control(const std::string& name) const
    {
        const BoardWidgets& w = shown.w();
        const auto numbered = [&](const char* prefix) {
            return name.rfind(prefix, 0) == 0 ? std::stoi(name.substr(std::strlen(prefix))) : -1;
        };
        if (const int i = numbered("square "); i >= 0) return w.squares[i];
        if (const int i = numbered("try mark "); i >= 0) return w.tryMarks[i];
        if (const int i = numbered("word mark "); i >= 0) return w.wordMarks[i];
        const std::pair<const char*, QWidget*> named[] = {
            {"answer box", w.answerBox}, {"game words", w.gameWords}, {"game points", w.gamePoints},
            {"high-score names", w.highScoreNames}, {"high-score points", w.highScorePoints},
            {"Play Again", w.playAgainButton}, {"Exit", w.exitButton}, {"free look", w.freeLookButton},
            {"hint line", w.hintLine}, {"bonus sign", w.bonusSign}};
        for (const auto& [label, widget] : named)
            if (name == label)
                return widget;
        return nullptr;
    }
    void expectPlaced(std::initializer_list<Placed> placed)
    {
        for (const Placed& p : placed) {
            QWidget* w = control(p.name);
            ASSERT_NE(w, nullptr) << p.name;
            EXPECT_EQ(w->geometry(), p.pixels) << p.name;
        }
    }
    double pointSize(const char* name) const { return control(name)->font().pointSizeF(); }
    WindowState layoutState() const { return shown.window->layoutInForce(); }
    WindowLayout design() const
    {
        return WindowLayout::atDesign(static_cast<float>(dialogFont().pointSizeF()));
    }

    ShownMainWindow shown;
};

TEST_F(MainWindowLayout, MaximizingEnlargesTheBoardAndItsFonts)
{
    EXPECT_EQ(shown.window->layout(), design());  // the first resize at normal size moved nothing
    shown.window->showMaximized();
    EXPECT_EQ(layoutState(), WindowState::Maximized);

    // Pixels are the rounded twips edges, 15 twips a pixel.  Play Again and Exit are hidden
    // while a word is in play and move all the same.
    expectPlaced({
        {"square 0", {203, 28, 50, 54}},     // 3040, 420; 750 x 810
        {"square 24", {399, 232, 50, 54}},   // 5980, 3480
        {"answer box", {179, 331, 289, 27}},    // 2680, 4965; 4335 x 400
        {"game words", {16, 48, 114, 219}},  // 235, 720; 1710 x 3288
        {"game points", {121, 47, 66, 219}},   // 1810, 705; 990 x 3288
        {"high-score names", {457, 48, 162, 219}},  // 6860, 720; 2430 x 3288
        {"high-score points", {574, 49, 56, 219}},    // 8615, 735; 840 x 3288
        {"try mark 0", {15, 8, 17, 19}},        // 220
        {"try mark 9", {159, 8, 17, 19}},       // 2380
        {"free look", {487, 8, 27, 23}},     // 7305
        {"word mark 0", {595, 8, 13, 16}}, // 8925
        {"word mark 5", {532, 8, 13, 16}}, // 7980
        {"hint line", {241, 294, 164, 14}}, // 3617.5, 4405
        {"bonus sign", {280, 309, 86, 19}},  // 4202.5, 4630
        {"Play Again", {213, 368, 97, 25}},   // 3192.5, 5515
        {"Exit", {337, 368, 97, 25}},   // 5047.5, 5515
    });
    EXPECT_FALSE(shown.w().playAgainButton->isVisible());

    EXPECT_EQ(pointSize("square 0"), 28);
    EXPECT_EQ(pointSize("square 24"), 28);
    EXPECT_EQ(pointSize("answer box"), 24);
    // The columns' font doubles unless ten lines at twice the size would not fit the
    // columns, which grow only 1.6 times: then it is as large as ten lines allow, and one
    // for all four, so that their lines stay side by side.
    const double columnFont = pointSize("high-score names");
    EXPECT_LE(columnFont, 2 * dialogFont().pointSizeF());
    EXPECT_GT(columnFont, 1.5 * dialogFont().pointSizeF());
    for (const char* column : {"game words", "game points", "high-score points"})
        EXPECT_EQ(pointSize(column), columnFont) << column;
    for (const char* column : {"high-score names", "high-score points"}) {
        auto* label = static_cast<QLabel*>(control(column));
        label->setText("Tenth\nNinth\nEighth\nSeventh\nSixth\nFifth\nFourth\nThird\nSecond\nFirst");
        EXPECT_LE(label->sizeHint().height(), label->height()) << column;
        QFont larger = label->font();
        larger.setPointSizeF(columnFont + 0.25);
        if (columnFont < 2 * dialogFont().pointSizeF()) {  // a size larger would not fit
            EXPECT_GT(QFontMetrics(larger).boundingRect(QRect(), Qt::AlignLeft, label->text()).height(),
                      label->height()) << column;
        }
    }

    // A letter uncovered in the enlarged grid takes its font.
    QTest::mouseClick(shown.square(2), Qt::LeftButton);
    EXPECT_EQ(shown.square(2)->text(), "P");
    EXPECT_EQ(shown.square(2)->font().pointSizeF(), 28);
}

TEST_F(MainWindowLayout, RestoringKeepsTextsAndSetsFiveControlsAfresh)
{
    QTest::mouseClick(shown.square(0), Qt::LeftButton);  // shows "A"
    shown.window->showMaximized();
    shown.window->showNormal();
    EXPECT_EQ(layoutState(), WindowState::Normal);

    expectPlaced({
        {"square 0", {96, 48, 25, 27}},
        {"square 24", {192, 144, 25, 27}},
        {"answer box", {72, 221, 169, 27}},     // 1080, 3315; 2535 x 405
        {"game words", {9, 48, 57, 137}},
        {"game points", {57, 47, 33, 137}},
        {"high-score names", {224, 48, 81, 137}},
        {"high-score points", {280, 49, 27, 137}},
        {"try mark 0", {8, 8, 17, 19}},
        {"free look", {187, 8, 27, 23}},
        {"word mark 5", {232, 8, 13, 16}},
        {"hint line", {75, 184, 164, 14}},  // 1117.5, 2755
        {"bonus sign", {114, 199, 86, 19}},  // 1702.5, 2980
        {"Play Again", {46, 258, 97, 25}},    // 692.5, 3870
        {"Exit", {170, 258, 97, 25}},   // 2547.5, 3870
    });
    EXPECT_EQ(pointSize("square 0"), 12);
    EXPECT_EQ(pointSize("answer box"), 12);
    EXPECT_EQ(pointSize("game words"), dialogFont().pointSizeF());
    EXPECT_EQ(shown.square(0)->text(), "A");
    EXPECT_EQ(shown.square(0)->palette().color(QPalette::Base), qtColour(colours::SquareFace));

    // The measures in twips: the five controls that differ from the design, and the second
    // maximize, which keeps the taller answer box and so sets the buttons 5 twips lower.
    const WindowLayout& restored = shown.window->layout();
    EXPECT_EQ(restored.answerBox, (Geometry{1080, 3315, 2535, 405, 12}));
    EXPECT_EQ(restored.hintLine.left, 1117.5f);
    EXPECT_EQ(restored.bonusSign.top, 2980);
    EXPECT_EQ(restored.playAgainButton.left, 692.5f);
    EXPECT_EQ(restored.exitButton.top, 3870);
    shown.window->showMaximized();
    EXPECT_EQ(shown.window->layout().answerBox.height, 405);
    EXPECT_EQ(shown.window->layout().playAgainButton.top, 5520);
    EXPECT_EQ(shown.window->layout().exitButton.top, 5520);
    EXPECT_EQ(shown.w().squares[0]->geometry(), QRect(203, 28, 50, 54));
}

// The desktop's font, which the menu bar takes, comes after the window is built or changes
// while the game runs: the window grows or shrinks above the board, which keeps its size and
// its place on the screen, and the board's controls keep their fonts.
TEST_F(MainWindowLayout, TheBoardKeepsItsSizeWhateverTheMenuBarsFont)
{
    MainWindow& window = *shown.window;
    const QFont before = QApplication::font();
    const QPoint boardCorner = shown.w().squares[0]->parentWidget()->mapToGlobal(QPoint(0, 0));
    for (double size : {14.0, 20.0, 6.0}) {
        QApplication::setFont(QFont("DejaVu Sans", size));
        QCoreApplication::sendPostedEvents();
        const QWidget* board = window.centralWidget();
        const int menuHeight = window.menuBar()->height();
        EXPECT_EQ(window.menuBar()->font().pointSizeF(), size);
        EXPECT_EQ(board->size(), QSize(316, 294)) << size << " points";
        EXPECT_EQ(window.size(), QSize(316, 294 + menuHeight)) << size << " points";
        EXPECT_EQ(board->mapToGlobal(QPoint(0, 0)), boardCorner) << size << " points";
        EXPECT_EQ(pointSize("game words"), dialogFont().pointSizeF());
    }
    QApplication::setFont(before);
}

TEST_F(MainWindowLayout, MinimizingChangesNothing)
{
    const WindowLayout atDesign = design();
    shown.window->showMinimized();
    shown.window->showNormal();
    EXPECT_EQ(layoutState(), WindowState::Normal);
    EXPECT_EQ(shown.window->layout(), atDesign);
    EXPECT_EQ(shown.w().squares[0]->geometry(), QRect(96, 48, 25, 27));

    // Maximized, minimized and maximized again: enlarged once only.
    WindowLayout enlarged = atDesign;
    enlarge(enlarged);
    shown.window->showMaximized();
    shown.window->showMinimized();
    EXPECT_EQ(layoutState(), WindowState::Maximized);
    shown.window->showMaximized();
    EXPECT_EQ(shown.window->layout(), enlarged);
    EXPECT_EQ(shown.w().squares[0]->geometry(), QRect(203, 28, 50, 54));

    // Minimized from maximized and then shown at normal size: the normal layout again.
    shown.window->showMinimized();
    shown.window->showNormal();
    EXPECT_EQ(layoutState(), WindowState::Normal);
    EXPECT_EQ(shown.w().squares[0]->geometry(), QRect(96, 48, 25, 27));
}

// A line of a score column keeps to the column's own edge in any script: a name written right
// to left alone on its line starts at the left edge of the names, as a Latin one does, and
// its points end at the right edge of theirs.
TEST_F(MainWindowLayout, ScoreLinesKeepToTheirColumnsEdgeInAnyScript)
{
    // The columns of ink from the first to the last of a label's line.
    const auto inked = [](QLabel* label, const QString& line) {
        label->setText(line);
        const QImage drawn = label->grab().toImage();
        const QColor face = drawn.pixelColor(0, 0);
        int first = drawn.width(), last = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y) != face) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    auto* names = static_cast<QLabel*>(control("high-score names"));
    auto* points = static_cast<QLabel*>(control("high-score points"));
    const auto latin = inked(names, "Bob");
    const auto arabic = inked(names, QString::fromUtf8("\u0633\u0644\u0627\u0645"));
    ASSERT_GE(arabic.second, arabic.first) << "nothing drawn";
    EXPECT_LE(std::abs(arabic.first - latin.first), 2) << "starts at " << arabic.first;
    const auto number = inked(points, "1200");
    const auto arabicNumber = inked(points, QString::fromUtf8("\u0661\u0662\u0660\u0660"));
    EXPECT_LE(std::abs(arabicNumber.second - number.second), 2) << "ends at " << arabicNumber.second;
}

// The named faces leave out the families this machine lacks, to spare Qt asking fontconfig for
// their substitutes: the face drawn must stay the one that the whole list of families picks.
TEST(NamedFaces, DrawTheFaceThatTheirWholeListPicks)
{
    struct Case {
        QFont font;
        QStringList families;
        QFont::StyleHint hint;
    };
    const Case cases[] = {
        {serifFont(12), {"MS Serif", "DejaVu Serif", "Liberation Serif", "Nimbus Roman"}, QFont::Serif},
        {sansSerifFont(8.25),
         {"MS Sans Serif", "Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"},
         QFont::SansSerif},
    };
    for (const Case& c : cases) {
        QFont whole(c.families.first());
        whole.setFamilies(c.families);
        whole.setStyleHint(c.hint);
        whole.setPointSizeF(c.font.pointSizeF());
        const QFontInfo drawn(c.font);
        const QFontInfo picked(whole);
        const std::string named = c.families.first().toStdString();
        EXPECT_EQ(drawn.family().toStdString(), picked.family().toStdString()) << named;
        EXPECT_EQ(drawn.styleName().toStdString(), picked.styleName().toStdString()) << named;
        EXPECT_EQ(drawn.pixelSize(), picked.pixelSize()) << named;
        EXPECT_TRUE(c.families.contains(drawn.family())) << drawn.family().toStdString();
    }
}

} // namespace

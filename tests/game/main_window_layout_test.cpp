// The main window's two layouts: maximizing enlarges the board, restoring brings it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "platform/widget_look.h"
#include "shown_form1.h"

namespace {

class Form1Layout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shown.active); }

    struct Placed {
        const char* name;
        QRect pixels;
    };
    void expectPlaced(std::initializer_list<Placed> placed)
    {
        for (const Placed& p : placed) {
            QWidget* w = shown.control(p.name);
            ASSERT_NE(w, nullptr) << p.name;
            EXPECT_EQ(w->geometry(), p.pixels) << p.name;
        }
    }
    double pointSize(const char* name) const { return shown.control(name)->font().pointSizeF(); }
    int layoutState() const { return shown.form->session().LayoutState; }
    BoardLayout design() const
    {
        return BoardLayout::AtDesign(static_cast<float>(dialogFont().pointSizeF()));
    }

    ShownForm1 shown;
};

TEST_F(Form1Layout, MaximizingEnlargesTheBoardAndItsFonts)
{
    EXPECT_TRUE(shown.form->layout() == design());  // the first resize at normal size moved nothing
    shown.form->showMaximized();
    EXPECT_EQ(layoutState(), 2);

    // Pixels are the rounded twips edges, 15 twips a pixel.  Play Again and Exit are hidden
    // while a word is in play and move all the same.
    expectPlaced({
        {"Text(0)", {203, 28, 50, 54}},     // 3040, 420; 750 x 810
        {"Text(24)", {399, 232, 50, 54}},   // 5980, 3480
        {"Answer", {179, 331, 289, 27}},    // 2680, 4965; 4335 x 400
        {"ScoreWord", {16, 48, 114, 219}},  // 235, 720; 1710 x 3288
        {"ScoreVal", {121, 47, 66, 219}},   // 1810, 705; 990 x 3288
        {"HiPlayer", {457, 48, 162, 219}},  // 6860, 720; 2430 x 3288
        {"HiScore", {574, 49, 56, 219}},    // 8615, 735; 840 x 3288
        {"Try(0)", {15, 8, 17, 19}},        // 220
        {"Try(9)", {159, 8, 17, 19}},       // 2380
        {"Command3", {487, 8, 27, 23}},     // 7305
        {"WhichWord(0)", {595, 8, 13, 16}}, // 8925
        {"WhichWord(5)", {532, 8, 13, 16}}, // 7980
        {"BonusInfo", {241, 294, 164, 14}}, // 3617.5, 4405
        {"BonusSign", {280, 309, 86, 19}},  // 4202.5, 4630
        {"Command1", {213, 368, 97, 25}},   // 3192.5, 5515
        {"Command2", {337, 368, 97, 25}},   // 5047.5, 5515
    });
    EXPECT_FALSE(shown.button("Command1")->isVisible());

    const double columnFont = 2 * dialogFont().pointSizeF();
    EXPECT_EQ(pointSize("Text(0)"), 28);
    EXPECT_EQ(pointSize("Text(24)"), 28);
    EXPECT_EQ(pointSize("Answer"), 24);
    for (const char* column : {"ScoreWord", "ScoreVal", "HiPlayer", "HiScore"})
        EXPECT_EQ(pointSize(column), columnFont) << column;

    // A letter uncovered in the enlarged grid takes its font.
    QTest::mouseClick(shown.square(2), Qt::LeftButton);
    EXPECT_EQ(shown.square(2)->text(), "P");
    EXPECT_EQ(shown.square(2)->font().pointSizeF(), 28);
}

TEST_F(Form1Layout, RestoringKeepsTextsAndSetsFiveControlsAfresh)
{
    QTest::mouseClick(shown.square(0), Qt::LeftButton);  // shows "A"
    shown.form->showMaximized();
    shown.form->showNormal();
    EXPECT_EQ(layoutState(), 0);

    expectPlaced({
        {"Text(0)", {96, 48, 25, 27}},
        {"Text(24)", {192, 144, 25, 27}},
        {"Answer", {72, 221, 169, 27}},     // 1080, 3315; 2535 x 405
        {"ScoreWord", {9, 48, 57, 137}},
        {"ScoreVal", {57, 47, 33, 137}},
        {"HiPlayer", {224, 48, 81, 137}},
        {"HiScore", {280, 49, 27, 137}},
        {"Try(0)", {8, 8, 17, 19}},
        {"Command3", {187, 8, 27, 23}},
        {"WhichWord(5)", {232, 8, 13, 16}},
        {"BonusInfo", {75, 184, 164, 14}},  // 1117.5, 2755
        {"BonusSign", {114, 199, 86, 19}},  // 1702.5, 2980
        {"Command1", {46, 258, 97, 25}},    // 692.5, 3870
        {"Command2", {170, 258, 97, 25}},   // 2547.5, 3870
    });
    EXPECT_EQ(pointSize("Text(0)"), 12);
    EXPECT_EQ(pointSize("Answer"), 12);
    EXPECT_EQ(pointSize("ScoreWord"), dialogFont().pointSizeF());
    EXPECT_EQ(shown.square(0)->text(), "A");
    EXPECT_EQ(shown.square(0)->palette().color(QPalette::Base), QColor(192, 192, 255));

    // The measures in twips: the five controls that differ from the design, and the second
    // maximize, which keeps the taller answer box and so sets the buttons 5 twips lower.
    const BoardLayout& restored = shown.form->layout();
    EXPECT_EQ(restored.Answer, (Geometry{1080, 3315, 2535, 405, 12}));
    EXPECT_EQ(restored.BonusInfo.Left, 1117.5f);
    EXPECT_EQ(restored.BonusSign.Top, 2980);
    EXPECT_EQ(restored.Command1.Left, 692.5f);
    EXPECT_EQ(restored.Command2.Top, 3870);
    shown.form->showMaximized();
    EXPECT_EQ(shown.form->layout().Answer.Height, 405);
    EXPECT_EQ(shown.form->layout().Command1.Top, 5520);
    EXPECT_EQ(shown.form->layout().Command2.Top, 5520);
    EXPECT_EQ(shown.control("Text(0)")->geometry(), QRect(203, 28, 50, 54));
}

TEST_F(Form1Layout, MinimizingChangesNothing)
{
    const BoardLayout atDesign = design();
    shown.form->showMinimized();
    shown.form->showNormal();
    EXPECT_EQ(layoutState(), 0);
    EXPECT_TRUE(shown.form->layout() == atDesign);
    EXPECT_EQ(shown.control("Text(0)")->geometry(), QRect(96, 48, 25, 27));

    // Maximized, minimized and maximized again: enlarged once only.
    BoardLayout enlarged = atDesign;
    Enlarge(enlarged);
    shown.form->showMaximized();
    shown.form->showMinimized();
    EXPECT_EQ(layoutState(), 2);
    shown.form->showMaximized();
    EXPECT_TRUE(shown.form->layout() == enlarged);
    EXPECT_EQ(shown.control("Text(0)")->geometry(), QRect(203, 28, 50, 54));

    // Minimized from maximized and then shown at normal size: the normal layout again.
    shown.form->showMinimized();
    shown.form->showNormal();
    EXPECT_EQ(layoutState(), 0);
    EXPECT_EQ(shown.control("Text(0)")->geometry(), QRect(96, 48, 25, 27));
}

} // namespace

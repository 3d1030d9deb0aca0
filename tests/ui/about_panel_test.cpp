// The About panel: texts, look, one panel at most, and Continue.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui/about_panel.h"
#include "core/about_text.h"
#include "core/announcements.h"
#include "ui/widget_look.h"

namespace {

class AboutPanelTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AboutPanel* open()
    {
        AboutPanel* panel = AboutPanel::showAbout(about);
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel));
        return panel;
    }

    QPointer<AboutPanel> about;
};

TEST_F(AboutPanelTest, ShowsItsTextsWithContinueFocusedAndNoCloseBox)
{
    AboutPanel* panel = open();
    EXPECT_EQ(panel->windowTitle(), "                        Lexipeek !");
    EXPECT_EQ(panel->titleLabel()->text(), "Lexipeek\nby Quorvane Software\nVersion 1.0");
    EXPECT_TRUE(panel->continueButton()->hasFocus());
    EXPECT_EQ(panel->continueButton()->text(), "Continue");

    const Qt::WindowFlags flags = panel->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(panel->isModal());
    EXPECT_EQ(panel->minimumSize(), panel->maximumSize());

    // Inside 4110 by 3975 twips at 2760, 930; the controls at their twips positions.
    EXPECT_EQ(panel->geometry(), QRect(184, 62, 274, 265));
    EXPECT_EQ(panel->titleLabel()->geometry(), QRect(16, 8, 241, 137));
    EXPECT_EQ(panel->detailsLabel()->geometry(), QRect(24, 152, 233, 73));
    EXPECT_EQ(panel->continueButton()->geometry(), QRect(168, 232, 81, 25));
    EXPECT_EQ(panel->titleLabel()->font().pointSizeF(), 12);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 255, 128));
}

// A screen reader reads the panel as a dialog and its labels as it opens, and Continue, which
// takes the keyboard then, says them after its name: they are heard even when the dialog's own
// reading is cut short.  The panel has no description that would say them once more.
TEST_F(AboutPanelTest, ReadsAsADialogWithItsMessageSaidByContinue)
{
    AboutPanel* panel = open();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dialog);
    EXPECT_EQ(face->text(QAccessible::Name), "Lexipeek !");
    EXPECT_TRUE(face->text(QAccessible::Description).isEmpty());
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(panel->titleLabel());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->text(QAccessible::Name).startsWith("Lexipeek\nby Quorvane Software"))
        << title->text(QAccessible::Name).toStdString();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(panel->continueButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), "Continue");
    EXPECT_EQ(button->text(QAccessible::Description).toStdString(),
              aboutAnnouncement(panel->titleLabel()->text().toStdString(),
                                panel->detailsLabel()->text().toStdString()));
    EXPECT_TRUE(button->text(QAccessible::Description).startsWith("Lexipeek, by Quorvane Software"));
}

// The details tell what holds for an installed copy: the program and its version, its
// licence, and the file the licence text is installed as.  In the program's own font all of
// it fits the label.
TEST_F(AboutPanelTest, TheDetailsNameVersionLicenceAndInstalledLicenceFileAndFit)
{
    const QFont saved = QApplication::font();
    QApplication::setFont(dialogFont());  // as main() sets it
    AboutPanel* panel = open();
    const QLabel* label = panel->detailsLabel();
    const QStringList lines = label->text().split('\n');
    ASSERT_EQ(lines.size(), 5) << label->text().toStdString();
    EXPECT_TRUE(lines[0].contains(LEXIPEEK_VERSION)) << lines[0].toStdString();
    EXPECT_TRUE(label->text().contains("MIT licence"));
    EXPECT_FALSE(label->text().contains("source", Qt::CaseInsensitive));
    EXPECT_TRUE(lines[4].startsWith('/')) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith("/share/doc/lexipeek/copyright")) << lines[4].toStdString();

    const QFontMetrics metrics = label->fontMetrics();
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
            << line.toStdString();
    EXPECT_LE(5 * metrics.lineSpacing(), label->contentsRect().height());
    QApplication::setFont(saved);
}

TEST_F(AboutPanelTest, AboutTwiceLeavesOnePanelInFront)
{
    AboutPanel* panel = open();
    panel->titleLabel()->setText("stale");
    panel->continueButton()->clearFocus();
    EXPECT_EQ(AboutPanel::showAbout(about), panel);
    EXPECT_EQ(panel->titleLabel()->text(), "Lexipeek\nby Quorvane Software\nVersion 1.0");
    EXPECT_TRUE(panel->continueButton()->hasFocus());
    int panels = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        panels += qobject_cast<AboutPanel*>(window) != nullptr;
    EXPECT_EQ(panels, 1);
}

TEST_F(AboutPanelTest, EnterSpaceOrEscapeRightAfterOpeningClosesIt)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        open();
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);  // to the focused control
        EXPECT_TRUE(about.isNull() || !about->isVisible()) << key;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(about.isNull()) << "Continue discards the panel";
    }
}

} // namespace

// The About panel: texts, look, one panel at most, and Continue.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui/help/about_panel.h"
#include "core/help/about_text.h"
#include "core/speech/announcements.h"
#include "ui/look/widget_look.h"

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

TEST_F(AboutPanelTest, ShowsItsTextsWithItsTextFocusedAndNoCloseBox)
{
    AboutPanel* panel = open();
    EXPECT_EQ(panel->windowTitle(), "                        Lexipeek !");
    EXPECT_EQ(panel->titleLabel()->text(), "Lexipeek\nby Quorvane Software\nVersion 1.0");
    EXPECT_TRUE(panel->text()->hasFocus());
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

// A screen reader reads the panel as a dialog, and its text once, as the locked line that has
// the keyboard: a braille display shows what has the keyboard, from its first word.  The
// labels are not read as the dialog's own, nor does Continue say them again.
TEST_F(AboutPanelTest, ReadsAsADialogWithItsTextFocusedOnce)
{
    AboutPanel* panel = open();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dialog);
    EXPECT_EQ(face->text(QAccessible::Name), "Lexipeek !");
    EXPECT_TRUE(face->text(QAccessible::Description).isEmpty());
    for (QLabel* label : {panel->titleLabel(), panel->detailsLabel()}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(read, nullptr);
        EXPECT_NE(read->role(), QAccessible::StaticText) << label->objectName().toStdString();
    }
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(panel->text());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_TRUE(text->state().focused);
    EXPECT_EQ(text->text(QAccessible::Value).toStdString(),
              aboutAnnouncement(panel->titleLabel()->text().toStdString(),
                                panel->detailsLabel()->text().toStdString()));
    EXPECT_TRUE(text->text(QAccessible::Value).startsWith("Lexipeek, by Quorvane Software"));
    EXPECT_EQ(text->textInterface()->cursorPosition(), 0);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(panel->continueButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), "Continue");
    EXPECT_TRUE(button->text(QAccessible::Description).isEmpty());
}

// The details tell what holds for this copy: the program and its version, its licence, and
// the file the licence text is installed as, when it is there (this test runs from the build
// tree, where the program finds it only once installed).  In the program's own font all of
// it fits the label, the Debian package's file named.
TEST_F(AboutPanelTest, TheDetailsNameVersionLicenceAndTheLicenceFileThereAndFit)
{
    const QFont saved = QApplication::font();
    QApplication::setFont(dialogFont());  // as main() sets it
    AboutPanel* panel = open();
    QLabel* label = panel->detailsLabel();
    QStringList lines = label->text().split('\n');
    EXPECT_TRUE(lines[0].contains(LEXIPEEK_VERSION)) << lines[0].toStdString();
    EXPECT_TRUE(label->text().contains("MIT licence"));
    EXPECT_FALSE(label->text().contains("source", Qt::CaseInsensitive));
    if (lines.size() == 5)
        EXPECT_TRUE(QFileInfo(lines[4]).isFile()) << "not there: " << lines[4].toStdString();
    else
        EXPECT_EQ(lines.size(), 3) << label->text().toStdString();

    label->setText(QString::fromStdString(
        aboutDetailsText(LEXIPEEK_VERSION, "/usr/share/doc/lexipeek/copyright")));
    lines = label->text().split('\n');
    ASSERT_EQ(lines.size(), 5);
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
    panel->text()->clearFocus();
    EXPECT_EQ(AboutPanel::showAbout(about), panel);
    EXPECT_EQ(panel->titleLabel()->text(), "Lexipeek\nby Quorvane Software\nVersion 1.0");
    EXPECT_TRUE(panel->text()->hasFocus());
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

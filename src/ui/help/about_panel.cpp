#include "ui/help/about_panel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

#include <filesystem>

#include "core/help/about_text.h"
#include "core/speech/announcements.h"
#include "core/help/help_layout.h"
#include "core/platform/installed_file.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/window/frame_buttons.h"
#include "ui/look/widget_look.h"

namespace {

constexpr Rgb kLightYellow{255, 255, 128};
// The labels' text on that face, whatever colour the desktop gives its own texts.
constexpr Rgb kText{0, 0, 0};

// The panel's face only: the button keeps the system's colours.
void setFace(QWidget* widget, Rgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(palette);
}

// The licence text as installed with this copy of the program; the build names both places.
// Empty when it is at neither: a copy installed without it.
std::string licenceFile()
{
    const std::filesystem::path file =
        installedFile(QCoreApplication::applicationDirPath().toStdString(),
                      LEXIPEEK_LICENCE_FROM_PROGRAM, LEXIPEEK_LICENCE_FILE);
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file.string() : std::string();
}

} // namespace

// A title bar with no buttons and no system menu: Continue is the way out.
AboutPanel::AboutPanel()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("AboutPanel");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(kAboutCaption));
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(QString::fromStdString(kAboutCaption).simplified());
    setAutoFillBackground(true);
    setFace(this, kLightYellow);
    // The program's own font, whatever the desktop's: the panel's texts and Continue are
    // laid out for it.
    setFont(dialogFont());

    // The labels are read once, as the text below, which takes the keyboard: a screen reader
    // reads a dialog's labels as it opens, and brailles only what has the keyboard.
    titleLabel_ = new QLabel(this);
    setAccessibleRole(titleLabel_, QAccessible::Client);
    titleLabel_->setObjectName("titleLabel");
    titleLabel_->setGeometry(twipsToPixels(kAboutTitle));
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setWordWrap(true);
    titleLabel_->setFont(sansSerifFont(kAboutTitle.fontSize));
    setForeground(titleLabel_, kText);

    detailsLabel_ = new QLabel(this);
    setAccessibleRole(detailsLabel_, QAccessible::Client);
    detailsLabel_->setObjectName("detailsLabel");
    detailsLabel_->setGeometry(twipsToPixels(kAboutDetails));
    detailsLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    detailsLabel_->setTextFormat(Qt::PlainText);
    setForeground(detailsLabel_, kText);

    continueButton_ = new QPushButton("Continue", this);
    continueButton_->setObjectName("continueButton");
    continueButton_->setGeometry(twipsToPixels(kAboutContinue));
    continueButton_->setAutoDefault(true);  // Enter presses it while it has the focus
    connect(continueButton_, &QPushButton::clicked, this, &QWidget::close);
    // The labels' text for the ear and a braille display, with the keyboard as the panel
    // opens: a locked line that draws nothing, a pixel in the corner.  Enter and Space in it
    // press Continue, Tab reaches Continue.
    text_ = new QLineEdit(this);
    text_->setObjectName("aboutText");
    text_->setReadOnly(true);
    text_->setFrame(false);
    text_->setContextMenuPolicy(Qt::NoContextMenu);
    text_->setAttribute(Qt::WA_NoSystemBackground);
    text_->setStyleSheet(QStringLiteral("background: transparent; color: transparent"));
    text_->setGeometry(0, 0, 1, 1);
    text_->installEventFilter(this);
    setTabOrder(text_, continueButton_);
    // Escape closes it as Continue does, whichever control has the focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    const QRect inside = twipsToPixels(kAboutInside);
    setGeometry(inside);
    setFixedSize(inside.size());
    keepToFrameButtons(this);
}

AboutPanel* AboutPanel::showAbout(QPointer<AboutPanel>& window)
{
    if (!window)
        window = new AboutPanel;
    const std::string details = aboutDetailsText(LEXIPEEK_VERSION, licenceFile());
    window->detailsLabel_->setText(QString::fromStdString(details));
    window->titleLabel_->setText(QString::fromStdString(aboutTitleText()));
    window->text_->setText(QString::fromStdString(aboutAnnouncement(aboutTitleText(), details)));
    window->text_->setCursorPosition(0);  // read from its first word
    window->show();
    window->raise();
    window->activateWindow();
    window->text_->setFocus();
    return window;
}

bool AboutPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            continueButton_->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

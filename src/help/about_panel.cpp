#include "help/about_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

#include "help/about_text.h"
#include "help/help_layout.h"
#include "platform/widget_look.h"

namespace {

constexpr Rgb kLightYellow{255, 255, 128};

// The panel's face only: the button keeps the system's colours.
void setFace(QWidget* widget, Rgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(palette);
}

QString toLabelText(const std::string& text, const std::string& NL)
{
    return QString::fromStdString(text).replace(QString::fromStdString(NL), "\n");
}

// The licence text as installed with this copy of the program; the build names both places.
std::string licenceFile()
{
    return InstalledLicenceFile(QCoreApplication::applicationDirPath().toStdString(),
                                LEXIPEEK_LICENCE_FROM_PROGRAM, LEXIPEEK_LICENCE_FILE);
}

} // namespace

// A title bar with no buttons and no system menu: Continue is the way out.
AboutPanel::AboutPanel()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("AboutPanel");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(kAboutCaption));
    setAutoFillBackground(true);
    setFace(this, kLightYellow);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsToPixels(kAboutLabel1));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setFont(sansSerifFont(kAboutLabel1.FontSize));

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(twipsToPixels(kAboutLabel2));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setTextFormat(Qt::PlainText);

    Command1 = new QPushButton("Continue", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipsToPixels(kAboutContinue));
    Command1->setAutoDefault(true);  // Enter presses it while it has the focus
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it as Continue does, whichever control has the focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    const QRect inside = twipsToPixels(kAboutInside);
    setGeometry(inside);
    setFixedSize(inside.size());
}

AboutPanel* AboutPanel::About(QPointer<AboutPanel>& window, const std::string& NL)
{
    if (!window)
        window = new AboutPanel;
    window->Label2->setText(
        toLabelText(AboutLabel2Text(NL, LEXIPEEK_VERSION, licenceFile()), NL));
    window->Label1->setText(toLabelText(AboutLabel1Text(NL), NL));
    window->show();
    window->raise();
    window->activateWindow();
    window->Command1->setFocus();
    return window;
}

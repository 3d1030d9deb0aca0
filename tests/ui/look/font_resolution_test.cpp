// Every text is drawn as it was with all the machine's fonts in Qt's hands: with only the
// fonts the program chose, each control, the help window, the About panel, the name dialog
// and the printed copy resolve to the same face and draw the same pixels, on a machine with
// many fonts and on one with few, and under the player's own fontconfig rules.
//
// Each way is a run of this program of its own (--report), since fontconfig and Qt's font
// database are set up once a process: it shows the windows on the offscreen platform and
// writes one line a control, its face and a digest of its text drawn in that face.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QPlainTextEdit>
#include <QTextStream>

#include <cstring>
#include <filesystem>

#include "fixed_draws.h"
#include "print/qt_printer_device.h"
#include "ui/help/about_panel.h"
#include "ui/help/help_window.h"
#include "ui/scores/high_score_dialog.h"
#include "ui/app/main_window.h"
#include "ui/look/program_fonts.h"
#include "ui/look/program_style.h"
#include "ui/look/widget_look.h"

namespace {

QString textOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->toPlainText();
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)) {
        QStringList items;
        for (QAction* action : widget->actions())
            items << action->text();
        return items.join('\n');
    }
    return {};
}

// The face a font resolves to, and a digest of the text drawn in it: the same digest means
// the same glyphs, hinting and smoothing.
QString drawn(const QFont& font, const QString& text)
{
    QImage image(900, 2400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::TextWordWrap, text);
    painter.end();
    const QFontInfo face(font);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Md5);
    return QString("%1 %2 %3 %4 %5 %6")
        .arg(face.family(), face.styleName())
        .arg(face.weight())
        .arg(face.italic())
        .arg(face.pointSizeF())
        .arg(QString::fromLatin1(digest.toHex()));
}

// Where a widget stands among its window's: class and name down from the window.
QString placeOf(QWidget* widget)
{
    QStringList steps;
    for (QObject* at = widget; at != nullptr; at = at->parent()) {
        QString step = at->metaObject()->className();
        if (!at->objectName().isEmpty())
            step += "#" + at->objectName();
        else if (at->parent() != nullptr)
            step += QString("[%1]").arg(at->parent()->children().indexOf(at));
        steps.prepend(step);
    }
    return steps.join('/');
}

void reportWindow(QWidget* window, QTextStream& out)
{
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    // With the letters and figures a control may come to show, such as a square's letter.
    for (QWidget* widget : widgets)
        out << placeOf(widget) << " | "
            << drawn(widget->font(), textOf(widget) + "\nABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789")
            << "\n";
}

// The report of one run: the windows as the program shows them.
int report(int argc, char** argv, bool programFonts)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::thread choosing;
    if (programFonts)
        choosing = chooseProgramFonts(programFaces());
    QApplication app(argc, argv);
    if (choosing.joinable())
        choosing.join();
    if (programFonts) {
        if (!programFontsChosen()) {
            std::fputs("the program's fonts were not chosen\n", stderr);
            return 2;
        }
        findFontsForShownText();
    }
    useProgramLook();

    QTemporaryDir dir;
    ScoreBook book;
    book.highScores[0] = {"Ann", 1500};
    book.highScores[1] = {"Bob_Smith", 950};
    FixedDraws random;
    random.push({0.0, 0.0, 0.0});
    MainWindow window(book, random, std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI");
    window.start();
    window.show();
    HighScoreDialog dialog([](const Move&) { return Events{}; }, &window);
    dialog.show();
    HelpWindow help;
    help.show();
    AboutPanel about;
    about.show();
    QApplication::processEvents();

    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly))
        return 2;
    QTextStream out(&output);
    for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&dialog),
                           static_cast<QWidget*>(&help), static_cast<QWidget*>(&about)})
        reportWindow(shown, out);
    out << "printed copy | " << drawn(printFont(), help.textBox()->toPlainText())
        << "\n";
    return 0;
}

std::filesystem::path self;

// The fontconfig file of a machine with only the fonts the program's package brings, and
// the system's rules (the player's own among them).
const char* const kFewFonts = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>CACHE</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
)";

// Rules of a player's own: the face the program would take first for its sans-serif texts
// left out; every family it names for its serif texts left out, and the one they are first
// asked by aliased to a monospaced face; drawing without smoothing or hinting.
const char* const kPlayersRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <glob>*/LiberationSans-*</glob>
      <glob>*/DejaVuSerif*</glob>
      <glob>*/LiberationSerif-*</glob>
      <glob>*/NimbusRoman*</glob>
    </rejectfont>
  </selectfont>
  <alias binding="strong"><family>MS Serif</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

class FontResolution : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.path() + "/config";
        QDir().mkpath(home_ + "/fontconfig");
        QFile few(dir_.path() + "/few-fonts.conf");
        ASSERT_TRUE(few.open(QIODevice::WriteOnly));
        few.write(QByteArray(kFewFonts).replace("CACHE", (dir_.path() + "/cache").toUtf8()));
    }

    // The report of a run with all the fonts or the program's, on this machine's fonts (no
    // file) or on those of a fontconfig file.
    QString run(bool programFonts, const QString& fontconfigFile) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home_);
        environment.insert("XDG_CACHE_HOME", dir_.path() + "/cache");
        if (!fontconfigFile.isEmpty())
            environment.insert("FONTCONFIG_FILE", fontconfigFile);
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString(self.string()),
                      {programFonts ? "--report-with-program-fonts" : "--report"});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            ADD_FAILURE() << "the report did not finish: "
                          << process.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void setPlayersRules() const
    {
        QFile rules(home_ + "/fontconfig/fonts.conf");
        ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
        rules.write(kPlayersRules);
    }

    QString fewFonts() const { return dir_.path() + "/few-fonts.conf"; }

    QTemporaryDir dir_;
    QString home_;
};

TEST_F(FontResolution, EveryControlResolvesAsWithAllTheFonts)
{
    for (const QString& machine : {QString(), fewFonts()}) {
        SCOPED_TRACE(machine.isEmpty() ? "this machine's fonts" : "few fonts");
        const QString all = run(false, machine);
        ASSERT_FALSE(all.isEmpty());
        EXPECT_EQ(run(true, machine).toStdString(), all.toStdString());
    }
}

TEST_F(FontResolution, ThePlayersRulesApplyToTheProgramsFonts)
{
    const QString withoutRules = run(true, {});
    setPlayersRules();
    const QString all = run(false, {});
    const QString chosen = run(true, {});
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(chosen.toStdString(), all.toStdString());
    // The rules did change what is drawn: other faces, one of them through the alias,
    // unsmoothed.
    EXPECT_NE(chosen.toStdString(), withoutRules.toStdString());
    EXPECT_FALSE(chosen.contains("Liberation Sans")) << chosen.toStdString();
    EXPECT_TRUE(chosen.contains("DejaVu Sans Mono")) << chosen.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    self = std::filesystem::absolute(argv[0]);
    if (argc > 1 && std::strcmp(argv[1], "--report") == 0)
        return report(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--report-with-program-fonts") == 0)
        return report(argc, argv, true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Printing the help text through a real print server (started for the test run by
// scripts/private-cups.sh, reached through CUPS_SERVER), read back from the printed PDF.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "ui/help/help_window.h"
#include "core/help/help_printing.h"
#include "core/help/how_to_play_text.h"
#include "core/help/print_failures.h"
#include "ui/help/print_module.h"
#include "print/qt_printer_device.h"
#include "ui/look/widget_look.h"
#include "print_and_wait.h"

namespace {

constexpr double kLineWidth = 468;  // points
constexpr double kLeftMargin = 54;

struct Word {
    double xMin, xMax;
    QString text;
    double height = 0;  // of the word's box: the type's size times the face's ascent and descent
};

// One printed line as the PDF holds it; an empty one has no words.
struct PrintedLine {
    std::vector<Word> words;
    std::size_t page = 0;  // from 0
    double baseline = 0;
    QString joined() const
    {
        QStringList texts;
        for (const Word& word : words)
            texts << word.text;
        return texts.join(' ');
    }
    double left() const { return words.front().xMin; }
    double right() const { return words.back().xMax; }
};

// The help window, printing through the print module that the program built beside it loads.
QPointer<HelpWindow> openHelpWindow()
{
    QPointer<HelpWindow> help = new HelpWindow(
        [] { return openSystemPrinter(printModuleFor(LEXIPEEK_PROGRAM_FOLDER)); });
    HelpWindow::showHowToPlay(help);
    return help;
}

void closeAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString printedPdf()
{
    return qEnvironmentVariable("LEXIPEEK_PRINTED_PDF");
}

// Runs one of the print server's command-line tools (cupsreject, lpstat, ...) on the test
// server; returns its output, or nothing when it failed.
std::optional<QString> cupsTool(const QString& tool, const QStringList& arguments)
{
    QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"});
    QProcess process;
    process.start(program, arguments);
    if (program.isEmpty() || !process.waitForFinished(10000) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Puts the test queue into a state for the length of one test and back again when the test
// ends, even when it fails: every print test shares the one server.
class QueueState {
public:
    QueueState(const QString& setTool, const QString& undoTool) : undo_(undoTool)
    {
        ok_ = cupsTool(setTool, {"Test"}).has_value();
    }
    ~QueueState() { cupsTool(undo_, {"Test"}); }
    QueueState(const QueueState&) = delete;
    QueueState& operator=(const QueueState&) = delete;
    bool ok() const { return ok_; }

private:
    QString undo_;
    bool ok_ = false;
};

// The jobs waiting in the test server, one a line.
QStringList waitingJobs()
{
    return cupsTool("lpstat", {"-o"}).value_or("?").split('\n', Qt::SkipEmptyParts);
}

// The program prints with its own application font set, as main() sets it.
class ProgramFont {
public:
    ProgramFont() : saved_(QApplication::font()) { QApplication::setFont(dialogFont()); }
    ~ProgramFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

// The words of the PDF with their positions, read by pdftotext, once the job has come out.
QByteArray waitForPrintedWords(const QString& pdf)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        // The queue writes the file as the job runs: read it once no job is left.
        QProcess jobs;
        jobs.start("lpstat", {"-o"});
        const bool queueEmpty = jobs.waitForFinished(10000) && jobs.exitCode() == 0
                                && jobs.readAllStandardOutput().trimmed().isEmpty();
        if (queueEmpty && QFile::exists(pdf)) {
            QProcess reader;
            reader.start("pdftotext", {"-bbox-layout", pdf, "-"});
            if (reader.waitForFinished(10000) && reader.exitCode() == 0) {
                const QByteArray out = reader.readAllStandardOutput();
                if (out.contains("<word"))
                    return out;
            }
        }
        QTest::qWait(100);
    }
    return {};
}

QString unescaped(QString text)
{
    return text.replace("&quot;", "\"").replace("&apos;", "'").replace("&#39;", "'")
        .replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

// The printed lines in order, with the empty lines between them restored from the gaps.
std::vector<PrintedLine> printedLines(const QByteArray& xhtml)
{
    std::vector<PrintedLine> lines;
    struct PlacedWord {
        double baseline;
        Word word;
    };
    std::vector<std::vector<PlacedWord>> pages;
    // pdftotext's word boxes, one a line; its markup is not well-formed XML (blocks are left
    // open), so the words are picked out one by one.
    static const QRegularExpression wordBox(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
    for (const QByteArray& row : xhtml.split('\n')) {
        const QString text = QString::fromUtf8(row);
        if (text.contains("<page "))
            pages.emplace_back();
        const QRegularExpressionMatch match = wordBox.match(text);
        if (!match.hasMatch() || pages.empty())
            continue;
        const double top = match.captured(2).toDouble();
        const double bottom = match.captured(4).toDouble();
        pages.back().push_back({bottom,
                                {match.captured(1).toDouble(), match.captured(3).toDouble(),
                                 unescaped(match.captured(5)), bottom - top}});
    }

    for (std::size_t pageNumber = 0; pageNumber < pages.size(); ++pageNumber) {
        std::vector<PlacedWord>& page = pages[pageNumber];
        std::stable_sort(page.begin(), page.end(), [](const PlacedWord& a, const PlacedWord& b) {
            return a.baseline < b.baseline;
        });
        // Words within a point of each other stand on one line.
        std::vector<std::pair<double, PrintedLine>> rows;
        for (const PlacedWord& placed : page) {
            if (rows.empty() || placed.baseline - rows.back().first > 1.0)
                rows.push_back({placed.baseline, {}});
            rows.back().second.words.push_back(placed.word);
        }
        double pitch = 1e9;
        for (std::size_t i = 1; i < rows.size(); ++i)
            pitch = std::min(pitch, rows[i].first - rows[i - 1].first);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                const long steps = std::lround((rows[i].first - rows[i - 1].first) / pitch);
                for (long blank = 1; blank < steps; ++blank)
                    lines.push_back({{}, pageNumber});
            }
            PrintedLine line = rows[i].second;
            line.page = pageNumber;
            line.baseline = rows[i].first;
            std::sort(line.words.begin(), line.words.end(),
                      [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            lines.push_back(line);
        }
    }
    return lines;
}

// The lines of the help text.
QStringList helpTextLines()
{
    return QString::fromStdString(howToPlayText()).split('\n');
}

QString singleSpaced(const QString& text)
{
    return text.simplified();
}

// Checks that the printed lines are the help text, broken only at spaces, each line as full
// as it can be within the line, starting at the margin.
void expectPrintedHelpText(const std::vector<PrintedLine>& printed)
{
    ASSERT_FALSE(printed.empty());

    double leftEdge = 1e9;
    for (const PrintedLine& line : printed)
        if (!line.words.empty())
            leftEdge = std::min(leftEdge, line.left());

    // The printable area of the default printer begins where Qt says; the text 54 points in.
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    EXPECT_NEAR(leftEdge, printer.pageLayout().paintRect(QPageLayout::Point).left() + kLeftMargin,
                0.75);

    // A space is the gap between two words of a line.
    std::vector<double> gaps;
    for (const PrintedLine& line : printed)
        for (std::size_t i = 1; i < line.words.size(); ++i)
            gaps.push_back(line.words[i].xMin - line.words[i - 1].xMax);
    ASSERT_FALSE(gaps.empty());
    std::sort(gaps.begin(), gaps.end());
    const double space = gaps[gaps.size() / 2];
    ASSERT_GT(space, 1.0);

    std::size_t next = 0;
    for (const QString& textLine : helpTextLines()) {
        SCOPED_TRACE(textLine.toStdString());
        if (textLine.isEmpty()) {
            ASSERT_LT(next, printed.size());
            EXPECT_TRUE(printed[next].words.empty()) << printed[next].joined().toStdString();
            ++next;
            continue;
        }
        // Gather printed lines until they make up the text line.
        const QString wanted = singleSpaced(textLine);
        QStringList made;
        const std::size_t first = next;
        while (next < printed.size() && made.join(' ').size() < wanted.size()) {
            ASSERT_FALSE(printed[next].words.empty()) << "an empty line inside a paragraph";
            made << printed[next].joined();
            ++next;
        }
        ASSERT_EQ(made.join(' '), wanted) << "words lost, added or split";

        for (std::size_t i = first; i < next; ++i) {
            const PrintedLine& line = printed[i];
            SCOPED_TRACE(line.joined().toStdString());
            EXPECT_LE(line.right() - leftEdge, kLineWidth + 0.5) << "wider than the line";
            // Wrapped only where the next word would not fit: the line counts the space before
            // each word, and a carried word's space as well.
            if (i + 1 < next) {
                const Word& carried = printed[i + 1].words.front();
                EXPECT_GT(line.right() - leftEdge + 2 * space + (carried.xMax - carried.xMin),
                          kLineWidth - 0.5)
                    << "broken early before " << carried.text.toStdString();
            }
            // A line begins at the margin, unless it kept its leading spaces: the scoring
            // lines, or a line that filled at the second space after a full stop.
            const auto leading = textLine.indexOf(QRegularExpression("[^ ]"));
            if (i == first && leading > 0)
                EXPECT_NEAR(line.left() - leftEdge, leading * space, 0.5) << "leading spaces";
            else if (i > first && printed[i - 1].joined().endsWith('.'))
                EXPECT_TRUE(std::abs(line.left() - leftEdge) < 0.5
                            || std::abs(line.left() - leftEdge - space) < 0.5);
            else
                EXPECT_NEAR(line.left(), leftEdge, 0.5);
        }
    }
    EXPECT_EQ(next, printed.size()) << "more printed than the help text holds";
}

// Prints from the help window and checks that the whole help text came out of the printer,
// with no failure reported.
void expectHelpPrinted(HelpWindow* help, const QString& pdf)
{
    ASSERT_TRUE(printAndWait(help));
    EXPECT_EQ(help->findChild<QMessageBox*>(), nullptr) << "the print reported a failure";
    const QByteArray words = waitForPrintedWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "nothing came out of the printer";
    expectPrintedHelpText(printedLines(words));
}

TEST(PrintThroughCups, TheHelpTextComesOutWrappedAtSpacesWithinTheLine)
{
    const QString pdf = printedPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "LEXIPEEK_PRINTED_PDF names the PDF the test queue writes";
    ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull()) << "the test print server is not up";
    QFile::remove(pdf);

    const ProgramFont programFont;
    const QPointer<HelpWindow> help = openHelpWindow();
    ASSERT_TRUE(printAndWait(help));
    EXPECT_EQ(help->findChild<QMessageBox*>(), nullptr) << "the print reported a failure";

    const QByteArray words = waitForPrintedWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "nothing came out of the printer";
    const std::vector<PrintedLine> lines = printedLines(words);
    expectPrintedHelpText(lines);

    // Type of the size a page is read at, 10 to 11.5 points, not the small type of the
    // screen: in the DejaVu and Liberation faces a word's box stands 1.1 to 1.17 times the
    // type's size.
    std::vector<double> heights;
    for (const PrintedLine& line : lines)
        for (const Word& word : line.words)
            heights.push_back(word.height);
    ASSERT_FALSE(heights.empty());
    std::sort(heights.begin(), heights.end());
    EXPECT_GT(heights[heights.size() / 2], 11.0);
    EXPECT_LT(heights[heights.size() / 2], 13.5);
    closeAllWindows();
}

// A queue that refuses jobs is the player's to hear about: which printer, why nothing came
// out, and what to do.  Once the queue takes jobs again, the next Print prints it all.
TEST(PrintThroughCups, AQueueRefusingJobsIsReportedAndTheNextPrintIsWhole)
{
    const QString pdf = printedPdf();
    ASSERT_FALSE(pdf.isEmpty());
    QFile::remove(pdf);
    const QPointer<HelpWindow> help = openHelpWindow();
    {
        const QueueState rejecting("cupsreject", "cupsaccept");
        ASSERT_TRUE(rejecting.ok()) << "cupsreject failed";
        ASSERT_TRUE(printAndWait(help));
        auto* box = help->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr) << "a refused job went unreported";
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowTitle(), "Lexipeek");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        const std::string message = box->text().toStdString();
        EXPECT_NE(message.find("\"Test\""), std::string::npos) << message;
        EXPECT_NE(message.find("not accepting"), std::string::npos) << message;
        EXPECT_NE(message.find("accept jobs again"), std::string::npos) << message;
        EXPECT_EQ(waitingJobs(), QStringList());
        box->button(QMessageBox::Ok)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(QFile::exists(pdf)) << "the refused job came out after all";

    ASSERT_NO_FATAL_FAILURE(expectHelpPrinted(help, pdf));
    closeAllWindows();
}

// A stopped queue still takes jobs and holds them until it is started again: the print has
// not failed, and it comes out then.
TEST(PrintThroughCups, AStoppedQueueHoldsTheJobWithoutComplaint)
{
    const QString pdf = printedPdf();
    ASSERT_FALSE(pdf.isEmpty());
    QFile::remove(pdf);
    const QPointer<HelpWindow> help = openHelpWindow();
    {
        const QueueState stopped("cupsdisable", "cupsenable");
        ASSERT_TRUE(stopped.ok()) << "cupsdisable failed";
        ASSERT_TRUE(printAndWait(help));
        EXPECT_EQ(help->findChild<QMessageBox*>(), nullptr) << "a held job reported as failed";
        EXPECT_EQ(waitingJobs().size(), 1);
    }
    const QByteArray words = waitForPrintedWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "the held job never came out";
    expectPrintedHelpText(printedLines(words));
    closeAllWindows();
}

TEST(PrintThroughCups, ARefusedDocumentIsReportedAndTheNextPrintIsWhole)
{
    const QString pdf = printedPdf();
    ASSERT_FALSE(pdf.isEmpty());
    QFile::remove(pdf);

    // The first document goes to a file that cannot be created, so the printer will not
    // take it; the second goes to the printer.
    int printers = 0;
    const QString nowhere = QDir::temp().filePath("lexipeek-no-such-folder/help");
    auto device = std::make_unique<QtPrinterDevice>([&](QPrinter& printer) {
        if (printers++ == 0)
            printer.setOutputFileName(nowhere);
    });
    QPointer<HelpWindow> help = new HelpWindow([&] { return std::move(device); });
    HelpWindow::showHowToPlay(help);

    ASSERT_TRUE(printAndWait(help));
    auto* box = help->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr) << "a refused print went unreported";
    EXPECT_EQ(box->windowTitle(), "Lexipeek");
    EXPECT_TRUE(box->text().contains("did not accept")) << box->text().toStdString();
    box->button(QMessageBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_NO_FATAL_FAILURE(expectHelpPrinted(help, pdf));
    closeAllWindows();
}

TEST(PrintThroughCups, ALongTextGoesOnAtTheTopOfANewPage)
{
    const QString pdf = printedPdf();
    ASSERT_FALSE(pdf.isEmpty());
    QFile::remove(pdf);

    std::string text;
    for (int i = 1; i <= 150; ++i)
        text += "Line " + std::to_string(i) + "\n";
    QtPrinterDevice printer;
    ASSERT_EQ(printHelpText(printer, text), std::nullopt);

    const QByteArray words = waitForPrintedWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "nothing came out of the printer";
    const std::vector<PrintedLine> lines = printedLines(words);
    ASSERT_EQ(lines.size(), 150u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].joined(), QString("Line %1").arg(i + 1));
        if (i > 0 && lines[i].page != lines[i - 1].page) {
            EXPECT_EQ(lines[i].page, lines[i - 1].page + 1);
            EXPECT_NEAR(lines[i].baseline, lines[0].baseline, 0.5) << "a new page starts at the top";
        }
    }
    EXPECT_GE(lines.back().page, 1u) << "150 lines fit on one page?";
}

// The program built in this tree finds the module built beside it; an installed one finds it
// in lib/lexipeek beside its bin (tests/packaging checks that), and a program anywhere else
// looks where installing this build puts it.
TEST(PrintModule, IsFoundFromTheProgramsFolder)
{
    EXPECT_EQ(printModuleFor(LEXIPEEK_PROGRAM_FOLDER), LEXIPEEK_PRINT_MODULE);
    const std::string elsewhere = printModuleFor("/nonexistent/bin");
    EXPECT_TRUE(elsewhere.starts_with('/')) << elsewhere;
    EXPECT_TRUE(elsewhere.ends_with("/lib/lexipeek/liblexipeek-print.so")) << elsewhere;
}

// What the print server answers to a job, as the player hears of it: nothing when the job was
// taken, the failure's own words when the server says why, and its reason otherwise.
TEST(JobRefusal, EachAnswerOfThePrintServer)
{
    const std::pair<ipp_status_t, std::optional<PrintFailure>> answers[] = {
        {IPP_STATUS_OK, std::nullopt},
        {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, std::nullopt},
        {IPP_STATUS_OK_CONFLICTING, std::nullopt},
        {IPP_STATUS_OK_EVENTS_COMPLETE, std::nullopt},
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, PrintFailure::NotAcceptingJobs},
        {IPP_STATUS_ERROR_NOT_FOUND, PrintFailure::PrinterGone},
        {IPP_STATUS_ERROR_FORBIDDEN, PrintFailure::NotAllowed},
        {IPP_STATUS_ERROR_NOT_AUTHENTICATED, PrintFailure::NotAllowed},
        {IPP_STATUS_ERROR_NOT_AUTHORIZED, PrintFailure::NotAllowed},
        {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, PrintFailure::NotAllowed},
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, PrintFailure::ServiceUnreachable},
        {IPP_STATUS_ERROR_INTERNAL, PrintFailure::JobNotTaken},
        {IPP_STATUS_ERROR_BAD_REQUEST, PrintFailure::JobNotTaken},
        {IPP_STATUS_REDIRECTION_OTHER_SITE, PrintFailure::JobNotTaken},
        {IPP_STATUS_CUPS_INVALID, PrintFailure::JobNotTaken},
    };
    for (const auto& [status, failure] : answers) {
        SCOPED_TRACE(static_cast<int>(status));
        EXPECT_EQ(jobRefusal(status), failure);
    }
}

// Print ends in a message box with this text; the help window goes on working, and printing
// again says it again.
void expectPrintRefused(HelpWindow* help, const QString& message)
{
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(printAndWait(help));
        auto* box = help->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowTitle(), "Lexipeek");
        EXPECT_EQ(box->text(), message);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With no print server at all Qt finds no printer either; the player hears what is missing.
TEST(PrintWithoutServer, SaysThePrintServiceCouldNotBeReached)
{
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull()) << "this test needs no print server";
    const QPointer<HelpWindow> help = openHelpWindow();
    expectPrintRefused(help, "The print service of this computer could not be reached, so "
                             "nothing was printed. Check that printing is set up and running, "
                             "then choose Print again.");
    closeAllWindows();
}

// ---------------------------------------------------------------- a server of the test's own
// These tests stop the server, take its printer away and change its queue's defaults: they
// run on a print server that no other test uses (LEXIPEEK_CUPS_DIR, started by
// scripts/private-cups.sh), and put it back as they found it.

QString ownServer()
{
    return qEnvironmentVariable("LEXIPEEK_CUPS_DIR");
}

// Runs commands on the server for the length of a test, and others to undo them at its end.
class ServerChange {
public:
    using Commands = std::vector<std::pair<QString, QStringList>>;
    ServerChange(const Commands& make, Commands undo) : undo_(std::move(undo))
    {
        for (const auto& [tool, arguments] : make)
            ok_ = cupsTool(tool, arguments).has_value() && ok_;
    }
    ~ServerChange()
    {
        for (const auto& [tool, arguments] : undo_)
            cupsTool(tool, arguments);
    }
    ServerChange(const ServerChange&) = delete;
    ServerChange& operator=(const ServerChange&) = delete;
    bool ok() const { return ok_; }

private:
    Commands undo_;
    bool ok_ = true;
};

// The server's process held stopped, as a print server that hangs: every request to it waits.
// Ended while stopped, as a print server that crashes, it is started again afresh, with its
// printer, when the test is over.
class StoppedServer {
public:
    // Stops the server at once, or when stop() is called: from any thread, once.
    explicit StoppedServer(bool now = true)
    {
        QFile file(ownServer() + "/run/cupsd.pid");
        if (file.open(QIODevice::ReadOnly))
            pid_ = file.readAll().trimmed().toInt();
        if (now)
            stop();
    }
    ~StoppedServer()
    {
        resume();
        if (ended_) {
            QProcess start;
            start.start(LEXIPEEK_PRIVATE_CUPS, {"start", ownServer()});
            start.waitForFinished(30000);
        }
    }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;
    void stop() { stopped_ = pid_ > 0 && ::kill(pid_, SIGSTOP) == 0; }
    bool ok() const { return stopped_; }
    void resume()
    {
        if (pid_ > 0)
            ::kill(pid_, SIGCONT);
        pid_ = 0;
    }
    bool end()
    {
        ended_ = stopped_ && ::kill(pid_, SIGKILL) == 0;
        pid_ = 0;
        return ended_;
    }

private:
    pid_t pid_ = 0;
    std::atomic<bool> stopped_{false};
    bool ended_ = false;
};

// What pdfinfo says of each page of a PDF: its size in points and its rotation.
struct PdfPage {
    double width = 0, height = 0;
    int rotation = -1;
};

std::vector<PdfPage> pdfPages(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {"-f", "1", "-l", "1000", pdf});
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        return {};
    std::vector<PdfPage> pages;
    static const QRegularExpression size(R"(^Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+))");
    static const QRegularExpression rotation(R"(^Page\s+(\d+) rot:\s+(\d+))");
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
        if (const auto match = size.match(line); match.hasMatch()) {
            pages.resize(std::max<std::size_t>(pages.size(), match.captured(1).toUInt()));
            pages[match.captured(1).toUInt() - 1].width = match.captured(2).toDouble();
            pages[match.captured(1).toUInt() - 1].height = match.captured(3).toDouble();
        } else if (const auto turned = rotation.match(line); turned.hasMatch()) {
            pages.resize(std::max<std::size_t>(pages.size(), turned.captured(1).toUInt()));
            pages[turned.captured(1).toUInt() - 1].rotation = turned.captured(2).toInt();
        }
    }
    return pages;
}

// The job names one copy and portrait itself, so a queue whose defaults say two copies and a
// turned page still prints the help text once, upright.
TEST(PrintOnOwnServer, OneUprightCopyWhateverTheQueueDefaults)
{
    const QString pdf = ownServer() + "/out/print.pdf";
    QFile::remove(pdf);
    const ServerChange defaults(
        {{"lpadmin",
          {"-p", "Test", "-o", "copies-default=2", "-o", "orientation-requested-default=4"}}},
        {{"lpadmin", {"-p", "Test", "-R", "copies-default", "-R", "orientation-requested-default"}}});
    ASSERT_TRUE(defaults.ok());

    const QPointer<HelpWindow> help = openHelpWindow();
    ASSERT_TRUE(printAndWait(help));
    EXPECT_EQ(help->findChild<QMessageBox*>(), nullptr) << "the print reported a failure";
    const QByteArray words = waitForPrintedWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "nothing came out of the printer";
    expectPrintedHelpText(printedLines(words));  // the text once, as one copy has it

    const std::vector<PdfPage> pages = pdfPages(pdf);
    ASSERT_FALSE(pages.empty());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_LT(pages[i].width, pages[i].height) << "the page came out landscape";
        EXPECT_EQ(pages[i].rotation, 0);
    }
    closeAllWindows();
}

// A server that has stopped answering: the game goes on answering (its timers run on time
// throughout), the help window shows the busy pointer, and after the wait limit the player is
// told that the print service is not answering.  Once the server answers again, Print prints.
TEST(PrintOnOwnServer, AServerThatHangsLeavesTheGameAnswering)
{
    const QString pdf = ownServer() + "/out/print.pdf";
    QFile::remove(pdf);
    const QPointer<HelpWindow> help = openHelpWindow();
    help->setPrintWaitLimit(std::chrono::milliseconds(1500));

    StoppedServer stopped;
    ASSERT_TRUE(stopped.ok()) << "the test's print server could not be stopped";
    QSignalSpy ended(help.data(), &HelpWindow::printEnded);
    QElapsedTimer clock;
    qint64 lastTick = 0, longestGap = 0;
    int ticks = 0, busyTicks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
        ++ticks;
        if (help->printing() && help->cursor().shape() == Qt::BusyCursor)
            ++busyTicks;
    });
    clock.start();
    ticker.start();
    help->printAction()->trigger();
    const qint64 printReturned = clock.elapsed();
    ASSERT_TRUE(ended.wait(30000)) << "the wait for the server was never given up";
    const qint64 givenUpAfter = clock.elapsed();
    ticker.stop();
    longestGap = std::max(longestGap, givenUpAfter - lastTick);

    ::testing::Test::RecordProperty("longest_gap_ms", static_cast<int>(longestGap));
    EXPECT_LT(printReturned, 100) << "Print kept the window waiting";
    EXPECT_LT(longestGap, 100) << "the window stopped answering for " << longestGap << " ms";
    EXPECT_GE(givenUpAfter, 1400);  // Qt's timers may fire up to 5 % early
    EXPECT_LT(givenUpAfter, 10000);
    EXPECT_GT(busyTicks, ticks / 2) << "no busy pointer while waiting";
    EXPECT_NE(help->cursor().shape(), Qt::BusyCursor);
    auto* box = help->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Lexipeek");
    EXPECT_EQ(box->text(), "The print service of this computer is not answering, so nothing was "
                           "printed. Check that printing is running, then choose Print again.");
    box->button(QMessageBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    stopped.resume();
    ASSERT_NO_FATAL_FAILURE(expectHelpPrinted(help, pdf));
    closeAllWindows();
}

// A server that stops in the middle of a print and then ends, as one that crashes: the
// printer was there, the service was not, and the player is told so, as for a service that
// was never running, whichever step of the print it ended in.  Once a server runs again,
// Print prints.
TEST(PrintOnOwnServer, AServerThatEndsDuringAPrintIsSaidToBeUnreachable)
{
    struct Case {
        const char* name;
        bool stopsOnceThePrinterIsFound;  // otherwise before Print, so the lookup waits
        std::string printer;              // named when the print had found it
    };
    const QString pdf = ownServer() + "/out/print.pdf";
    for (const Case& test : {Case{"while the printer is looked up", false, ""},
                             Case{"while the document is sent", true, "Test"}}) {
        SCOPED_TRACE(test.name);
        std::optional<StoppedServer> server;
        server.emplace(!test.stopsOnceThePrinterIsFound);
        // The window keeps its printer for the next Print, which leaves the server alone.
        auto device = std::make_unique<QtPrinterDevice>([&, once = true](QPrinter&) mutable {
            if (test.stopsOnceThePrinterIsFound && std::exchange(once, false))
                server->stop();
        });
        QPointer<HelpWindow> help = new HelpWindow([&] { return std::move(device); });
        HelpWindow::showHowToPlay(help);

        QSignalSpy ended(help.data(), &HelpWindow::printEnded);
        help->printAction()->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->ok(); }, 10000))
            << "the test's print server could not be stopped";
        QTest::qWait(300);
        ASSERT_TRUE(help->printing()) << "the print did not wait for the stopped server";
        ASSERT_TRUE(server->end());
        ASSERT_TRUE(ended.wait(10000)) << "the print did not end when the server did";
        auto* box = help->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr) << "a print that went nowhere was not reported";
        EXPECT_EQ(box->text().toStdString(),
                  printFailureText(PrintFailure::ServiceUnreachable, test.printer));
        box->button(QMessageBox::Ok)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server.reset();  // and started again

        QFile::remove(pdf);
        ASSERT_NO_FATAL_FAILURE(expectHelpPrinted(help, pdf));
        closeAllWindows();
    }
}

// A server that answers but has no printer: the message that says so.
TEST(PrintOnOwnServer, NoDefaultPrinterIsSaid)
{
    const QString dir = ownServer();
    const ServerChange noPrinter(
        {{"lpadmin", {"-x", "Test"}}},
        {{"lpadmin", {"-p", "Test", "-v", "file://" + dir + "/out/print.pdf", "-E", "-m",
                      "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"}},
         {"lpadmin", {"-d", "Test"}}});
    ASSERT_TRUE(noPrinter.ok());
    const QPointer<HelpWindow> help = openHelpWindow();
    expectPrintRefused(help, "There is no default printer, so nothing can be printed. Set up a "
                             "printer, make it the default printer, and choose Print again.");
    closeAllWindows();
}

} // namespace

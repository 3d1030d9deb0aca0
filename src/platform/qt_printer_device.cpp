/*
 * Collects lines of text in memory and turns them into one print job when the document ends.
 * printer() makes the QPrinter at first need, and settings, measuring and line positions then
 * share it until endDoc or killDoc drops it, so the next document looks up the default printer
 * again. Horizontal positions become printer pixels as each line is queued, while vertical
 * positions and page breaks are worked out in finishDocument.
 */
#include "platform/qt_printer_device.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <type_traits>

#include "platform/print_module.h"

namespace {

// Book type: a serif at 10.5 points, with the faces the program's package brings named first.
QFont printFont()
{
    QFont font(QStringList{"DejaVu Serif", "Liberation Serif"});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(10.5);
    return font;
}

// Qt hands a finished document to the print server and does not look at the answer; the
// server's refusal is left in libcups' last error of this thread.
bool sentToPrintServer(const QPrinter& printer)
{
    // With output going to a file or a PDF no job reaches the server, and the last CUPS error
    // would belong to some other call.
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

// The print server's refusal in the player's words: what happened and what to do about it.
QString refusal(const QString& printer, ipp_status_t status, const QString& reason)
{
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QString("The printer \"%1\" is not accepting print jobs at the moment, so "
                       "nothing was printed. Ask whoever looks after the printer to let it "
                       "accept jobs again, then choose Print again.").arg(printer);
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QString("The printer \"%1\" is no longer there, so nothing was printed. Choose "
                       "another default printer and choose Print again.").arg(printer);
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QString("You are not allowed to print on the printer \"%1\", so nothing was "
                       "printed. Ask whoever looks after the printer to let you use it.")
            .arg(printer);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QString("The print service of this computer could not be reached, so nothing "
                       "was printed on \"%1\". Check that printing is set up and running, "
                       "then choose Print again.").arg(printer);
    default:
        // Filling both places in one arg() call keeps a "%2" inside a printer name from being
        // replaced by the reason.
        return QString("The printer \"%1\" did not take the document (%2), so nothing was "
                       "printed. Check the printer and choose Print again.")
            .arg(printer, reason);
    }
}

} // namespace

QtPrinterDevice::QtPrinterDevice(std::function<void(QPrinter&)> prepare)
    : prepare_(std::move(prepare)), font_(printFont())
{
}

QtPrinterDevice::~QtPrinterDevice() = default;

QPrinter& QtPrinterDevice::printer()
{
    if (printer_)
        return *printer_;
    // Qt quietly falls back to writing a PDF file when there is no default printer; the
    // player would then see a print that went nowhere.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw PrinterError("There is no default printer, so nothing can be printed. Set up a "
                           "printer, make it the default printer, and choose Print again.");
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName("Lexipeek Help");
    printer->setCreator("Lexipeek");
    // Runs before the validity check, so a printer that prepare_ makes unusable is caught below.
    if (prepare_)
        prepare_(*printer);
    if (!printer->isValid())
        throw PrinterError(
            QString("The default printer \"%1\" cannot be used. Check its settings and choose "
                    "Print again.").arg(info.printerName()).toStdString());
    // Stored only after the checks have passed: a throw above leaves printer_ empty, and the next
    // call starts the lookup again.
    printer_ = std::move(printer);
    return *printer_;
}

double QtPrinterDevice::unitsPerInch() const
{
    return scaleMode_ == ScaleMode::Points ? 72.0 : 1440.0;
}

void QtPrinterDevice::killDoc()
{
    // Nothing has been sent yet, so emptying the list discards the document. The new printer is
    // made at once, which reports a missing one here; orientation and copies start afresh with it,
    // while scale mode and horizontal position carry over.
    pending_.clear();
    printer_.reset();
    printer();
}

void QtPrinterDevice::setOrientation(Orientation orientation)
{
    // The orientation is held by the current QPrinter alone, so it has to be set after killDoc and
    // is gone after endDoc.
    printer().setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                      : QPageLayout::Landscape);
}

void QtPrinterDevice::setCopies(int copies)
{
    printer().setCopyCount(copies);
}

void QtPrinterDevice::setScaleMode(ScaleMode scaleMode)
{
    scaleMode_ = scaleMode;
}

void QtPrinterDevice::setCurrentX(float x)
{
    currentX_ = x;
}

float QtPrinterDevice::textWidth(const std::string& text)
{
    QPrinter& device = printer();
    const QFontMetricsF metrics(font_, &device);
    // Metrics made for the device measure in its pixels. At 1200 dots per inch, 600 pixels give
    // 600 * 1440 / 1200 = 720 twips, or 36 points.
    return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text))
                              * unitsPerInch() / device.resolution());
}

void QtPrinterDevice::printLine(const std::string& text)
{
    const QPrinter& device = printer();
    // Converted with the scale in force now, so a later setScaleMode does not move lines already
    // queued: 720 twips at 1200 dots per inch stay at pixel 600.
    pending_.push_back({currentX_ * device.resolution() / unitsPerInch(),
                        QString::fromStdString(text)});
}

void QtPrinterDevice::endDoc()
{
    QPrinter& device = printer();
    // A document without lines sends no job. If finishDocument throws, the clean-up below is
    // skipped, and the lines and printer stay until killDoc drops them.
    if (!pending_.empty())
        finishDocument(device);
    pending_.clear();
    printer_.reset();
}

// Lays the pending lines onto pages from the top of the printable area and sends the job.
void QtPrinterDevice::finishDocument(QPrinter& device)
{
    const QString name = device.printerName();
    QPainter painter;
    if (!painter.begin(&device))
        throw PrinterError(
            QString("The printer \"%1\" did not accept the document. Check that it is ready "
                    "and choose Print again.").arg(name).toStdString());
    painter.setFont(font_);
    const QFontMetricsF metrics(font_, &device);
    const double pageHeight = device.pageLayout().paintRectPixels(device.resolution()).height();

    double y = 0;
    for (const PendingLine& line : pending_) {
        // The y > 0 test lets a line taller than the page print at the top instead of asking for a
        // new page first. With a page of 100 and lines of 30, lines start at 0, 30 and 60; the
        // fourth would end at 120 and goes to the next page.
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!device.newPage()) {
                painter.end();
                throw PrinterError(QString("The printer \"%1\" could not start a new page.")
                                       .arg(name)
                                       .toStdString());
            }
            y = 0;
        }
        // drawText places the baseline, so the ascent is added to keep y at the top of the line.
        painter.drawText(QPointF(line.x, y + metrics.ascent()), line.text);
        y += metrics.lineSpacing();
    }
    // Ending the painter completes the document, so the server's answer can be read only after
    // this.
    if (!painter.end() || device.printerState() == QPrinter::Error)
        throw PrinterError(
            QString("The printer \"%1\" could not finish the document.").arg(name).toStdString());
    if (sentToPrintServer(device)) {
        const ipp_status_t status = cupsLastError();
        // Values from IPP_STATUS_OK up to the first redirection code count as accepted; those on
        // either side are failures.
        if (status < IPP_STATUS_OK || status >= IPP_STATUS_REDIRECTION_OTHER_SITE)
            throw PrinterError(
                refusal(name, status, QString::fromUtf8(cupsLastErrorString())).toStdString());
    }
}

// The module's entry point (platform/print_module.h).
extern "C" PrinterDevice* lexipeekOpenSystemPrinter()
{
    // Creating the device contacts no printer; a missing one shows up at the first call that needs
    // it.
    return new QtPrinterDevice;
}
// Stops the build if the entry point's signature drifts from the declared type.
static_assert(std::is_same_v<decltype(lexipeekOpenSystemPrinter), OpenSystemPrinter>);

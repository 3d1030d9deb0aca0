#include "print/qt_printer_device.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <type_traits>

#include "core/help/print_failures.h"
#include "print/print_entry.h"

QFont printFont()
{
    QFont font(QStringList{"DejaVu Serif", "Liberation Serif"});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(10.5);
    return font;
}

namespace {

// How long the print server may take to accept a connection before it counts as not there.
constexpr int kConnectMs = 5000;

// The job options Qt's print engine passes to the print server as they are, names and values
// in turn (the engine's own property for them).
const auto kJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Whether anything answers at the print server's address.  Without a server Qt finds no
// printer at all and would report a missing default printer, which is not what happened.
bool printServerReachable()
{
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                      cupsEncryption(), 1, kConnectMs, nullptr);
    if (!connection)
        return false;
    httpClose(connection);
    return true;
}

// Qt hands a finished document to the print server and does not look at the answer; the
// server's refusal is left in libcups' last error of this thread.
bool sentToPrintServer(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

// Throws the failure in the player's words.  A print service that has ended meanwhile is the
// failure, whatever else went wrong after it: the printer, its queue and the document were
// never the trouble.
[[noreturn]] void fail(PrintFailure failure, const QString& printer = {},
                       const QString& detail = {})
{
    if (failure != PrintFailure::ServiceUnreachable && !printServerReachable())
        failure = PrintFailure::ServiceUnreachable;
    throw PrinterError(printFailureText(failure, printer.toStdString(), detail.toStdString()));
}

} // namespace

std::optional<PrintFailure> jobRefusal(ipp_status_t status)
{
    if (status >= IPP_STATUS_OK && status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return std::nullopt;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return PrintFailure::NotAcceptingJobs;
    case IPP_STATUS_ERROR_NOT_FOUND:
        return PrintFailure::PrinterGone;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return PrintFailure::NotAllowed;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return PrintFailure::ServiceUnreachable;
    default:
        return PrintFailure::JobNotTaken;
    }
}

QtPrinterDevice::QtPrinterDevice(std::function<void(QPrinter&)> prepare)
    : prepare_(std::move(prepare)), font_(printFont())
{
}

QtPrinterDevice::~QtPrinterDevice() = default;

QPrinter& QtPrinterDevice::printer()
{
    if (printer_)
        return *printer_;
    if (!printServerReachable())
        fail(PrintFailure::ServiceUnreachable);
    // Qt quietly falls back to writing a PDF file when there is no default printer; the
    // player would then see a print that went nowhere.  A service that ends while it is asked
    // leaves no printer either; libcups says so in this thread's last error even where the
    // system starts a new server at once.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        fail(cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
                 ? PrintFailure::ServiceUnreachable
                 : PrintFailure::NoDefaultPrinter);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName("Lexipeek Help");
    printer->setCreator("Lexipeek");
    if (prepare_)
        prepare_(*printer);
    if (!printer->isValid())
        fail(PrintFailure::PrinterUnusable, info.printerName());
    printer_ = std::move(printer);
    // A new printer starts as Qt makes it: one portrait copy.
    orientation_ = Orientation::Portrait;
    copies_ = 1;
    return *printer_;
}

double QtPrinterDevice::unitsPerInch() const
{
    return scaleMode_ == ScaleMode::Points ? 72.0 : 1440.0;
}

void QtPrinterDevice::killDoc()
{
    pending_.clear();
    printer_.reset();
    printer();
}

void QtPrinterDevice::setOrientation(Orientation orientation)
{
    printer().setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                      : QPageLayout::Landscape);
    orientation_ = orientation;
}

void QtPrinterDevice::setCopies(int copies)
{
    printer().setCopyCount(copies);
    copies_ = copies;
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
    return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text))
                              * unitsPerInch() / device.resolution());
}

void QtPrinterDevice::printLine(const std::string& text)
{
    const QPrinter& device = printer();
    pending_.push_back({currentX_ * device.resolution() / unitsPerInch(),
                        QString::fromStdString(text)});
}

void QtPrinterDevice::endDoc()
{
    QPrinter& device = printer();
    if (!pending_.empty())
        finishDocument(device);
    pending_.clear();
    printer_.reset();
}

// Lays the pending lines onto pages from the top of the printable area and sends the job.
void QtPrinterDevice::finishDocument(QPrinter& device)
{
    const QString name = device.printerName();
    // Qt names the copies only above one and a landscape page only, so the queue's own
    // defaults would decide the rest: a queue set to print two copies, or to turn the page,
    // would do so.  The job names both.
    QStringList options;
    if (copies_ == 1)
        options << "copies" << "1";
    if (orientation_ == Orientation::Portrait)
        options << "orientation-requested" << "3";
    device.printEngine()->setProperty(kJobOptions, options);
    QPainter painter;
    if (!painter.begin(&device))
        fail(PrintFailure::DocumentNotAccepted, name);
    painter.setFont(font_);
    const QFontMetricsF metrics(font_, &device);
    const double pageHeight = device.pageLayout().paintRectPixels(device.resolution()).height();

    double y = 0;
    for (const PendingLine& line : pending_) {
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!device.newPage()) {
                painter.end();
                fail(PrintFailure::NewPageNotStarted, name);
            }
            y = 0;
        }
        painter.drawText(QPointF(line.x, y + metrics.ascent()), line.text);
        y += metrics.lineSpacing();
    }
    if (!painter.end() || device.printerState() == QPrinter::Error)
        fail(PrintFailure::DocumentNotFinished, name);
    if (sentToPrintServer(device)) {
        if (const std::optional<PrintFailure> refused = jobRefusal(cupsLastError()))
            fail(*refused, name, QString::fromUtf8(cupsLastErrorString()));
    }
}

// The module's entry point (print/print_entry.h).
extern "C" PrinterDevice* lexipeekOpenSystemPrinter()
{
    return new QtPrinterDevice;
}
static_assert(std::is_same_v<decltype(lexipeekOpenSystemPrinter), OpenSystemPrinter>);

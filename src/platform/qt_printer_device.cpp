#include "platform/qt_printer_device.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QtPrinterDevice::QtPrinterDevice(std::function<void(QPrinter&)> prepare)
    : prepare_(std::move(prepare))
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
    if (prepare_)
        prepare_(*printer);
    if (!printer->isValid())
        throw PrinterError(
            QString("The default printer \"%1\" cannot be used. Check its settings and choose "
                    "Print again.").arg(info.printerName()).toStdString());
    printer_ = std::move(printer);
    return *printer_;
}

double QtPrinterDevice::unitsPerInch() const
{
    return scaleMode_ == kScalePoints ? 72.0 : 1440.0;
}

void QtPrinterDevice::KillDoc()
{
    pending_.clear();
    printer_.reset();
    printer();
}

void QtPrinterDevice::SetOrientation(int orientation)
{
    printer().setPageOrientation(orientation == kPortrait ? QPageLayout::Portrait
                                                          : QPageLayout::Landscape);
}

void QtPrinterDevice::SetCopies(int copies)
{
    printer().setCopyCount(copies);
}

void QtPrinterDevice::SetScaleMode(int scaleMode)
{
    if (scaleMode != kScaleTwips && scaleMode != kScalePoints)
        throw PrinterError("The printer was asked for a unit of measure it does not know.");
    scaleMode_ = scaleMode;
}

void QtPrinterDevice::SetCurrentX(float x)
{
    currentX_ = x;
}

float QtPrinterDevice::TextWidth(const std::string& text)
{
    QPrinter& device = printer();
    const QFontMetricsF metrics(font_, &device);
    return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text))
                              * unitsPerInch() / device.resolution());
}

void QtPrinterDevice::PrintLine(const std::string& text)
{
    const QPrinter& device = printer();
    pending_.push_back({currentX_ * device.resolution() / unitsPerInch(),
                        QString::fromStdString(text)});
}

void QtPrinterDevice::EndDoc()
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
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!device.newPage()) {
                painter.end();
                throw PrinterError(QString("The printer \"%1\" could not start a new page.")
                                       .arg(name)
                                       .toStdString());
            }
            y = 0;
        }
        painter.drawText(QPointF(line.x, y + metrics.ascent()), line.text);
        y += metrics.lineSpacing();
    }
    if (!painter.end() || device.printerState() == QPrinter::Error)
        throw PrinterError(
            QString("The printer \"%1\" could not finish the document.").arg(name).toStdString());
}

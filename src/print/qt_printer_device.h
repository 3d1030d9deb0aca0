// The system's default printer behind PrinterDevice, through Qt's print support.
//
// Each call may wait on the print server for as long as it takes: the caller keeps it off the
// thread that must stay answering.  A device is used by one thread at a time.
//
// The lines of a document are kept until endDoc and then laid onto pages and sent as one
// job, so that killDoc can drop a document left unfinished by a failed print: nothing of it
// has reached the printer.  The printer is looked up afresh for each document, and a missing
// default printer, or a print queue that refuses the job, is reported as an error, never
// printed into nothing.  A print service that ends during a print is reported as such,
// whatever failed after it.  The errors' words are those of core/help/print_failures.h.
//
// The text is printed in a serif face of the size a printed page is read at, not in the small
// face of the screen.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <cups/ipp.h>

#include "core/help/print_failures.h"
#include "core/help/printer_device.h"

class QPrinter;

// Book type: a serif at 10.5 points, with the faces the program's package brings named first.
QFont printFont();

// What the print server's answer to a job means for the player: nothing when it took the job.
std::optional<PrintFailure> jobRefusal(ipp_status_t status);

class QtPrinterDevice final : public PrinterDevice {
public:
    // prepare, when given, adjusts each printer before it is used; tests use it to make a
    // printer fail.
    explicit QtPrinterDevice(std::function<void(QPrinter&)> prepare = {});
    ~QtPrinterDevice() override;

    void killDoc() override;
    void setOrientation(Orientation orientation) override;
    void setCopies(int copies) override;
    void setScaleMode(ScaleMode scaleMode) override;
    void setCurrentX(float x) override;
    float textWidth(const std::string& text) override;
    void printLine(const std::string& text) override;
    void endDoc() override;

private:
    struct PendingLine {
        double x;  // printer pixels
        QString text;
    };

    QPrinter& printer();
    double unitsPerInch() const;
    void finishDocument(QPrinter& printer);

    std::function<void(QPrinter&)> prepare_;
    std::unique_ptr<QPrinter> printer_;
    std::vector<PendingLine> pending_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    Orientation orientation_ = Orientation::Portrait;
    int copies_ = 1;
    float currentX_ = 0;
    // The printer's own font, sized for the printer.
    QFont font_;
};

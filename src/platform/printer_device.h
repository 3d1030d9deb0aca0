// The printer as the program uses it: one document at a time, text printed line by line at a
// horizontal position, measured in the printer's own font.  Any failure is a PrinterError
// whose description is meant for the player.
#pragma once

#include <stdexcept>
#include <string>

class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Codes of the printer's settings.
constexpr int kPortrait = 1;        // Orientation
constexpr int kScaleTwips = 1;      // ScaleMode: 1440 to the inch
constexpr int kScalePoints = 2;     // ScaleMode: 72 to the inch

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // Cancels the document pending on the printer, if there is one.
    virtual void KillDoc() = 0;
    virtual void SetOrientation(int orientation) = 0;
    virtual void SetCopies(int copies) = 0;
    virtual void SetScaleMode(int scaleMode) = 0;
    // Where the next printed text begins, in scale units from the left edge of the printable
    // area.
    virtual void SetCurrentX(float x) = 0;
    // The width of a string in the printer's current font, in scale units.
    virtual float TextWidth(const std::string& text) = 0;
    // Prints the string at the current position and moves to the start of the next line,
    // going on at the top of a new page when the page is full.
    virtual void PrintLine(const std::string& text) = 0;
    // Ends the document and releases it to the printer.
    virtual void EndDoc() = 0;
};

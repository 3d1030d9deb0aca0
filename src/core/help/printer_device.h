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

enum class Orientation { Portrait, Landscape };

// The unit of every position and width the printer takes or gives.
enum class ScaleMode {
    Twips,   // 1440 to the inch
    Points,  // 72 to the inch
};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // Cancels the document pending on the printer, if there is one.
    virtual void killDoc() = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setCopies(int copies) = 0;
    virtual void setScaleMode(ScaleMode scaleMode) = 0;
    // Where the next printed text begins, in scale units from the left edge of the printable
    // area.
    virtual void setCurrentX(float x) = 0;
    // The width of a string in the printer's current font, in scale units.
    virtual float textWidth(const std::string& text) = 0;
    // Prints the string at the current position and moves to the start of the next line,
    // going on at the top of a new page when the page is full.
    virtual void printLine(const std::string& text) = 0;
    // Ends the document and releases it to the printer.
    virtual void endDoc() = 0;
};

// Printing the help text: word wrap onto the printer, and the help window's Print command.
#pragma once

#include <optional>
#include <string>

class PrinterDevice;

// The most characters a printed text may hold: the count is a 16-bit signed number, and every
// line break in it counts as two, a carriage return and a line feed.
constexpr int kMaxPrintedCharacters = 32767;

// Prints the text onto the printer's current document, breaking lines only at spaces so that
// no line is wider than lineWidth, and at every '\n'; each line starts at leftMargin.  Both
// are in the printer's scale units.  Words are measured one piece at a time with the
// printer's own width function: a piece is a word with the space before it, and a line is as
// wide as the sum of its pieces.  A '\r' is not printed, so a text with CR LF line ends prints
// as with '\n' alone.  Starts, ends and cancels no document; throws PrinterError for a text
// too long to count, and passes on the printer's errors.
void printWrapped(PrinterDevice& printer, const std::string& text, float lineWidth,
                  float leftMargin);

// The help window's Print command: cancels any document left over from a failed print, then
// prints the text as one portrait copy in points, 6.5 inches wide from 0.75 inch in, and ends
// the document.  Returns the description of the failure that stopped it, or nothing when the
// document went to the printer.  A failed document is left pending for the next print to
// cancel.
std::optional<std::string> printHelpText(PrinterDevice& printer, const std::string& text);

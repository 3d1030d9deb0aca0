#include "core/help/help_printing.h"

#include "core/help/print_failures.h"
#include "core/help/printer_device.h"

#include <algorithm>
#include <cstddef>

#include "core/text/utf8.h"

namespace {

// The characters of a text as printing counts them: a UTF-8 sequence once, and a line break
// as the two characters CR LF (the CR of a CR LF line end being part of it).
std::size_t printedCharacterCount(const std::string& text)
{
    const auto count = [&text](char c) { return std::ranges::count(text, c); };
    return static_cast<std::size_t>(characterCount(text) + count('\n') - count('\r'));
}

std::string withoutLeadingSpaces(const std::string& piece)
{
    const std::size_t first = piece.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : piece.substr(first);
}

} // namespace

void printWrapped(PrinterDevice& printer, const std::string& text, float lineWidth,
                  float leftMargin)
{
    const std::size_t length = printedCharacterCount(text);
    if (length > static_cast<std::size_t>(kMaxPrintedCharacters))
        throw PrinterError(
            printFailureText(PrintFailure::TextTooLong, {}, std::to_string(length)));

    std::string line;   // the output line being built
    float lineRun = 0;  // the sum of the widths of the pieces that make up the line
    std::string piece;  // read since the last break; begins with the space before it

    const auto printText = [&](const std::string& s) {
        printer.setCurrentX(leftMargin);
        printer.printLine(s);
    };
    // A piece that brings the line exactly to its width still fits.
    const auto fits = [&](float pieceWidth) { return !(lineRun + pieceWidth > lineWidth); };

    for (const char c : text) {
        if (c == ' ') {
            const float pieceWidth = printer.textWidth(piece);
            if (!fits(pieceWidth)) {
                // The word starts the next line without the space that led to it, but the
                // line keeps the width of that space in its running width.
                printText(line);
                line = withoutLeadingSpaces(piece);
                lineRun = pieceWidth;
            } else {
                line += piece;
                lineRun += pieceWidth;
            }
            piece.assign(1, ' ');
        } else if (c == '\n') {
            const float pieceWidth = printer.textWidth(piece);
            if (!fits(pieceWidth)) {
                printText(line);
                const std::string carried = withoutLeadingSpaces(piece);
                if (!carried.empty())
                    printText(carried);
            } else {
                // Printed even when empty, so that an empty line of the text stays one.
                line += piece;
                printText(line);
            }
            line.clear();
            piece.clear();
            lineRun = 0;
        } else if (c == '\r') {
            // The carriage return of a CR LF line end: the line feed ends the line.
        } else {
            piece += c;
        }
    }

    // The text's last line has no line break after it.
    const float pieceWidth = printer.textWidth(piece);
    if (!fits(pieceWidth)) {
        printText(line);
        line = withoutLeadingSpaces(piece);
        piece.clear();
    }
    line += piece;
    if (!line.empty())
        printText(line);
}

std::optional<std::string> printHelpText(PrinterDevice& printer, const std::string& text)
{
    constexpr float kPointsPerInch = 72;
    try {
        printer.killDoc();
        printer.setOrientation(Orientation::Portrait);
        printer.setCopies(1);
        printer.setScaleMode(ScaleMode::Points);
        printWrapped(printer, text, 6.5f * kPointsPerInch, 0.75f * kPointsPerInch);
        printer.endDoc();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

// Word wrap onto the printer, and the Print command's job, on a printer that records what it
// is asked to do.  Every character is one unit wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_printing.h"
#include "platform/printer_device.h"

namespace {

// Checks word wrap and the whole print job against a fake printer whose text width is the
// character count. Requests other than measuring pass through check(), which fails them when there
// is no printer and otherwise logs them. Printed lines stay pending until EndDoc delivers them or
// KillDoc drops them, so the PrintWrapped tests read lines, while the PrintHelpText tests also
// read calls and delivered. A table of cases covers the wrapping rules; the later tests cover
// request order, failures and the length limit.
class RecordingPrinter : public PrinterDevice {
public:
    std::vector<std::string> calls;     // every request, in order
    std::vector<std::string> measured;  // every string measured
    std::vector<std::string> lines;     // the lines of the pending document
    std::vector<std::string> delivered; // the lines of the last document ended
    // Counted from 0 and used once: the failure sets it back to -1, so the same printer can serve
    // a second print.
    int failOnLine = -1;                // the printer breaks down at this line of the document
    bool noPrinter = false;

    void KillDoc() override
    {
        check("KillDoc");
        lines.clear();
    }
    void SetOrientation(int o) override { check("Orientation " + std::to_string(o)); }
    void SetCopies(int c) override { check("Copies " + std::to_string(c)); }
    void SetScaleMode(int s) override { check("ScaleMode " + std::to_string(s)); }
    void SetCurrentX(float x) override
    {
        check("CurrentX " + std::to_string(static_cast<int>(x)));
        currentX_ = x;
    }
    float TextWidth(const std::string& text) override
    {
        measured.push_back(text);
        return static_cast<float>(text.size());
    }
    void PrintLine(const std::string& text) override
    {
        // Logged before the failure is decided, so a jammed line shows in calls but not in lines.
        check("Line [" + text + "]");
        if (static_cast<int>(lines.size()) == failOnLine) {
            failOnLine = -1;
            throw PrinterError("The printer jammed.");
        }
        lines.push_back(text);
        lineStarts.push_back(currentX_);
    }
    void EndDoc() override
    {
        check("EndDoc");
        delivered = lines;
        lines.clear();
    }

    std::vector<float> lineStarts;

private:
    void check(const std::string& call)
    {
        // Throws before logging, so a request made without a printer leaves no trace in calls.
        if (noPrinter)
            throw PrinterError("There is no default printer.");
        calls.push_back(call);
    }
    // Starts below the margins used here, so a line printed before any SetCurrentX shows up as -1.
    float currentX_ = -1;
};

struct WrapCase {
    const char* name;
    std::string text;
    float lineWidth;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintWrappedCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(PrintWrappedCases, PrintsTheExpectedLines)
{
    const WrapCase& c = GetParam();
    RecordingPrinter printer;
    PrintWrapped(printer, c.text, c.lineWidth, 7);
    EXPECT_EQ(printer.lines, c.expected);
    for (float x : printer.lineStarts)
        EXPECT_EQ(x, 7);  // every line starts at the left margin
}

// A piece is a word with the one space before it, and a line breaks when the next piece would pass
// the width. In CarriedSpaceStillCounts, "aaaaaaaa" is 8 and " bb" 3, making 11, so bb is carried
// but still counts 3; " ccccccc" adds 8, making 11 again, though "bb ccccccc" would show only 10.
// With two spaces at width 5, the lone space is carried and dropped, and " bb" keeps its own.
INSTANTIATE_TEST_SUITE_P(
    Wrap, PrintWrappedCases,
    ::testing::Values(
        WrapCase{"LastWordOfParagraphCarried", "aaaa bbbb cc\r\ndd", 10,
                 {"aaaa bbbb", "cc", "dd"}},
        WrapCase{"LastWordOfTextCarried", "aaaa bbbb cc", 10, {"aaaa bbbb", "cc"}},
        WrapCase{"EndingWithCrLfPrintsNothingMore", "aaaa bbbb\r\n", 10, {"aaaa bbbb"}},
        WrapCase{"EndingWithoutBreakPrintsLastLine", "aa bb\r\ncc dd", 10, {"aa bb", "cc dd"}},
        WrapCase{"TwoBreaksGiveOneEmptyLine", "ab\r\n\r\ncd", 10, {"ab", "", "cd"}},
        WrapCase{"PieceReachingExactlyTheWidthFits", "aaaa bbbbb", 10, {"aaaa bbbbb"}},
        WrapCase{"FillingAtSecondOfTwoSpacesStartsWithOne", "aaaa.  bb", 5, {"aaaa.", " bb"}},
        WrapCase{"WordWiderThanLineStandsAlone", "ab cdefghijklmn op", 10,
                 {"ab", "cdefghijklmn", "op"}},
        // Nothing precedes it on its line, and the line before it is printed even so.
        WrapCase{"WordWiderThanLineFirst", "cdefghijklmn op", 10, {"", "cdefghijklmn", "op"}},
        WrapCase{"WordWiderThanLineAtParagraphEnd", "ab cdefghijklmn\r\nop", 10,
                 {"ab", "cdefghijklmn", "op"}},
        WrapCase{"LeadingSpacesOfUnwrappedLinesKept", "   50 - x\r\n 100 - y\r\n", 20,
                 {"   50 - x", " 100 - y"}},
        // A carried word loses its space but its line still counts the space's width.
        WrapCase{"CarriedSpaceStillCounts", "aaaaaaaa bb ccccccc", 10,
                 {"aaaaaaaa", "bb", "ccccccc"}},
        WrapCase{"EmptyText", "", 10, {}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(PrintWrapped, MeasuresEachPieceOnceAndNeverAWholeLine)
{
    RecordingPrinter printer;
    PrintWrapped(printer, "aa bb  cc\r\ndd", 100, 0);
    // Each space starts a new piece, so the double space gives a lone space and then " cc"; the
    // line break itself is not measured.
    EXPECT_EQ(printer.measured, (std::vector<std::string>{"aa", " bb", " ", " cc", "dd"}));
    EXPECT_EQ(printer.lines, (std::vector<std::string>{"aa bb  cc", "dd"}));
}

TEST(PrintHelpText, PrintsOnePortraitCopyInPoints468Wide54In)
{
    RecordingPrinter printer;
    const std::string word(60, 'w');  // seven such words make 426 points, eight 487
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += (i ? " " : "") + word;

    EXPECT_EQ(PrintHelpText(printer, text), std::nullopt);

    const std::string seven = word + " " + word + " " + word + " " + word + " " + word + " "
                              + word + " " + word;
    // KillDoc comes first to drop a leftover document, and the left position is set again before
    // each line. The eighth word loses its space when carried, as 426 + 61 = 487 passes 468.
    EXPECT_EQ(printer.calls,
              (std::vector<std::string>{"KillDoc", "Orientation 1", "Copies 1", "ScaleMode 2",
                                        "CurrentX 54", "Line [" + seven + "]", "CurrentX 54",
                                        "Line [" + word + "]", "EndDoc"}));
}

TEST(PrintHelpText, EmptyTextStillEndsTheDocument)
{
    RecordingPrinter printer;
    EXPECT_EQ(PrintHelpText(printer, ""), std::nullopt);
    // With no text there is no line to place, so EndDoc follows the setup directly.
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"KillDoc", "Orientation 1", "Copies 1",
                                                       "ScaleMode 2", "EndDoc"}));
}

TEST(PrintHelpText, FailureStopsThePrintAndTheNextPrintCancelsTheLeftover)
{
    RecordingPrinter printer;
    printer.failOnLine = 1;
    // PrintHelpText returns the PrinterError's text instead of letting it escape. Index 1 is the
    // second line, so "one" is already pending when the printer jams.
    EXPECT_EQ(PrintHelpText(printer, "one\r\ntwo\r\nthree"), "The printer jammed.");
    EXPECT_EQ(printer.calls.back(), "Line [two]");  // neither ended nor cancelled
    EXPECT_EQ(printer.lines, std::vector<std::string>{"one"});

    printer.calls.clear();
    EXPECT_EQ(PrintHelpText(printer, "four"), std::nullopt);
    EXPECT_EQ(printer.calls.front(), "KillDoc");
    // Without the opening KillDoc, "one" would still be pending and be delivered ahead of "four".
    EXPECT_EQ(printer.delivered, std::vector<std::string>{"four"});
}

TEST(PrintHelpText, NoPrinterIsReported)
{
    RecordingPrinter printer;
    printer.noPrinter = true;
    EXPECT_EQ(PrintHelpText(printer, "text"), "There is no default printer.");
}

TEST(PrintHelpText, TextTooLongToCountIsRefusedBeforeAnyLine)
{
    RecordingPrinter printer;
    const std::optional<std::string> failure = PrintHelpText(printer, std::string(32768, 'x'));
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("too long"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("32767"), std::string::npos) << *failure;
    EXPECT_TRUE(printer.lines.empty());
    // The refusal comes after the setup requests but before the first CurrentX, and the document
    // is not ended.
    EXPECT_EQ(printer.calls.back(), "ScaleMode 2");

    // The longest countable text prints: one word far wider than the line.
    RecordingPrinter roomy;
    EXPECT_EQ(PrintHelpText(roomy, std::string(32767, 'x')), std::nullopt);
    EXPECT_EQ(roomy.delivered.size(), 2u);  // the empty line before it, then the word
}

} // namespace

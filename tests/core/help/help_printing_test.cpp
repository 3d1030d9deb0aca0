// Word wrap onto the printer, and the Print command's job, on a printer that records what it
// is asked to do.  Every character is one unit wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/help/help_printing.h"
#include "core/help/printer_device.h"

namespace {

class RecordingPrinter : public PrinterDevice {
public:
    std::vector<std::string> calls;     // every request, in order
    std::vector<std::string> measured;  // every string measured
    std::vector<std::string> lines;     // the lines of the pending document
    std::vector<std::string> delivered; // the lines of the last document ended
    int failOnLine = -1;                // the printer breaks down at this line of the document
    bool noPrinter = false;

    void killDoc() override
    {
        check("killDoc");
        lines.clear();
    }
    void setOrientation(Orientation o) override
    {
        check(o == Orientation::Portrait ? "portrait" : "landscape");
    }
    void setCopies(int c) override { check("copies " + std::to_string(c)); }
    void setScaleMode(ScaleMode s) override
    {
        check(s == ScaleMode::Points ? "points" : "twips");
    }
    void setCurrentX(float x) override
    {
        check("x " + std::to_string(static_cast<int>(x)));
        currentX_ = x;
    }
    float textWidth(const std::string& text) override
    {
        measured.push_back(text);
        return static_cast<float>(text.size());
    }
    void printLine(const std::string& text) override
    {
        check("line [" + text + "]");
        if (static_cast<int>(lines.size()) == failOnLine) {
            failOnLine = -1;
            throw PrinterError("The printer jammed.");
        }
        lines.push_back(text);
        lineStarts.push_back(currentX_);
    }
    void endDoc() override
    {
        check("endDoc");
        delivered = lines;
        lines.clear();
    }

    std::vector<float> lineStarts;

private:
    void check(const std::string& call)
    {
        if (noPrinter)
            throw PrinterError("There is no default printer.");
        calls.push_back(call);
    }
    float currentX_ = -1;
};

struct WrapCase {
    const char* name;
    std::string text;
    float lineWidth;
    std::vector<std::string> expected;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintWrappedCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(PrintWrappedCases, PrintsTheExpectedLines)
{
    const WrapCase& c = GetParam();
    RecordingPrinter printer;
    printWrapped(printer, c.text, c.lineWidth, 7);
    EXPECT_EQ(printer.lines, c.expected);
    for (float x : printer.lineStarts)
        EXPECT_EQ(x, 7);  // every line starts at the left margin
}

INSTANTIATE_TEST_SUITE_P(
    Wrap, PrintWrappedCases,
    ::testing::Values(
        WrapCase{"LastWordOfParagraphCarried", "aaaa bbbb cc\ndd", 10,
                 {"aaaa bbbb", "cc", "dd"}},
        WrapCase{"LastWordOfTextCarried", "aaaa bbbb cc", 10, {"aaaa bbbb", "cc"}},
        WrapCase{"EndingWithBreakPrintsNothingMore", "aaaa bbbb\n", 10, {"aaaa bbbb"}},
        WrapCase{"CrLfBreaksPrintAsLineFeeds", "ab\r\n\r\ncd\r\n", 10, {"ab", "", "cd"}},
        WrapCase{"EndingWithoutBreakPrintsLastLine", "aa bb\ncc dd", 10, {"aa bb", "cc dd"}},
        WrapCase{"TwoBreaksGiveOneEmptyLine", "ab\n\ncd", 10, {"ab", "", "cd"}},
        WrapCase{"PieceReachingExactlyTheWidthFits", "aaaa bbbbb", 10, {"aaaa bbbbb"}},
        WrapCase{"FillingAtSecondOfTwoSpacesStartsWithOne", "aaaa.  bb", 5, {"aaaa.", " bb"}},
        WrapCase{"WordWiderThanLineStandsAlone", "ab cdefghijklmn op", 10,
                 {"ab", "cdefghijklmn", "op"}},
        // Nothing precedes it on its line, and the line before it is printed even so.
        WrapCase{"WordWiderThanLineFirst", "cdefghijklmn op", 10, {"", "cdefghijklmn", "op"}},
        WrapCase{"WordWiderThanLineAtParagraphEnd", "ab cdefghijklmn\nop", 10,
                 {"ab", "cdefghijklmn", "op"}},
        WrapCase{"LeadingSpacesOfUnwrappedLinesKept", "   50 - x\n 100 - y\n", 20,
                 {"   50 - x", " 100 - y"}},
        // A carried word loses its space but its line still counts the space's width.
        WrapCase{"CarriedSpaceStillCounts", "aaaaaaaa bb ccccccc", 10,
                 {"aaaaaaaa", "bb", "ccccccc"}},
        WrapCase{"EmptyText", "", 10, {}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(PrintWrapped, MeasuresEachPieceOnceAndNeverAWholeLine)
{
    RecordingPrinter printer;
    printWrapped(printer, "aa bb  cc\ndd", 100, 0);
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

    EXPECT_EQ(printHelpText(printer, text), std::nullopt);

    const std::string seven = word + " " + word + " " + word + " " + word + " " + word + " "
                              + word + " " + word;
    EXPECT_EQ(printer.calls,
              (std::vector<std::string>{"killDoc", "portrait", "copies 1", "points", "x 54",
                                        "line [" + seven + "]", "x 54",
                                        "line [" + word + "]", "endDoc"}));
}

TEST(PrintHelpText, EmptyTextStillEndsTheDocument)
{
    RecordingPrinter printer;
    EXPECT_EQ(printHelpText(printer, ""), std::nullopt);
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"killDoc", "portrait", "copies 1", "points",
                                                       "endDoc"}));
}

TEST(PrintHelpText, FailureStopsThePrintAndTheNextPrintCancelsTheLeftover)
{
    RecordingPrinter printer;
    printer.failOnLine = 1;
    EXPECT_EQ(printHelpText(printer, "one\ntwo\nthree"), "The printer jammed.");
    EXPECT_EQ(printer.calls.back(), "line [two]");  // neither ended nor cancelled
    EXPECT_EQ(printer.lines, std::vector<std::string>{"one"});

    printer.calls.clear();
    EXPECT_EQ(printHelpText(printer, "four"), std::nullopt);
    EXPECT_EQ(printer.calls.front(), "killDoc");
    EXPECT_EQ(printer.delivered, std::vector<std::string>{"four"});
}

TEST(PrintHelpText, NoPrinterIsReported)
{
    RecordingPrinter printer;
    printer.noPrinter = true;
    EXPECT_EQ(printHelpText(printer, "text"), "There is no default printer.");
}

TEST(PrintHelpText, TextTooLongToCountIsRefusedBeforeAnyLine)
{
    RecordingPrinter printer;
    const std::optional<std::string> failure = printHelpText(printer, std::string(32768, 'x'));
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("too long"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("32767"), std::string::npos) << *failure;
    EXPECT_TRUE(printer.lines.empty());
    EXPECT_EQ(printer.calls.back(), "points");

    // The longest countable text prints: one word far wider than the line.
    RecordingPrinter roomy;
    EXPECT_EQ(printHelpText(roomy, std::string(32767, 'x')), std::nullopt);
    EXPECT_EQ(roomy.delivered.size(), 2u);  // the empty line before it, then the word

    // A line break counts as the two characters CR LF.
    EXPECT_NE(printHelpText(roomy, std::string(16383, '\n') + "xx"), std::nullopt);
    EXPECT_EQ(printHelpText(roomy, std::string(16383, '\n') + "x"), std::nullopt);
}

} // namespace

// Every way a print can fail, in the words the player reads.
#include <gtest/gtest.h>

#include <string>

#include "core/help/print_failures.h"

namespace {

// Feeds printFailureText a table of failures and compares each message with its full wording,
// character for character. A row pairs a PrintFailure with the two strings that go with it, and
// one loop checks the rows independently, so their order carries no meaning.
struct FailureCase {
    PrintFailure failure;
    // The printer's name in most rows, the module's path for ModuleNotLoaded. Empty means there is
    // nothing to name: ServiceUnreachable says where nothing was printed only when "Office" is
    // given.
    std::string about;
    // Appears in parentheses for JobNotTaken and ModuleNotLoaded, and as the character count for
    // TextTooLong.
    std::string detail;
    std::string text;
};

TEST(PrintFailureText, EachFailureInThePlayersWords)
{
    // A PrintFailure value is tested only if it has a row here, so a new one needs its own. 32768
    // is the shortest length over the limit of 32767. The texts are adjacent literals joined into
    // one, so the space that ends a piece is part of the expected message.
    const FailureCase cases[] = {
        {PrintFailure::ServiceUnreachable, "", "",
         "The print service of this computer could not be reached, so nothing was printed. "
         "Check that printing is set up and running, then choose Print again."},
        {PrintFailure::ServiceUnreachable, "Office", "",
         "The print service of this computer could not be reached, so nothing was printed on "
         "\"Office\". Check that printing is set up and running, then choose Print again."},
        {PrintFailure::ServiceNotAnswering, "", "",
         "The print service of this computer is not answering, so nothing was printed. Check "
         "that printing is running, then choose Print again."},
        {PrintFailure::NoDefaultPrinter, "", "",
         "There is no default printer, so nothing can be printed. Set up a printer, make it the "
         "default printer, and choose Print again."},
        {PrintFailure::PrinterUnusable, "Office", "",
         "The default printer \"Office\" cannot be used. Check its settings and choose Print "
         "again."},
        {PrintFailure::DocumentNotAccepted, "Office", "",
         "The printer \"Office\" did not accept the document. Check that it is ready and choose "
         "Print again."},
        {PrintFailure::NewPageNotStarted, "Office", "",
         "The printer \"Office\" could not start a new page."},
        {PrintFailure::DocumentNotFinished, "Office", "",
         "The printer \"Office\" could not finish the document."},
        {PrintFailure::NotAcceptingJobs, "Office", "",
         "The printer \"Office\" is not accepting print jobs at the moment, so nothing was "
         "printed. Ask whoever looks after the printer to let it accept jobs again, then choose "
         "Print again."},
        {PrintFailure::PrinterGone, "Office", "",
         "The printer \"Office\" is no longer there, so nothing was printed. Choose another "
         "default printer and choose Print again."},
        {PrintFailure::NotAllowed, "Office", "",
         "You are not allowed to print on the printer \"Office\", so nothing was printed. Ask "
         "whoever looks after the printer to let you use it."},
        {PrintFailure::JobNotTaken, "Office", "Internal Server Error",
         "The printer \"Office\" did not take the document (Internal Server Error), so nothing "
         "was printed. Check the printer and choose Print again."},
        {PrintFailure::TextTooLong, "", "32768",
         "The text is too long to print: it has 32768 characters, and at most 32767 can be "
         "printed."},
        {PrintFailure::ModuleNotLoaded, "/opt/lib/liblexipeek-print.so", "file not found",
         "Lexipeek cannot print: its printing module \"/opt/lib/liblexipeek-print.so\" could "
         "not be loaded (file not found). Installing Lexipeek again should bring it back."},
    };
    for (const FailureCase& test : cases) {
        // The rows share one EXPECT_EQ, so the trace tells which of them failed.
        SCOPED_TRACE(test.text);
        EXPECT_EQ(printFailureText(test.failure, test.about, test.detail), test.text);
    }
}

} // namespace

// What the player is told when a print fails: one row for each way it can fail, saying what
// happened and, where there is something to do, what to do about it.  The print module, the
// help window and the core's own printing all take their words from here.
//
// Written out in this header, so that the print module, which links no part of the core,
// takes its words from here as well.
#pragma once

#include <string>

#include "core/help/help_printing.h"

enum class PrintFailure {
    ServiceUnreachable,     // no print service answers, or it ended while it was asked
    ServiceNotAnswering,    // the print service took longer than the help window waits
    NoDefaultPrinter,
    PrinterUnusable,        // the default printer cannot be set up for a document
    DocumentNotAccepted,    // the printer would not start the document
    NewPageNotStarted,
    DocumentNotFinished,
    NotAcceptingJobs,       // the print server's answers to a job: the queue refuses jobs,
    PrinterGone,            // the queue is gone,
    NotAllowed,             // the player may not use it,
    JobNotTaken,            // or any other refusal
    TextTooLong,            // more characters than a print can count
    ModuleNotLoaded,        // the program's print module could not be loaded
};

// The player's words for a failure.  about is what it happened to: the printer's name, or the
// module's file for ModuleNotLoaded; detail is what the system said of it (the print server's
// reason, the loader's error) or, for TextTooLong, the text's length in characters.  A row
// uses what it needs; ServiceUnreachable names the printer only when it is given one.
inline std::string printFailureText(PrintFailure failure, const std::string& about = {},
                                    const std::string& detail = {})
{
    const std::string printer = "\"" + about + "\"";
    switch (failure) {
    case PrintFailure::ServiceUnreachable:
        return "The print service of this computer could not be reached, so nothing was printed"
               + (about.empty() ? std::string() : " on " + printer)
               + ". Check that printing is set up and running, then choose Print again.";
    case PrintFailure::ServiceNotAnswering:
        return "The print service of this computer is not answering, so nothing was printed. "
               "Check that printing is running, then choose Print again.";
    case PrintFailure::NoDefaultPrinter:
        return "There is no default printer, so nothing can be printed. Set up a printer, make "
               "it the default printer, and choose Print again.";
    case PrintFailure::PrinterUnusable:
        return "The default printer " + printer
               + " cannot be used. Check its settings and choose Print again.";
    case PrintFailure::DocumentNotAccepted:
        return "The printer " + printer
               + " did not accept the document. Check that it is ready and choose Print again.";
    case PrintFailure::NewPageNotStarted:
        return "The printer " + printer + " could not start a new page.";
    case PrintFailure::DocumentNotFinished:
        return "The printer " + printer + " could not finish the document.";
    case PrintFailure::NotAcceptingJobs:
        return "The printer " + printer
               + " is not accepting print jobs at the moment, so nothing was printed. Ask "
                 "whoever looks after the printer to let it accept jobs again, then choose "
                 "Print again.";
    case PrintFailure::PrinterGone:
        return "The printer " + printer
               + " is no longer there, so nothing was printed. Choose another default printer "
                 "and choose Print again.";
    case PrintFailure::NotAllowed:
        return "You are not allowed to print on the printer " + printer
               + ", so nothing was printed. Ask whoever looks after the printer to let you use "
                 "it.";
    case PrintFailure::JobNotTaken:
        return "The printer " + printer + " did not take the document (" + detail
               + "), so nothing was printed. Check the printer and choose Print again.";
    case PrintFailure::TextTooLong:
        return "The text is too long to print: it has " + detail
               + " characters, and at most "
               + std::to_string(kMaxPrintedCharacters) + " can be printed.";
    case PrintFailure::ModuleNotLoaded:
        return "Lexipeek cannot print: its printing module " + printer + " could not be loaded ("
               + detail + "). Installing Lexipeek again should bring it back.";
    }
    return {};
}

// Printing is a module of its own, liblexipeek-print.so: the system's printer through Qt's
// print support and the print server's library.  The program loads it the first time the
// player prints, so that starting the game loads neither.
#pragma once

#include <filesystem>
#include <memory>

#include "core/help/printer_device.h"

// The module of the program that runs from programFolder: the one installed beside it, in
// lib/lexipeek beside bin (in the build tree, beside src), when it is there; otherwise the
// one where installing this build puts it.
std::filesystem::path printModuleFor(const std::filesystem::path& programFolder);

// The system's default printer, from the module in the given file.  The module is loaded on
// the first call and stays loaded.  Throws PrinterError, in the player's words, when the
// module cannot be loaded.
std::unique_ptr<PrinterDevice> openSystemPrinter(const std::filesystem::path& module);

// The module installed with the running program.
std::filesystem::path installedPrintModule();

// The one function the print module offers, which the program looks up by name once it has
// loaded the module: a new printer device for the system's default printer, owned by the
// caller.
#pragma once

#include "core/help/printer_device.h"

using OpenSystemPrinter = PrinterDevice* ();
inline constexpr char kOpenSystemPrinterSymbol[] = "lexipeekOpenSystemPrinter";

#include "ui/help/print_module.h"

#include <QCoreApplication>

#include <dlfcn.h>


#include "core/platform/installed_file.h"
#include "core/help/print_failures.h"
#include "print/print_entry.h"

// The build names both places.
std::filesystem::path printModuleFor(const std::filesystem::path& programFolder)
{
    return installedFile(programFolder, LEXIPEEK_PRINT_MODULE_FROM_PROGRAM,
                         LEXIPEEK_PRINT_MODULE_FILE);
}

std::unique_ptr<PrinterDevice> openSystemPrinter(const std::filesystem::path& module)
{
    // Never closed: the printers it makes run its code, and a module is loaded only once
    // however often it is opened.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* failure = nullptr;
    OpenSystemPrinter* open = nullptr;
    if (!handle)
        failure = ::dlerror();
    else if (!(open = reinterpret_cast<OpenSystemPrinter*>(
                   ::dlsym(handle, kOpenSystemPrinterSymbol))))
        failure = ::dlerror();
    if (!open)
        throw PrinterError(printFailureText(PrintFailure::ModuleNotLoaded, module.string(),
                                            failure ? failure : "no reason given"));
    return std::unique_ptr<PrinterDevice>(open());
}

std::filesystem::path installedPrintModule()
{
    return printModuleFor(QCoreApplication::applicationDirPath().toStdString());
}

// libFuzzer entry point: arbitrary bytes as the settings file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes have no terminating zero, so the view carries their size.
    const std::string broken =
        checkSettingsBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "settings reader: %s\n", broken.c_str());
        // libFuzzer takes the abort for a crash and keeps the input that caused it.
        std::abort();
    }
    return 0;
}

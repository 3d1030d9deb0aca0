// A colour as red, green and blue, 0 to 255 each.
#pragma once

#include <cstdint>

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

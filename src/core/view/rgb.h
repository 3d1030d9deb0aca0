// A colour as the program names it: red, green and blue from 0 to 255.
#pragma once

#include <cstdint>

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

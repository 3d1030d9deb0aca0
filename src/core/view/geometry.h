// Where a control stands and how large it is, in twips, with the size of its font.
// Single-precision, so that halves of a twip survive the layout's arithmetic.
#pragma once

struct Geometry {
    float left = 0, top = 0, width = 0, height = 0;
    float fontSize = 0;  // points; 0 for a control whose font the layout never changes

    friend bool operator==(const Geometry&, const Geometry&) = default;
};

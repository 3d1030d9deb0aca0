// A control's rectangle in twips, and the size of its font.
#pragma once

struct Geometry {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    float FontSize = 0;  // points; 0 for a control whose font the layout never changes

    friend bool operator==(const Geometry&, const Geometry&) = default;
};

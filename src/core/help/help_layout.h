// Where the help window and the About panel stand and how large they are, in twips.
#pragma once

#include "core/view/geometry.h"

// The help window's two sizes.  The window's rectangle is its outer one, in screen
// coordinates; the text box's is relative to the window's inside area, below the menu bar.
struct HelpSize {
    float fontSize;  // points, of the text box
    float top, height, left, width;
    float boxLeft, boxWidth, boxHeight;
    bool largeEnabled, smallEnabled;
};

inline constexpr HelpSize kHelpLarge{12, 1200, 5400, 300, 9000, 100, 8800, 4400, false, true};
inline constexpr HelpSize kHelpSmall{9, 300, 6405, 6090, 3435, 100, 3125, 5295, true, false};

// A new help window: its inside area on the screen, and its text box.  The box's Top never
// changes after this.
inline constexpr Geometry kHelpInsideAtCreation{6150, 930, 3315, 5715};
inline constexpr Geometry kHelpBoxAtCreation{120, 120, 3135, 5295};

// The About panel: its inside area on the screen, and its controls.
inline constexpr Geometry kAboutInside{2760, 930, 4110, 3975};
inline constexpr Geometry kAboutTitle{240, 120, 3615, 2055, 12};
inline constexpr Geometry kAboutDetails{360, 2280, 3495, 1095};
inline constexpr Geometry kAboutContinue{2520, 3480, 1215, 375};

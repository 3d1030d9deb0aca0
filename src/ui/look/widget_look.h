// Maps the program's units and looks onto Qt widgets: twips, RGB colours and font faces.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QStringList>

#include <vector>

#include "core/view/geometry.h"
#include "core/view/rgb.h"

class QWidget;

// 15 twips make one device-independent pixel (1440 twips an inch at 96 pixels an inch).
constexpr double kTwipsPerPixel = 15.0;

int twipsToPixels(double twips);

// A rectangle in pixels whose edges are the rounded twips edges, so that neighbouring
// controls stay neighbours whatever halves of a twip arise.
QRect twipsToPixels(const Geometry& geometry);

QColor toQColor(Rgb colour);

// Sets the colour of the given palette roles of a widget in every state, enabled or not; the
// other roles, such as a scroll bar's, keep what they had.
void setColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, Rgb colour);

// Sets the colour of a widget's face (and its text) in every state, enabled or not.
void setBackground(QWidget* widget, Rgb colour);
void setForeground(QWidget* widget, Rgb colour);

// A window that takes no input for a while but keeps its looks.  Qt draws a disabled window
// greyed, so meanwhile its colours for the disabled state are those of the enabled one, and
// the controls that are disabled on their own keep the looks they have.  Returns the palette
// the window takes input with, which takeInputAgain() gives back.
QPalette takeNoInput(QWidget* window);
void takeInputAgain(QWidget* window, const QPalette& paletteWithInput);

// The named faces, with the nearest serif or sans-serif face installed standing in for them.
QFont serifFont(double pointSize);      // "MS Serif"
QFont sansSerifFont(double pointSize);  // "MS Sans Serif"

// The font of the controls for which the program names none: a small sans-serif face,
// narrow enough for four-digit scores in the score columns.
QFont dialogFont();

// Every face the program draws its texts with, on screen and printed, each as the list of
// families it is asked for by.
std::vector<QStringList> programFaces();

// Roles for assistive technologies that a widget's class does not give it.
#pragma once

#include <QAccessible>

class QWidget;

// From now on the widget reads to a screen reader as the given role (a plain top-level
// QWidget reads as a "filler", for instance, where it is a dialog).  Set it before the
// widget is first shown or queried: interfaces are created once and kept.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// How the whole program reads to a screen reader, set once before its first window: the
// accessibility events that reach it (ui/accessibility/accessible_events.h), one-line text boxes read whole
// (ui/accessibility/accessible_line_edit.h), menu items that say whether they are checked
// (ui/accessibility/accessible_check_item.h), and the application named for people.
#pragma once

// The application reads as "Lexipeek", where the desktop knows it by its desktop file's id: a
// screen reader puts the application's name at the head of every braille line and says it
// when the game's window is reached from another.
void useProgramAccessibility();

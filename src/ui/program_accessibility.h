// How the whole program reads to a screen reader, set once before its first window: the
// accessibility events that reach it (ui/accessible_events.h), one-line text boxes read whole
// (ui/accessible_line_edit.h), and menu items that say whether they are checked
// (ui/accessible_check_item.h).
#pragma once

void useProgramAccessibility();

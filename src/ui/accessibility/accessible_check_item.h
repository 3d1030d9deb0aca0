// How a screen reader reads a menu item with a check mark.
//
// Qt 6.4 gives such an item the plain menu-item role and does not tell that it can be checked,
// so Orca 43 says "checked" of the checked one and nothing of the others.  From the call on, a
// checkable item of a menu that is not checked says so in its name: "All Words, not checked".
#pragma once

void readCheckItemsWithTheirState();

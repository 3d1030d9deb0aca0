/*
 * Gathers the three program-wide accessibility set-up calls into one, keeping no state itself.
 */
#include "ui/program_accessibility.h"

#include "ui/accessible_check_item.h"
#include "ui/accessible_events.h"
#include "ui/accessible_line_edit.h"

void useProgramAccessibility()
{
    filterAccessibleEvents();
    readLineEditsWhole();
    readCheckItemsWithTheirState();
}

#include "ui/accessibility/accessible_events.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

namespace {

QAccessible::UpdateHandler passedTo = nullptr;  // what received the events before the filter
bool installed = false;
QPointer<QObject> focusToldOf;                 // the last control a focus event was sent for
int quietScopes = 0;

void filter(QAccessibleEvent* event);

// A locked text box: its caret and selection are no news to the ear.
bool isLocked(QObject* object)
{
    const auto* box = qobject_cast<QLineEdit*>(object);
    return box != nullptr && box->isReadOnly();
}

// On to what received the events before: a handler put in place earlier, or Qt's own way to
// the screen reader's bridge.
void pass(QAccessibleEvent* event)
{
    if (passedTo != nullptr) {
        passedTo(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

void filter(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::Focus:
        focusToldOf = event->object();
        break;
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (quietScopes > 0 || event->object() == nullptr || event->object() != focusToldOf
            || isLocked(event->object()))
            return;
        break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        if (quietScopes > 0)
            return;
        break;
    default:
        break;
    }
    pass(event);
}

} // namespace

void filterAccessibleEvents()
{
    if (installed)
        return;
    installed = true;
    passedTo = QAccessible::installUpdateHandler(filter);
}

QuietTextChanges::QuietTextChanges()
{
    ++quietScopes;
}

QuietTextChanges::~QuietTextChanges()
{
    --quietScopes;
}

#include "ui/accessibility/program_accessibility.h"

#include <QAccessibleObject>
#include <QCoreApplication>

#include "ui/accessibility/accessible_check_item.h"
#include "ui/accessibility/accessible_events.h"
#include "ui/accessibility/accessible_line_edit.h"

namespace {

// Qt names the application by its application name, which must stay the desktop file's id:
// the window manager matches the window's class to the desktop file by it.
class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Lexipeek");
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* namedApplication(const QString&, QObject* object)
{
    if (object == nullptr || object != QCoreApplication::instance())
        return nullptr;
    return new NamedApplication;
}

} // namespace

void useProgramAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(namedApplication);
        return true;
    }();
    (void)installed;
    filterAccessibleEvents();
    readLineEditsWhole();
    readCheckItemsWithTheirState();
}

/*
 * Stores a widget's role as a dynamic property, which a factory, installed once on the first call,
 * reads when Qt asks for the widget's interface.
 */
#include "ui/accessibility/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const kRoleProperty = "lexipeekAccessibleRole";

QAccessibleInterface* widgetWithRole(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Without a stored role, null leaves the widget to the other factories and Qt's own.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(widgetWithRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

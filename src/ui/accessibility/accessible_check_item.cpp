/*
 * Gives a checkable menu action an accessibility interface of its own, so that its name can carry
 * the unchecked state. checkItemFace, installed as a Qt accessibility factory, answers for
 * checkable actions that sit in a menu and leaves other objects to the other factories. The
 * interface it returns keeps no copy of caption or state: each query reads the live action and its
 * menu, so a toggle shows at the next query.
 */
#include "ui/accessibility/accessible_check_item.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "core/speech/announcements.h"

namespace {

class AccessibleCheckItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleCheckItem(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

    bool isValid() const override { return menu_ && item_; }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !item_)
            return {};
        // The caption without its mnemonic marks; "&&" stands for one "&".
        const QString caption = item_->text();
        QString name;
        // An ampersand is skipped and the character after it is taken unseen, so "&All" gives
        // "All" and "A && B" gives "A & B". One at the very end marks nothing and stays.
        for (int i = 0; i < caption.size(); ++i) {
            if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            name += caption.at(i);
        }
        // Orca says "checked" of a checked item: the others say so themselves.
        if (!item_->isChecked())
            name += QLatin1String(kNotChecked);
        return name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The geometry is relative to the menu, while a screen reader needs screen coordinates: an
        // item at (0, 24) in a menu at (100, 50) is reported at (100, 74).
        const QRect inMenu = menu_->actionGeometry(item_);
        return QRect(menu_->mapToGlobal(inMenu.topLeft()), inMenu.size());
    }
    // A menu item still: its menu counts only those among its children.
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.checkable = true;
        state.checked = item_->isChecked();
        state.focusable = true;
        state.focused = menu_->activeAction() == item_;
        state.disabled = !item_->isEnabled();
        state.invisible = !item_->isVisible() || !menu_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() && isValid() && item_->isEnabled())
            item_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Both turn null by themselves when the menu or the action is deleted, since a screen reader
    // may still hold this interface then; hence the checks before each use.
    QPointer<QMenu> menu_;
    QPointer<QAction> item_;
};

QAccessibleInterface* checkItemFace(const QString& className, QObject* object)
{
    auto* item = className == QLatin1String("QAction") ? qobject_cast<QAction*>(object) : nullptr;
    if (item == nullptr || !item->isCheckable())
        return nullptr;
    // The associated objects can include toolbars and other widgets. The first menu found becomes
    // the parent and gives the position, even if the action sits in several.
    for (QObject* owner : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return new AccessibleCheckItem(menu, item);
    return nullptr;
}

} // namespace

void readCheckItemsWithTheirState()
{
    // The initialiser of a local static runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(checkItemFace);
        return true;
    }();
    (void)installed;
}

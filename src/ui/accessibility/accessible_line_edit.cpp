/*
 * Replaces the accessibility interface of line edits with one that reports text, caret, selection
 * and editing straight from the box. lineEditFace is the factory that makes it, and
 * readLineEditsWhole installs that factory. A box marked by sayTextInNameOnly takes another role
 * and looks empty to the text interface, while its value can still be asked for. The mark is kept
 * on the box itself and read at each query, so it also works on a box whose interface already
 * exists.
 */
#include "ui/accessibility/accessible_line_edit.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

constexpr char kTextInName[] = "lexipeekTextInName";

class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    bool textInName() const { return box()->property(kTextInName).toBool(); }

    QAccessible::Role role() const override
    {
        return textInName() ? QAccessible::Client : QAccessible::EditableText;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        // With any echo mode but Normal the value is what the box displays, so a password comes
        // out as its mask characters. An empty result falls through to the base class, which also
        // answers for the name and the description.
        if (t == QAccessible::Value)
            text = box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        if (box()->echoMode() != QLineEdit::Normal)
            state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // The caller gets an untyped pointer, so each cast has to select the matching base: with
        // several bases their addresses within the object differ.
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text.  A locked box's selection is no news to the ear: a square tabbed into would
    // be read as its letter "selected".
    bool selects() const { return box()->hasSelectedText() && !box()->isReadOnly(); }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && selects()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return selects() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // The accessibility call gives an end, the box wants a length: 2 to 5 becomes start 2,
        // length 3.
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    // Agrees with the character count of 0 that a marked box reports; a caret beyond it would
    // point outside the text.
    int cursorPosition() const override { return textInName() ? 0 : box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        if (textInName())
            return QString();
        const QString shown = text(QAccessible::Value);
        // The end is exclusive: 1 to 3 of "HELLO" gives "EL". An end past the text is cut to what
        // is there.
        return start < 0 || end < start ? QString() : shown.mid(start, end - start);
    }
    int characterCount() const override { return textInName() ? 0 : box()->text().size(); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(box()->font());
        const QString shown = box()->displayText();
        const QRect inside = box()->contentsRect();
        int left = inside.left();
        // Centred text starts after half the free width: 40 pixels of text in 100 begin 30 from
        // the left. The widths of the characters before the offset are then added, and the place
        // after the last character gets a width of 1, like a caret.
        if (box()->alignment() & Qt::AlignHCenter)
            left += (inside.width() - metrics.horizontalAdvance(shown)) / 2;
        left += metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        const QRect rect(left, inside.top() + (inside.height() - metrics.height()) / 2, width,
                         metrics.height());
        return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return textInName() ? -1 : box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the caret to the start makes the box scroll there; the end is not used.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    // One run of no attributes over the whole text.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // Editing
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (box()->isReadOnly())
            return;
        // Inserting replaces the selection, so this one path serves all three edits: an empty text
        // deletes the range, and an empty range only moves the caret to where the text goes in.
        box()->setSelection(start, end - start);
        box()->insert(text);
    }
};

QAccessibleInterface* lineEditFace(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name first and then with those of its base classes, so a
    // subclass of QLineEdit arrives here too, unless a factory has answered for it before.
    if (className != QLatin1String("QLineEdit") || !object || !object->isWidgetType())
        return nullptr;
    return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
}

} // namespace

void readLineEditsWhole()
{
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFace);
        return true;
    }();
    (void)installed;
}

void sayTextInNameOnly(QLineEdit* box)
{
    // QLineEdit declares no property of this name, so Qt stores it as a dynamic one, which reads
    // as false on boxes never marked.
    box->setProperty(kTextInName, true);
}

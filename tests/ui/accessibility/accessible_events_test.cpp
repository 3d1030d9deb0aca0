// Which of the accessibility events Qt sends on its own go on to a screen reader: the events
// are handed to the filter in the order Qt 6.4 sends them, and recorded where they go on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <vector>

#include "ui/accessibility/accessible_events.h"

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    friend bool operator==(const Heard&, const Heard&) = default;
};
std::vector<Heard> passedOn;

void record(QAccessibleEvent* event)
{
    passedOn.push_back({event->type(), event->object()});
}

class AccessibleEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The filter goes in once a program, in front of the recorder.
        static const QAccessible::UpdateHandler filter = [] {
            QAccessible::installUpdateHandler(record);
            filterAccessibleEvents();
            const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
            QAccessible::installUpdateHandler(installed);
            return installed;
        }();
        filter_ = filter;
        box.setText(QStringLiteral("APPLE"));
        locked.setText(QStringLiteral("L"));
        locked.setReadOnly(true);
        passedOn.clear();
    }

    // Hands the filter an event as Qt would, and tells whether it went on.
    bool goesOn(QAccessibleEvent&& event)
    {
        const std::size_t before = passedOn.size();
        filter_(&event);
        return passedOn.size() > before;
    }
    bool caretGoesOn(QObject* control) { return goesOn(QAccessibleTextCursorEvent(control, 0)); }
    bool selectionGoesOn(QObject* control)
    {
        return goesOn(QAccessibleTextSelectionEvent(control, 0, 5));
    }
    bool insertGoesOn(QObject* control)
    {
        return goesOn(QAccessibleTextInsertEvent(control, 0, QStringLiteral("X")));
    }
    bool focusGoesOn(QObject* control) { return goesOn(QAccessibleEvent(control, QAccessible::Focus)); }

    QAccessible::UpdateHandler filter_ = nullptr;
    QLineEdit first, box, locked;
};

// Tab into a box that selects its text: the selection and the caret come before the focus,
// and would have the screen reader take the focus as known and say nothing of it.
TEST_F(AccessibleEvents, CaretAndSelectionWaitForTheFocus)
{
    ASSERT_TRUE(focusGoesOn(&first));
    EXPECT_FALSE(selectionGoesOn(&box));
    EXPECT_FALSE(caretGoesOn(&box));
    EXPECT_TRUE(focusGoesOn(&box));
    EXPECT_TRUE(caretGoesOn(&box));  // typing moves it: said
    EXPECT_TRUE(selectionGoesOn(&box));
    EXPECT_TRUE(insertGoesOn(&box));
    EXPECT_TRUE(insertGoesOn(&first));  // text changes of other controls go on
    EXPECT_EQ(passedOn.front(), (Heard{QAccessible::Focus, &first}));
}

TEST_F(AccessibleEvents, ALockedBoxsCaretAndSelectionAreNoNews)
{
    ASSERT_TRUE(focusGoesOn(&locked));
    EXPECT_FALSE(caretGoesOn(&locked));
    EXPECT_FALSE(selectionGoesOn(&locked));
    EXPECT_TRUE(insertGoesOn(&locked));
}

TEST_F(AccessibleEvents, TextsTheProgramSetsInAQuietScopeGoUnsaid)
{
    ASSERT_TRUE(focusGoesOn(&box));
    {
        const QuietTextChanges quiet;
        EXPECT_FALSE(insertGoesOn(&box));
        EXPECT_FALSE(goesOn(QAccessibleTextRemoveEvent(&box, 0, QStringLiteral("APPLE"))));
        EXPECT_FALSE(goesOn(QAccessibleTextUpdateEvent(&box, 0, QStringLiteral("A"),
                                                       QStringLiteral("B"))));
        EXPECT_FALSE(caretGoesOn(&box));
        EXPECT_TRUE(goesOn(QAccessibleEvent(&box, QAccessible::NameChanged)));  // kept by readers
        EXPECT_TRUE(goesOn(QAccessibleEvent(&box, QAccessible::ObjectShow)));
    }
    EXPECT_TRUE(insertGoesOn(&box));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

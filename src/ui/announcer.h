// Says a sentence to a screen reader at the moment something happens.
#pragma once

#include <QWidget>

// Qt 6.4 has no announcement event, and Orca 43 says nothing for a changed name or
// description: Qt sends it the object where it reads text.  What Orca does read out is a
// notification that appears.  So the announcer is a notification that draws nothing, no
// pixel wide, that takes each sentence as its name and is hidden and shown again to say it.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Says the text; an empty text says nothing.
    void announce(const QString& text);

    // The last text said, empty before any.
    QString lastAnnouncement() const { return accessibleName(); }
};

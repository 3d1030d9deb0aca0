#include "platform/app_icon.h"

#include <QDir>

// The icon images are compiled into the static library that holds this file; naming the
// resource here links it into every program that uses the icon.
static void loadIconResource()
{
    Q_INIT_RESOURCE(app_icon);
}

QIcon AppIcon()
{
    loadIconResource();
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}

#include "desktop/application_icon.h"

#include <QDir>

namespace orvik {

QIcon application_icon()
{
    QIcon icon;
    const QDir renderings(":/icons");
    for (const QString& name : renderings.entryList(QDir::Files))
        icon.addFile(renderings.filePath(name));
    return icon;
}

} // namespace orvik

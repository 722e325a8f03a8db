#include "desktop/application_icon.h"

#include <QDir>
#include <QGuiApplication>

namespace orvik {

namespace {

QIcon read_renderings()
{
    QIcon icon;
    const QDir renderings(":/icons");
    for (const QString& name : renderings.entryList(QDir::Files))
        icon.addFile(renderings.filePath(name));
    return icon;
}

} // namespace

QIcon application_icon()
{
    // Read once and kept by the application object, so opening a window costs no image decoding
    // and the icon goes when the application does.
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(read_renderings());
    return QGuiApplication::windowIcon();
}

} // namespace orvik

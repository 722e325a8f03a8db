#include "desktop/application_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace orvik {

namespace {

// The renderings are PNG files, and read as such: left to guess a file's format, the toolkit loads
// every image format plugin it has (JPEG, GIF, ICO, SVG) to ask each one, a cost that a figure
// written from the command line would pay for a window it never shows.
QIcon read_renderings()
{
    QIcon icon;
    const QDir renderings(":/icons");
    for (const QString& name : renderings.entryList(QDir::Files)) {
        QImageReader reader(renderings.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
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

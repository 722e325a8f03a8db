/*
 * Writes bytes to a file and reports failure as text, with write_new_file removing whatever it
 * could not finish.
 */
#include "plot/image_file.h"

#include <QFile>

namespace orvik {

QString write_all(QFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
}

QString write_new_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // NewOnly refuses an existing file, and returning here leaves that file untouched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    QString reason = write_all(file, bytes);
    file.close();
    // Closing can fail too.
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = file.errorString();
    if (!reason.isEmpty())
        file.remove();
    return reason;
}

} // namespace orvik

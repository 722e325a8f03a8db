#pragma once
#include <QByteArray>
#include <QString>

class QFile;

namespace orvik {

// Writes every byte to the open file and flushes it. Empty when all went well, otherwise the system's
// own reason ("No space left on device", "Read-only file system" ...).
QString write_all(QFile& file, const QByteArray& bytes);

// Creates a file that did not exist at `path` and writes the bytes into it; on failure nothing is
// left at `path`. Empty when all went well, otherwise the system's own reason.
QString write_new_file(const QString& path, const QByteArray& bytes);

} // namespace orvik

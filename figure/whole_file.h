#pragma once
#include <QByteArray>
#include <QString>

namespace orvik {

// Whether a file was written, and if not, why: the system's own reason ("No space left on device",
// "Read-only file system", "Permission denied" ...).
struct WriteOutcome {
    bool written = false;
    QString reason;

    static WriteOutcome done() { return {true, {}}; }
    static WriteOutcome failed(const QString& why) { return {false, why}; }
};

// What to do when something already stands at the path.
enum class Existing {
    replace,   // replaced, but only once the new file is complete
    keep,      // left alone, and the write fails
};

// Writes every byte to the open file descriptor, going on after a write that took only part of
// them, so that a disk filling up part way gives the system's reason of the write that then fails.
// Empty when all went well.
QString write_all(int fd, const QByteArray& bytes);

// The one way Orvik writes a file: the bytes, made in memory beforehand, go to `path` whole or not
// at all. A failed write never leaves a partial file, nor spoils a file that was there. Only a regular
// file, or one a link leads to, is ever written over: never a named pipe, a device or a folder.
WriteOutcome write_whole_file(const QString& path, const QByteArray& bytes, Existing existing = Existing::replace);

} // namespace orvik

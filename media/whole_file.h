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

// A file's bytes, made in memory before anything is written, or why they could not be made ("not
// enough memory for an image of 10000 × 10000").
struct MadeFile {
    QByteArray bytes;
    QString trouble;   // empty when made

    static MadeFile made(const QByteArray& bytes) { return {bytes, {}}; }
    static MadeFile failed(const QString& why) { return {{}, why}; }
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
// at all. A failed write never leaves a partial file, nor spoils a file that was there, and no bytes
// at all are nothing to write. Only a regular file, or one a link leads to, is ever written over:
// never a named pipe, a device or a folder, nor the target of a link that another user planted in a
// folder open to all (such as /tmp), which the system's own rule for such links would not follow.
// SIGTERM and SIGINT wait for the write to end (media/interrupt_guard.h).
WriteOutcome write_whole_file(const QString& path, const QByteArray& bytes, Existing existing = Existing::replace);

// The same for bytes that may not have been made: what could not be made is not written, and says why.
WriteOutcome write_whole_file(const QString& path, const MadeFile& file, Existing existing = Existing::replace);

} // namespace orvik

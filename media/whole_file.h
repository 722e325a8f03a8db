#pragma once
#include <QByteArray>
#include <QString>

#include "media/outcome.h"

namespace orvik {

// What to do when something already stands at the path.
enum class Existing {
    replace, // replaced, but only once the new file is complete
    keep,    // left alone, and the write fails
};

// Writes every byte to the open file descriptor, going on after a write that took only part of
// them, so that a disk filling up part way gives the system's reason of the write that then fails.
Outcome<> write_all(int fd, const QByteArray& bytes);

// The one way Orvik writes a file: the bytes, made in memory beforehand, go to `path` whole or not
// at all, or the system's own reason why not ("No space left on device"). A failed write never leaves a partial file, nor spoils a file that was there, and no bytes
// at all are nothing to write. Only a regular file, or one a link leads to, is ever written over:
// never a named pipe, a device or a folder, nor the target of a link that another user planted in a
// folder open to all (such as /tmp), which the system's own rule for such links would not follow.
// SIGTERM and SIGINT wait for the write to end (media/interrupt_guard.h).
Outcome<> write_whole_file(const QString& path, const QByteArray& bytes, Existing existing = Existing::replace);

// The same for a file's bytes that may not have been made ("not enough memory for an image of 10000 ×
// 10000"): what could not be made is not written, and says why.
Outcome<> write_whole_file(const QString& path, const Outcome<QByteArray>& file, Existing existing = Existing::replace);

} // namespace orvik

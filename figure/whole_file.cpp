#include "figure/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Written with the system's own calls: Qt's file classes lose the reason of a write that fails after
// an earlier one took part of the bytes ("Unknown error"), which is how a filling disk shows.
namespace orvik {

namespace {

// The reason of the system call that has just failed; read before any other call can change errno.
QString system_reason()
{
    return qt_error_string(errno);
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

int create_new(const QByteArray& path)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// Writes the bytes, has them reach the disk and closes the file: a full disk or a failing device can
// show at each of these steps. A device that cannot sync says so with EINVAL, which is no failure.
QString finish(int fd, const QByteArray& bytes)
{
    QString reason = write_all(fd, bytes);
    if (reason.isEmpty() && ::fsync(fd) != 0 && errno != EINVAL)
        reason = system_reason();
    if (::close(fd) != 0 && errno != EINTR && reason.isEmpty())
        reason = system_reason();
    return reason;
}

// A hidden name of its own beside the target, taken by creating the file there; -1 (errno set) when
// no file can be made in that folder.
int create_beside(const QString& target, QByteArray& temporary)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
        temporary = native(info.path() + "/." + info.fileName() + "." + suffix + ".part");
        const int fd = create_new(temporary);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A link to a file stays a link: the file it leads to is the one replaced.
QString followed(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

// Written whole beside the target under a name of its own, then renamed over it. A file that is
// there keeps its permissions, and one without write permission is not replaced.
WriteOutcome replace_file(const QString& path, const QByteArray& bytes)
{
    const QString target = followed(path);
    struct stat existing {};
    const bool exists = ::stat(native(target).constData(), &existing) == 0;
    if (exists && ::access(native(target).constData(), W_OK) != 0)
        return WriteOutcome::failed(system_reason());

    QByteArray temporary;
    const int fd = create_beside(target, temporary);
    if (fd < 0)
        return WriteOutcome::failed(system_reason());
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    QString reason = finish(fd, bytes);
    if (reason.isEmpty() && ::rename(temporary.constData(), native(target).constData()) != 0)
        reason = system_reason();
    if (reason.isEmpty())
        return WriteOutcome::done();
    ::unlink(temporary.constData());
    return WriteOutcome::failed(reason);
}

// Creating the file claims the name atomically, so two writers never share it; what fails after that
// is removed again.
WriteOutcome new_file(const QString& path, const QByteArray& bytes)
{
    const int fd = create_new(native(path));
    if (fd < 0)
        return WriteOutcome::failed(system_reason());
    const QString reason = finish(fd, bytes);
    if (reason.isEmpty())
        return WriteOutcome::done();
    ::unlink(native(path).constData());
    return WriteOutcome::failed(reason);
}

// Why what stands at `path` is nothing to write over: neither a regular file nor a link that leads to
// one. Empty when the path is free or holds a regular file; a path that cannot be looked at is left
// to the write, which then says the system's reason.
QString not_a_regular_file(const QString& path)
{
    struct stat standing {};
    const QByteArray name = native(path);
    if (::stat(name.constData(), &standing) != 0)
        return ::lstat(name.constData(), &standing) == 0 ? "Is a link leading nowhere, not a regular file" : QString();
    if (S_ISREG(standing.st_mode))
        return {};
    if (S_ISDIR(standing.st_mode))
        return qt_error_string(EISDIR);
    if (S_ISFIFO(standing.st_mode))
        return "Is a named pipe, not a regular file";
    if (S_ISCHR(standing.st_mode) || S_ISBLK(standing.st_mode))
        return "Is a device, not a regular file";
    if (S_ISSOCK(standing.st_mode))
        return "Is a socket, not a regular file";
    return "Is not a regular file";
}

} // namespace

QString write_all(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t taken = ::write(fd, next, static_cast<size_t>(left));
        if (taken < 0 && errno == EINTR)
            continue;
        if (taken < 0)
            return system_reason();
        if (taken == 0)
            return "the file took no more bytes";
        next += taken;
        left -= taken;
    }
    return {};
}

WriteOutcome write_whole_file(const QString& path, const QByteArray& bytes, Existing existing)
{
    const QString refused = not_a_regular_file(path);
    if (!refused.isEmpty())
        return WriteOutcome::failed(refused);
    return existing == Existing::replace ? replace_file(path, bytes) : new_file(path, bytes);
}

} // namespace orvik

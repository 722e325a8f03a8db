#include "media/whole_file.h"

#include "media/interrupt_guard.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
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
Outcome<> finish(int fd, const QByteArray& bytes)
{
    Outcome<> written = write_all(fd, bytes);
    if (written.ok() && ::fsync(fd) != 0 && errno != EINVAL)
        written = Failure{system_reason()};
    if (::close(fd) != 0 && errno != EINTR && written.ok())
        written = Failure{system_reason()};
    return written;
}

// The folder part of a path, "." for a bare name.
QByteArray folder_of(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The longest file name the folder takes; NAME_MAX where the system does not say.
qsizetype longest_name(const QByteArray& folder)
{
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// The start of a file name cut to at most `bytes`, never inside a UTF-8 character.
QByteArray cut_name(const QByteArray& name, qsizetype bytes)
{
    if (name.size() <= bytes)
        return name;
    qsizetype end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.left(end);
}

// ".<name>.<8 hex digits>.part": the target's name, cut short when the whole would be longer than the
// folder takes, so that a name as long as the system allows still has a temporary name beside it.
QByteArray temporary_name(const QByteArray& folder, const QByteArray& name)
{
    const QByteArray suffix =
        "." + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') + ".part";
    const qsizetype room = longest_name(folder) - 1 - suffix.size();
    return "." + cut_name(name, room) + suffix;
}

// A hidden name of its own beside the target, taken by creating the file there; -1 (errno set) when
// no file can be made in that folder.
int create_beside(const QByteArray& target, QByteArray& temporary)
{
    const QByteArray folder = folder_of(target);
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/" + temporary_name(folder, name);
        const int fd = create_new(temporary);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The rule of the system's protected links, for the links Orvik follows itself: in a folder anyone may
// write to that keeps its files to their owners (sticky, as /tmp is), a link is followed only when the
// user or the folder's owner made it. Anyone else's may have been planted there to have the user
// replace a file of the planter's choosing.
bool planted(const QByteArray& link, const struct stat& standing)
{
    struct stat folder { };
    if (::stat(folder_of(link).constData(), &folder) != 0)
        return false;
    const bool open_to_all = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return open_to_all && standing.st_uid != folder.st_uid && standing.st_uid != ::geteuid();
}

constexpr int most_links = 40; // as many links in a row as the system follows itself

// A link to a file stays a link: the file it leads to is the one replaced. Only the links at the end
// of the path are followed here; those among its folders the system follows as it opens them, by its
// own rules. Or why a link may not be followed.
Outcome<QByteArray> followed(const QByteArray& path)
{
    QByteArray at = path;
    for (int step = 0; step < most_links; ++step) {
        struct stat standing { };
        if (::lstat(at.constData(), &standing) != 0 || !S_ISLNK(standing.st_mode))
            return at;
        if (planted(at, standing))
            return Failure{"Is a link another user made in " + QFile::decodeName(folder_of(at)) +
                           ", a folder open to all users: not followed"};
        char leads_to[PATH_MAX];
        const ssize_t length = ::readlink(at.constData(), leads_to, sizeof leads_to);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof leads_to))
            return at; // the write then says why
        const QByteArray next(leads_to, length);
        at = next.startsWith('/') ? next : folder_of(at) + "/" + next;
    }
    return Failure{qt_error_string(ELOOP)};
}

// Written whole beside the target under a name of its own, then renamed over it. A file that is
// there keeps its permissions, and one without write permission is not replaced.
Outcome<> replace_file(const QByteArray& target, const QByteArray& bytes)
{
    struct stat existing { };
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && ::access(target.constData(), W_OK) != 0)
        return Failure{system_reason()};

    const WriteInProgress writing;
    QByteArray temporary;
    const int fd = create_beside(target, temporary);
    if (fd < 0)
        return Failure{system_reason()};
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    Outcome<> written = finish(fd, bytes);
    if (written.ok() && ::rename(temporary.constData(), target.constData()) != 0)
        written = Failure{system_reason()};
    if (!written.ok())
        ::unlink(temporary.constData());
    return written;
}

// Creating the file claims the name atomically, so two writers never share it; what fails after that
// is removed again.
Outcome<> new_file(const QString& path, const QByteArray& bytes)
{
    const WriteInProgress writing;
    const int fd = create_new(native(path));
    if (fd < 0)
        return Failure{system_reason()};
    const Outcome<> written = finish(fd, bytes);
    if (!written.ok())
        ::unlink(native(path).constData());
    return written;
}

// Whether what stands at `path` may be written over: nothing, a regular file or a link that leads to
// one; else why not. A path that cannot be looked at is left to the write, which then says the
// system's reason.
Outcome<> may_write_over(const QString& path)
{
    struct stat standing { };
    const QByteArray name = native(path);
    if (::stat(name.constData(), &standing) != 0) {
        if (::lstat(name.constData(), &standing) == 0)
            return Failure{"Is a link leading nowhere, not a regular file"};
        return {};
    }
    if (S_ISREG(standing.st_mode))
        return {};
    if (S_ISDIR(standing.st_mode))
        return Failure{qt_error_string(EISDIR)};
    if (S_ISFIFO(standing.st_mode))
        return Failure{"Is a named pipe, not a regular file"};
    if (S_ISCHR(standing.st_mode) || S_ISBLK(standing.st_mode))
        return Failure{"Is a device, not a regular file"};
    if (S_ISSOCK(standing.st_mode))
        return Failure{"Is a socket, not a regular file"};
    return Failure{"Is not a regular file"};
}

} // namespace

Outcome<> write_all(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t taken = ::write(fd, next, static_cast<size_t>(left));
        if (taken < 0 && errno == EINTR)
            continue;
        if (taken < 0)
            return Failure{system_reason()};
        if (taken == 0)
            return Failure{"the file took no more bytes"};
        next += taken;
        left -= taken;
    }
    return {};
}

Outcome<> write_whole_file(const QString& path, const QByteArray& bytes, Existing existing)
{
    if (bytes.isEmpty())
        return Failure{"nothing was made to write"};
    // A planted link is refused before anything looks through it: where the system protects such
    // links itself, looking through one fails as if it led nowhere.
    const Outcome<QByteArray> target =
        existing == Existing::replace ? followed(native(path)) : Outcome<QByteArray>(native(path));
    if (!target.ok())
        return Failure{target.reason()};
    const Outcome<> writable = may_write_over(path);
    if (!writable.ok())
        return writable;
    return existing == Existing::replace ? replace_file(target.value(), bytes) : new_file(path, bytes);
}

Outcome<> write_whole_file(const QString& path, const Outcome<QByteArray>& file, Existing existing)
{
    if (!file.ok())
        return Failure{file.reason()};
    return write_whole_file(path, file.value(), existing);
}

} // namespace orvik

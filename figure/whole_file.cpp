#include "figure/whole_file.h"

#include <QFile>
#include <QSaveFile>

namespace orvik {

QString write_all(QFileDevice& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
}

namespace {

// QSaveFile writes beside the target under a temporary name and renames it at the end.
WriteOutcome replace_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOutcome::failed(file.errorString());
    const QString reason = write_all(file, bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return WriteOutcome::failed(reason);
    }
    if (!file.commit())
        return WriteOutcome::failed(file.errorString());
    return WriteOutcome::done();
}

// Opening with NewOnly claims the name atomically, so two writers never share it; what fails after
// that is removed again.
WriteOutcome new_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return WriteOutcome::failed(file.errorString());
    QString reason = write_all(file, bytes);
    file.close();
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = file.errorString();
    if (reason.isEmpty())
        return WriteOutcome::done();
    file.remove();
    return WriteOutcome::failed(reason);
}

} // namespace

WriteOutcome write_whole_file(const QString& path, const QByteArray& bytes, Existing existing)
{
    return existing == Existing::replace ? replace_file(path, bytes) : new_file(path, bytes);
}

} // namespace orvik

#include "plot/image_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik {

namespace {

// What stands at one step of the image folder's path, when it is no folder.
QString trouble_at(const QString& path)
{
    const QFileInfo standing(path);
    if (standing.isDir())
        return {};
    if (standing.isSymLink())
        return path + (standing.exists() ? " is a link to a file, not to a folder" : " is a link that leads nowhere");
    if (standing.exists())
        return path + " is a file, not a folder";
    return path + " is missing and could not be made";
}

constexpr int leftover_age_s = 60; // no save of Orvik's takes this long

// Removes the hidden half-made images of saves that a crash or a kill ended before their rename:
// regular files of Orvik's own names alone (".Orvik_graph_….part", of "s" and of a save into the
// folder), and only those older than any save still going on, in this or another Orvik.
void remove_leftovers(const QString& folder)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-leftover_age_s);
    const QStringList names =
        QDir(folder).entryList({".Orvik_graph_*.part"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(folder + "/" + name);
        struct stat standing { };
        if (::lstat(path.constData(), &standing) != 0 || !S_ISREG(standing.st_mode))
            continue;
        if (QDateTime::fromSecsSinceEpoch(standing.st_mtime) < before)
            ::unlink(path.constData());
    }
}

// The home folder's name as the system gives it: HOME, or the user database's home.
QByteArray home_bytes()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return qgetenv("HOME");
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
}

// Whether a name read as text gives the system the same bytes back; one that is not UTF-8 would not,
// and would lead to another folder.
bool reads_back(const QByteArray& name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

} // namespace

// HOME as the user set it; without it (a service, a stripped environment) the user database's home.
// Never "/" by default: the images must not land outside the user's own folder, nor in a folder of
// another name than the home's.
QString home_folder()
{
    const QByteArray home = home_bytes();
    if (home.isEmpty() || !reads_back(home))
        return {};
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QDir::homePath();
    return QDir::cleanPath(QFile::decodeName(home));
}

QString img_folder()
{
    const QString home = home_folder();
    return home.isEmpty() ? QString() : home + "/Images/Orvik_graph";
}

Outcome<> make_image_folder_ready()
{
    namespace fs = std::filesystem;
    const QString path = img_folder();
    if (path.isEmpty())
        return Failure{folder_for_images().reason()};
    const fs::path folder = QFile::encodeName(path).toStdString();
    std::error_code error;
    // Whatever stands at the path, a file or a link that leads nowhere too, is left as the user made
    // it: only a save into it will fail, and say why.
    if (fs::exists(fs::symlink_status(folder, error))) {
        remove_leftovers(path);
        return {};
    }
    if (!fs::create_directories(folder, error) || error)
        return Failure{folder_for_images().reason()};
    return {};
}

Outcome<QString> folder_for_images()
{
    const QString home = home_folder();
    if (home.isEmpty() && !home_bytes().isEmpty())
        return Failure{"the home folder's name " + QFile::decodeName(home_bytes()) + " is not valid UTF-8"};
    if (home.isEmpty())
        return Failure{"no home folder is known"};
    for (const QString& step : {home + "/Images", img_folder()}) {
        const QString trouble = trouble_at(step);
        if (!trouble.isEmpty())
            return Failure{trouble};
    }
    return img_folder();
}

} // namespace orvik

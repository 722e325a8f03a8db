#include "plot/image_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <pwd.h>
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

} // namespace

// HOME as the user set it; without it (a service, a stripped environment) the user database's home.
// Never "/" by default: the images must not land outside the user's own folder.
QString home_folder()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QDir::homePath();
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && *user->pw_dir)
        return QDir::cleanPath(QFile::decodeName(user->pw_dir));
    return {};
}

QString img_folder()
{
    const QString home = home_folder();
    return home.isEmpty() ? QString() : home + "/Images/Orvik_graph";
}

bool make_image_folder_ready()
{
    namespace fs = std::filesystem;
    const QString path = img_folder();
    if (path.isEmpty())
        return false;
    const fs::path folder = QFile::encodeName(path).toStdString();
    std::error_code error;
    // Whatever stands at the path, a file or a link that leads nowhere too, is left as the user made
    // it: only a save into it will fail, and say why.
    if (fs::exists(fs::symlink_status(folder, error)))
        return true;
    return fs::create_directories(folder, error) && !error;
}

QString image_folder_trouble()
{
    const QString home = home_folder();
    if (home.isEmpty())
        return "no home folder is known";
    for (const QString& step : {home + "/Images", img_folder()}) {
        const QString trouble = trouble_at(step);
        if (!trouble.isEmpty())
            return trouble;
    }
    return {};
}

} // namespace orvik

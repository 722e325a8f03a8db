#include "plot/image_folder.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace orvik {

namespace {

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

} // namespace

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

} // namespace orvik

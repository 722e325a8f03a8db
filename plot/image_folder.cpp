#include "plot/image_folder.h"

#include <QDir>
#include <QFile>
#include <filesystem>

namespace orvik {

QString img_folder()
{
    return QDir::homePath() + "/Images/Orvik_graph";
}

bool make_image_folder_ready()
{
    namespace fs = std::filesystem;
    const fs::path folder = QFile::encodeName(img_folder()).toStdString();
    std::error_code error;
    // A link counts as an entry even when it leads nowhere: it is left as the user made it.
    if (!fs::exists(fs::symlink_status(folder, error)))
        fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

} // namespace orvik

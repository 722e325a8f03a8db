// The image folder step shared by "OK" and the plot window's "s" key.
#include "app_support.h"
#include "plot/image_folder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik::testing {
namespace {

// Runs the folder functions against real files, folders and links in a temporary home. A
// TemporaryHome has to stand before they are called, since the path follows HOME as it is at each
// call. The parameterised suite prepares a home, runs the step once and compares its result, the
// folder and the trouble text. Result and trouble are separate: a file or dead link at Orvik_graph
// is reported but the step still returns true, while an unusable Images makes it return false.
TEST(ImageFolder, LivesUnderTheHomeDirectory)
{
    TemporaryHome home;
    EXPECT_EQ(img_folder(), home.path() + "/Images/Orvik_graph");
}

// Without HOME, or with an empty one, the home is the user database's, never "/".
TEST(ImageFolder, WithoutHomeTheUserDatabaseHomeIsUsed)
{
    // Reads the user's record by id, so the answer does not depend on HOME.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // cleanPath drops a trailing slash in the record; "/home/u/" would otherwise give
    // "/home/u//Images".
    const QString expected = QDir::cleanPath(QFile::decodeName(user->pw_dir)) + "/Images/Orvik_graph";
    TemporaryHome home;   // puts HOME back afterwards
    // An empty variable and a missing one are different states, so each is tried.
    qputenv("HOME", "");
    EXPECT_EQ(img_folder(), expected);
    qunsetenv("HOME");
    EXPECT_EQ(img_folder(), expected);
    EXPECT_FALSE(img_folder().startsWith("/Images"));
}

// Writes a single byte and tells whether that worked. The parent folder must exist, as opening a
// file does not create it.
bool make_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

struct FolderCase {
    const char* name;
    // Returns false when the preparation fails, which stops the case before the step is run.
    std::function<bool(const QString& home)> before;   // what stands in the home folder
    bool ready;                                         // "OK" may go on
    bool folder;                                        // a folder is there afterwards
    std::function<bool(const QString& home)> after;    // what must hold afterwards
    QString trouble;                                    // why no image can be saved, after the home's path
};

class ImageFolderStep : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ImageFolderStep, MakesTheFolderOnlyWhereNothingStands)
{
    TemporaryHome home;
    ASSERT_TRUE(GetParam().before(home.path()));
    EXPECT_EQ(make_image_folder_ready().ok(), GetParam().ready);
    EXPECT_EQ(QFileInfo(img_folder()).isDir(), GetParam().folder);
    EXPECT_TRUE(GetParam().after(home.path()));
    EXPECT_EQ(folder_for_images().reason(), GetParam().trouble.isEmpty() ? QString() : home.path() + GetParam().trouble);
}

// Serves both as a preparation with nothing to do and as a final check with nothing to add.
bool nothing(const QString&)
{
    return true;
}

INSTANTIATE_TEST_SUITE_P(Homes, ImageFolderStep, ::testing::Values(
    FolderCase{"empty_home_gets_both_folders", nothing, true, true,
               [](const QString& home) { return QFileInfo(home + "/Images").isDir(); }, ""},
    FolderCase{"images_folder_present", [](const QString& home) { return QDir(home).mkdir("Images"); }, true, true,
               nothing, ""},
    FolderCase{"folder_present_is_left_alone",
               [](const QString& home) {
                   // The old image shows afterwards that an existing folder was neither emptied
                   // nor replaced.
                   return QDir(home).mkpath("Images/Orvik_graph") && make_file(home + "/Images/Orvik_graph/old.png");
               },
               true, true, [](const QString& home) { return QFileInfo(home + "/Images/Orvik_graph/old.png").isFile(); },
               ""},
    FolderCase{"file_at_the_folder_path",
               [](const QString& home) { return QDir(home).mkdir("Images") && make_file(home + "/Images/Orvik_graph"); },
               true, false, [](const QString& home) { return QFileInfo(home + "/Images/Orvik_graph").isFile(); },
               "/Images/Orvik_graph is a file, not a folder"},
    FolderCase{"file_at_images", [](const QString& home) { return make_file(home + "/Images"); }, false, false,
               [](const QString& home) { return QFileInfo(home + "/Images").isFile(); },
               "/Images is a file, not a folder"},
    FolderCase{"link_to_a_file_at_images",
               [](const QString& home) {
                   // QFile::link takes the target first and the link's own name second.
                   return make_file(home + "/file") && QFile::link(home + "/file", home + "/Images");
               },
               false, false, nothing, "/Images is a link to a file, not to a folder"},
    // HOME naming a file: nothing can be made under it, root or not.
    FolderCase{"images_not_to_be_made",
               [](const QString& home) {
                   // The image folder then lies below "/file/Images", and no folder can be made
                   // beneath a plain file.
                   return make_file(home + "/file") && qputenv("HOME", (home + "/file").toLocal8Bit());
               },
               false, false, nothing, "/file/Images is missing and could not be made"},
    FolderCase{"link_that_leads_nowhere",
               [](const QString& home) {
                   return QDir(home).mkdir("Images") && QFile::link(home + "/gone", home + "/Images/Orvik_graph");
               },
               true, false,
               [](const QString& home) {
                   // The link must still be there and its target still missing: the step must not
                   // create "gone" through it.
                   return QFileInfo(home + "/Images/Orvik_graph").isSymLink() && !QFileInfo::exists(home + "/gone");
               },
               "/Images/Orvik_graph is a link that leads nowhere"},
    FolderCase{"link_to_a_folder",
               [](const QString& home) {
                   // The link leads to a real folder, so it is accepted as it is and no trouble is
                   // reported.
                   return QDir(home).mkdir("Images") && QDir(home).mkdir("elsewhere")
                       && QFile::link(home + "/elsewhere", home + "/Images/Orvik_graph");
               },
               true, true, nothing, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFolder, SecondCallFindsTheFolderReady)
{
    TemporaryHome home;
    ASSERT_TRUE(make_image_folder_ready().ok());
    ASSERT_TRUE(make_file(img_folder() + "/kept.png"));
    EXPECT_TRUE(make_image_folder_ready().ok());
    EXPECT_TRUE(QFileInfo(img_folder() + "/kept.png").isFile());
}

// A home whose name is not UTF-8 would be read as the name of another folder, and the images made
// there: it is no home to save in, and the reason is said.
TEST(ImageFolder, AHomeNotInUtf8IsNotTakenForAnother)
{
    TemporaryHome home;
    const QByteArray raw = QFile::encodeName(home.path()) + "/\xff";
    ASSERT_EQ(::mkdir(raw.constData(), 0700), 0);
    qputenv("HOME", raw);
    EXPECT_EQ(img_folder(), QString());
    EXPECT_EQ(make_image_folder_ready().reason(), "the home folder's name " + home.path() + "/\ufffd is not valid UTF-8");
    EXPECT_EQ(folder_for_images().reason(), "the home folder's name " + home.path() + "/\ufffd is not valid UTF-8");
    struct stat standing {};
    EXPECT_NE(::stat(QFile::encodeName(home.path() + "/\ufffd").constData(), &standing), 0)
        << "a folder of another name was made";
    EXPECT_NE(::stat((raw + "/Images").constData(), &standing), 0);
    ::rmdir(raw.constData());   // the toolkit cannot name it to remove it
}

bool set_age(const QString& path, int seconds)
{
    const QDateTime when = QDateTime::currentDateTime().addSecs(-seconds);
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// The hidden half-made images that a kill or a crash left behind (Orvik's own names, older than any
// save still going on) go when the folder is next made ready; whatever else is there stays.
TEST(ImageFolder, LeftoversOfCutShortSavesAreRemoved)
{
    TemporaryHome home;
    ASSERT_TRUE(make_image_folder_ready().ok());
    const QString folder = img_folder();
    struct Standing {
        QString name;
        int age_s;
        bool stays;
    };
    const Standing files[] = {
        {".Orvik_graph_2024_03_05_14_07_09_4242_1.part", 120, false},     // of "s"
        {".Orvik_graph_2024_03_05_14_07_09.png.0a1b2c3d.part", 3600, false},   // of a save into the folder
        {".Orvik_graph_2024_03_05_14_07_10_4242_2.part", 5, true},      // a save that may be going on
        {".other_program.part", 3600, true},
        {"Orvik_graph_2024_03_05_14_07_09.png", 3600, true},
        {".Orvik_graph_notes.txt", 3600, true},
    };
    for (const Standing& file : files) {
        ASSERT_TRUE(make_file(folder + "/" + file.name));
        ASSERT_TRUE(set_age(folder + "/" + file.name, file.age_s));
    }
    // A link of such a name is no half-made image: neither it nor what it leads to goes.
    ASSERT_TRUE(make_file(home.path() + "/kept"));
    ASSERT_TRUE(QFile::link(home.path() + "/kept", folder + "/.Orvik_graph_link.part"));

    EXPECT_TRUE(make_image_folder_ready().ok());
    for (const Standing& file : files)
        EXPECT_EQ(QFileInfo::exists(folder + "/" + file.name), file.stays) << file.name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "/.Orvik_graph_link.part").isSymLink());
    EXPECT_TRUE(QFileInfo(home.path() + "/kept").isFile());
}

} // namespace
} // namespace orvik::testing

// Ctrl+S, Ctrl+P and F1 in a plot window, with the real dialogs driven as a user drives them.
#include <QApplication>
#include <QShortcut>
#include <QDir>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <iostream>

#include "captured_stream.h"
#include "plot_window_probe.h"
#include "support/file_size_limit.h"
#include "support/tool_run.h"
#include "support/values.h"
#include "temporary_home.h"

namespace orvik::testing {
namespace {

// Runs `act` on the next modal dialog of type T once it shows, while the key that opens it is handled.
template <typename T>
void when_shown(std::function<void(T*)> act)
{
    QTimer::singleShot(0, [act] {
        T* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = qobject_cast<T*>(QApplication::activeModalWidget())); },
                                    10000))
            << "no " << T::staticMetaObject.className() << " showed";
        act(dialog);
    });
}

// Chosen with the arrow keys in the dialog's list of types, as a user does; choosing it from code
// would not tell the save that the type changed.
void choose_type(QFileDialog* dialog, const QString& filter)
{
    if (filter.isEmpty())
        return;
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    const int wanted = types->findText(filter);
    ASSERT_GE(wanted, 0) << filter.toStdString();
    while (types->currentIndex() != wanted)
        QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

// What a user does in the file dialog: picks a filter, gives a name, accepts (with the dialog's own
// checks, its question about an existing file included).
void type_name(QFileDialog* dialog, const QString& filter, const QString& name)
{
    choose_type(dialog, filter);
    dialog->selectFile(name);
    static_cast<QDialog*>(dialog)->accept();
}

// The same, with the name typed key by key into the dialog's name field and Enter pressed there, as a
// user does: the field then has the keyboard focus.
void type_name_by_keys(QFileDialog* dialog, const QString& filter, const QString& name)
{
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    choose_type(dialog, filter);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

// Closes whatever modal dialog is still open once a test has had long enough with it, and says so,
// so that a dialog nobody answered fails its test instead of waiting for ever.
class DialogWatchdog {
public:
    DialogWatchdog()
    {
        timer.setInterval(20000);
        QObject::connect(&timer, &QTimer::timeout, [] {
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a " << dialog->metaObject()->className() << " was left open";
                dialog->reject();
            }
        });
        timer.start();
    }

private:
    QTimer timer;
};

struct OutputFixture : ::testing::Test {
    TemporaryHome home;
    CapturedStream err{std::cerr};
    OpenWindow win{testing_values::worked_example()};

    QString folder() const { return home.path() + "/Images/Orvik_graph"; }
    // Presses the key in the window, then does `act` in the dialog it opens. The keys of a window act
    // while it is the active one, as it is again once an earlier dialog has closed.
    template <typename Dialog>
    void press(QKeySequence::StandardKey key, std::function<void(Dialog*)> act) const
    {
        QWidget* window = win.w->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        when_shown<Dialog>(act);
        const DialogWatchdog watchdog;
        QTest::keySequence(window, QKeySequence(key));
    }
};

TEST_F(OutputFixture, SaveAsOpensInTheImageFolderWithTheStampName)
{
    QString directory, proposed;
    QStringList filters;
    press<QFileDialog>(QKeySequence::Save, [&](QFileDialog* dialog) {
        directory = dialog->directory().absolutePath();
        proposed = dialog->selectedFiles().value(0);
        filters = dialog->nameFilters();
        dialog->reject();
    });
    EXPECT_EQ(directory, folder());
    EXPECT_TRUE(QRegularExpression(R"(/Orvik_graph_\d{4}_\d\d_\d\d_\d\d_\d\d_\d\d\.png$)").match(proposed).hasMatch())
        << proposed.toStdString();
    EXPECT_GE(filters.size(), 3);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty()) << "a cancelled dialog writes nothing";
}

struct FormatCase {
    const char* name;
    QString filter;      // chosen in the dialog; empty: left as proposed
    QString typed;       // the name typed
    QString written;     // the file that must appear
    QByteArray starts;   // how that file's content begins
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class SaveAsFormat : public OutputFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SaveAsFormat, FollowsTheExtensionOrElseTheFilter)
{
    press<QFileDialog>(QKeySequence::Save,
                       [&](QFileDialog* d) { type_name_by_keys(d, GetParam().filter, GetParam().typed); });
    QFile file(folder() + "/" + GetParam().written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << GetParam().written.toStdString() << " was not written; the folder holds: "
        << QDir(folder()).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString() << err.str();
    EXPECT_TRUE(file.read(64).contains(GetParam().starts));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(err.str().empty()) << err.str();
}

// The names typed are no folder of the test's working directory: the dialog adds its suffix only to
// a name that is not one there.
INSTANTIATE_TEST_SUITE_P(Cases, SaveAsFormat, ::testing::Values(
    FormatCase{"png_proposed", "", "figure.png", "figure.png", "\x89PNG"},
    FormatCase{"svg_by_extension", "", "figure.svg", "figure.svg", "<?xml"},
    FormatCase{"pdf_by_extension_whatever_the_filter", "SVG image (*.svg)", "figure.pdf", "figure.pdf", "%PDF"},
    FormatCase{"svg_by_filter", "SVG image (*.svg)", "figure", "figure.svg", "<?xml"},
    FormatCase{"pdf_by_filter", "PDF document (*.pdf)", "worksheet", "worksheet.pdf", "%PDF"},
    FormatCase{"pdf_with_solution", "PDF with solution (*.pdf)", "key", "key.pdf", "%PDF"},
    FormatCase{"extension_in_capitals", "", "FIGURE.SVG", "FIGURE.SVG", "<?xml"},
    // An extension that names no type gets the chosen type's: the name never hides what the file holds.
    FormatCase{"unknown_extension_gets_the_types", "", "foo.jpg", "foo.jpg.png", "\x89PNG"},
    FormatCase{"unknown_extension_with_svg_chosen", "SVG image (*.svg)", "my.figure", "my.figure.svg", "<?xml"},
    FormatCase{"html_with_solution_chosen", "PDF with solution (*.pdf)", "key.html", "key.html.pdf", "%PDF"},
    FormatCase{"name_ending_in_a_point", "PDF document (*.pdf)", "figure.", "figure.pdf", "%PDF"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that is no image, made in the way of a save.
bool plain_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("old") == 3;
}

// The dialog asks about replacing the file that will be written, the one with the added extension.
TEST_F(OutputFixture, AnAddedExtensionIsAskedAboutBeforeReplacing)
{
    QDir().mkpath(folder());
    ASSERT_TRUE(plain_file(folder() + "/foo.jpg.png"));
    QString asked;
    press<QFileDialog>(QKeySequence::Save, [&](QFileDialog* d) {
        when_shown<QMessageBox>([&](QMessageBox* question) {
            asked = question->text();
            question->button(QMessageBox::Yes)->click();
        });
        type_name(d, "", "foo.jpg");
    });
    EXPECT_TRUE(asked.contains("foo.jpg.png already exists")) << asked.toStdString();
    QFile file(folder() + "/foo.jpg.png");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(4), QByteArray("\x89PNG"));
    EXPECT_FALSE(QFileInfo::exists(folder() + "/foo.jpg"));
}

struct FolderInTheWay {
    const char* name;
    std::function<bool(const QString& home)> make;   // what stands in the way of the image folder
    QString trouble;                                  // as said, after the home's path
};

void PrintTo(const FolderInTheWay& c, std::ostream* out)
{
    *out << c.name;
}

class SaveAsFolder : public OutputFixture, public ::testing::WithParamInterface<FolderInTheWay> {};

// Not the folder the program was started from, where a student would never look for the figure.
TEST_P(SaveAsFolder, OpensInTheHomeFolderAndSaysWhy)
{
    ASSERT_TRUE(GetParam().make(home.path()));
    QString directory, said;
    press<QFileDialog>(QKeySequence::Save, [&](QFileDialog* d) {
        directory = d->directory().absolutePath();
        for (QLabel* label : d->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().startsWith("Orvik: "))
                said = label->text();
        }
        type_name_by_keys(d, "", "figure.png");
    });
    EXPECT_EQ(directory, home.path());
    const QString line =
        "Orvik: " + home.path() + GetParam().trouble + ": Ctrl+S opens in the home folder " + home.path();
    EXPECT_EQ(said, line);
    EXPECT_EQ(QString::fromStdString(err.str()), line + "\n");
    EXPECT_GT(QFileInfo(home.path() + "/figure.png").size(), 0) << "saved where the dialog opened";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveAsFolder, ::testing::Values(
    FolderInTheWay{"images_is_a_file", [](const QString& home) { return plain_file(home + "/Images"); },
                   "/Images is a file, not a folder"},
    FolderInTheWay{"folder_is_a_link_that_leads_nowhere",
                   [](const QString& home) {
                       return QDir(home).mkdir("Images") && QFile::link(home + "/gone", home + "/Images/Orvik_graph");
                   },
                   "/Images/Orvik_graph is a link that leads nowhere"}),
    [](const auto& info) { return std::string(info.param.name); });

// The page with the solution is an A4 page holding the working, the plain PDF the figure alone.
TEST_F(OutputFixture, OnlyThePdfWithSolutionHoldsTheWorking)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is needed (scripts/install-deps installs poppler-utils)";
    for (const auto& [filter, name] : {std::pair{QString("PDF with solution (*.pdf)"), QString("key.pdf")},
                                       {QString("PDF document (*.pdf)"), QString("plain.pdf")}}) {
        press<QFileDialog>(QKeySequence::Save, [&](QFileDialog* d) { type_name(d, filter, name); });
    }
    EXPECT_TRUE(pdf_text(folder() + "/key.pdf").contains("Discriminante"));
    const QString plain = pdf_text(folder() + "/plain.pdf");
    EXPECT_TRUE(plain.contains("V(1.00;-4.00)"));
    EXPECT_FALSE(plain.contains("Discriminante"));
}

TEST_F(OutputFixture, F1OpensTheSolutionBesideThePlot)
{
    QWidget* window = win.w->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    QWidget* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == "Orvik - soluzione")
            sheet = top;
    }
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->geometry().intersects(win.w->window()->geometry()) &&
                 sheet->geometry().contains(win.w->window()->geometry().center()));
    // Its own Ctrl+P prints the solution's pages; asked for again, it has still one.
    QTest::keyClick(window, Qt::Key_F1);
    const QList<QShortcut*> prints = sheet->findChildren<QShortcut*>("orvik_print_solution");
    ASSERT_EQ(prints.size(), 1);
    EXPECT_EQ(prints.front()->key(), QKeySequence(QKeySequence::Print));
}

TEST_F(OutputFixture, AnExistingFileIsReplacedOnlyAfterTheDialogsConfirmation)
{
    QDir().mkpath(folder());
    ASSERT_TRUE(plain_file(folder() + "/kept.png"));

    for (const bool confirm : {false, true}) {
        press<QFileDialog>(QKeySequence::Save, [&](QFileDialog* d) {
            when_shown<QMessageBox>([&](QMessageBox* question) {
                question->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
                if (!confirm)
                    QTimer::singleShot(0, d, &QFileDialog::reject);
            });
            type_name(d, "", "kept.png");
        });
        QFile file(folder() + "/kept.png");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(4) == QByteArray("\x89PNG"), confirm);
    }
}

TEST_F(OutputFixture, AFailedWriteIsReportedAsForTheKeyS)
{
    // A name under a plain file: no one, root included, can make a file there. (Not a folder of
    // /proc: the dialog's file list would read /proc/kmsg to learn its type, which blocks for root.)
    const QString blocker = home.path() + "/not_a_folder";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + "/figure.png";
    press<QFileDialog>(QKeySequence::Save, [&](QFileDialog* d) {
        d->selectFile(path);
        static_cast<QDialog*>(d)->accept();   // the dialog's own accept, with its checks
    });
    const QString line = QString::fromStdString(err.str()).trimmed();
    EXPECT_TRUE(line.startsWith("Orvik: cannot save " + path + ": ")) << line.toStdString();
    EXPECT_EQ(line.count('\n'), 0);
    EXPECT_EQ(win.probe().labels_with(line).size(), 1u);
    EXPECT_EQ(QFileInfo(blocker).size(), 0) << "the file in the way is left as it was";

    // The next save that works takes the notice away and says where the figure went.
    press<QFileDialog>(QKeySequence::Save, [&](QFileDialog* d) { type_name(d, "", home.path() + "/kept.png"); });
    EXPECT_TRUE(QFileInfo(home.path() + "/kept.png").size() > 0);
    EXPECT_TRUE(win.probe().labels_with(line).empty());
    EXPECT_EQ(win.probe().labels_with("Salvato: kept.png").size(), 1u);
    EXPECT_EQ(QString::fromStdString(err.str()).trimmed(), line);
}

// As a user prints to a file: the PDF "printer", a file name, then "Print".
void print_to_file(QPrintDialog* dialog, const QString& pdf)
{
    auto* printers = dialog->findChild<QComboBox*>("printers");
    ASSERT_NE(printers, nullptr);
    const int to_file = printers->findText("PDF", Qt::MatchContains);
    ASSERT_GE(to_file, 0);
    printers->setCurrentIndex(to_file);
    auto* name = dialog->findChild<QLineEdit*>("filename");
    ASSERT_NE(name, nullptr);
    name->setText(pdf);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
}

TEST_F(OutputFixture, PrintingToAPdfFileGivesOnePageWithTheFigure)
{
    const QString pdf = home.path() + "/printed.pdf";
    press<QPrintDialog>(QKeySequence::Print, [&](QPrintDialog* dialog) { print_to_file(dialog, pdf); });
    EXPECT_EQ(win.probe().labels_with("Salvato: printed.pdf").size(), 1u);
    ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "nothing was printed";
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is needed (scripts/install-deps installs poppler-utils)";
    const QString printed = pdf_text(pdf);
    EXPECT_TRUE(printed.contains("V(1.00;-4.00)")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("X Range")) << "a caption over the window is no part of the figure";
    EXPECT_EQ(printed.count('\f'), 1) << "one page";
    // On the page the printer was set up with, the dialog having left its paper as it was.
    const QSizeF paper = QPrinter(QPrinter::HighResolution).pageLayout().fullRectPoints().size();
    const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(tool_output("pdfinfo", {pdf}));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble(), paper.width(), 1);
    EXPECT_NEAR(size.captured(2).toDouble(), paper.height(), 1);
}

// Printed to a file on a disk that fills up: said as a failed save is, and no broken PDF is left.
TEST_F(OutputFixture, APrintToAFileThatFailsIsReportedAndLeavesNoFile)
{
    const QString pdf = home.path() + "/printed.pdf";
    {
        const FileSizeLimit limit(4096);
        press<QPrintDialog>(QKeySequence::Print, [&](QPrintDialog* dialog) { print_to_file(dialog, pdf); });
    }
    const QString line = QString::fromStdString(err.str()).trimmed();
    EXPECT_EQ(line, "Orvik: cannot save " + pdf + ": File too large");
    EXPECT_EQ(win.probe().labels_with(line).size(), 1u);
    EXPECT_EQ(QDir(home.path()).entryList({"*printed*"}, QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace
} // namespace orvik::testing

// "Verifica per la classe…" from the problems window, driven with real mouse and key events: the
// dialog's fields, the save dialog, the progress bar, and the same file as the command line.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/problems_window.h"
#include "app/worksheet_dialog.h"
#include "support/tool_run.h"
#include "temporary_home.h"

namespace orvik::testing {
namespace {

QByteArray bytes_in(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces a field's text as a user does: everything selected, then the new text typed.
void retype(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

WorksheetDialog* dialog_opened_from(ProblemsWindow* problems)
{
    QTest::mouseClick(problems->class_test, Qt::LeftButton);
    WorksheetDialog* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog = problems->root->findChild<WorksheetDialog*>()); }, 5000));
    return dialog;
}

// Types the name in the save dialog and presses its button "Save"; a dialog that cannot be driven is
// closed, so the test fails rather than waits.
void save_as(QFileDialog* save, const QString& path, bool& typed)
{
    auto* name = save->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = save->findChild<QDialogButtonBox*>();
    QAbstractButton* accept = nullptr;
    for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>{})
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            accept = button;
    if (name && accept) {
        retype(name, path);
        QTest::mouseClick(accept, Qt::LeftButton);
        typed = true;
    }
    if (save->isVisible())
        save->reject();
}

// Chooses `path` in the save dialog "Scegli…" opens.
void choose_with_save_dialog(WorksheetDialog* dialog, const QString& path)
{
    bool typed = false;
    QTimer::singleShot(0, dialog, [&] {
        QFileDialog* save = nullptr;
        if (QTest::qWaitFor([&] { return (save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); },
                            5000))
            save_as(save, path, typed);
    });
    QTest::mouseClick(dialog->choose, Qt::LeftButton);
    EXPECT_TRUE(typed);
}

class WorksheetDialogTest : public ::testing::Test {
protected:
    void SetUp() override { problems = ProblemsWindow::open(); }
    void TearDown() override { delete problems->root; }

    TemporaryHome home; // where the dialog proposes its file
    ProblemsWindow* problems = nullptr;
    QTemporaryDir folder;
};

TEST_F(WorksheetDialogTest, TheButtonStandsUnderOkInsideTheWindow)
{
    QWidget* root = problems->root;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
    const QRect button = problems->class_test->geometry();
    EXPECT_TRUE(root->rect().contains(button));
    EXPECT_GT(button.top(), problems->ok->geometry().bottom());
    EXPECT_EQ(problems->class_test->text(), "Verifica per la classe\u2026");
}

TEST_F(WorksheetDialogTest, WritesTheFileOfTheCommandLineWithTheFieldsTyped)
{
    WorksheetDialog* dialog = dialog_opened_from(problems);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Verifica per la classe");
    // A new seed is shown at the start, as digits a teacher can copy.
    EXPECT_FALSE(dialog->seed->text().isEmpty());
    retype(dialog->count, "3");
    retype(dialog->versions, "3");
    retype(dialog->seed, "2718");
    retype(dialog->title, "Verifica 4A");
    // The kinds: the list with the keyboard, Space unticking all but "retta" and "area".
    dialog->kinds->setFocus();
    QTest::keyClick(dialog->kinds, Qt::Key_Home);
    for (int row = 0; row < dialog->kinds->count(); ++row) {
        if (row != 6 && row != 7)
            QTest::keyClick(dialog->kinds, Qt::Key_Space);
        QTest::keyClick(dialog->kinds, Qt::Key_Down);
    }
    // The save dialog opens on the file named, in its folder; a name typed there gets its extension.
    retype(dialog->file, folder.filePath("verifica.pdf"));
    const QString path = folder.filePath("compito.pdf");
    choose_with_save_dialog(dialog, "compito");
    EXPECT_EQ(dialog->file->text(), path);

    int steps = 0;
    QObject::connect(dialog->progress, &QProgressBar::valueChanged, dialog, [&] { ++steps; });
    QTest::mouseClick(dialog->write, Qt::LeftButton);
    EXPECT_EQ(steps, 2 * 3 * 3); // every exercise set, on the students' pages and in the key
    EXPECT_EQ(dialog->progress->value(), dialog->progress->maximum());
    EXPECT_TRUE(dialog->notice->isVisible());
    EXPECT_TRUE(dialog->notice->text().contains(path)) << dialog->notice->text().toStdString();

    const QString command = folder.filePath("command.pdf");
    const ToolRun run = run_tool(QCoreApplication::applicationDirPath() + "/orvik",
                                 {"--worksheet", command, "--count", "3", "--versions", "3", "--seed", "2718",
                                  "--title", "Verifica 4A", "--kinds", "retta,area"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QByteArray written = bytes_in(path);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(written == bytes_in(command));
}

TEST_F(WorksheetDialogTest, SaysWhatIsMissingAndWritesNothing)
{
    WorksheetDialog* dialog = dialog_opened_from(problems);
    ASSERT_NE(dialog, nullptr);
    const QString path = folder.filePath("none.pdf");
    retype(dialog->file, path);
    dialog->kinds->setFocus();
    QTest::keyClick(dialog->kinds, Qt::Key_Home);
    for (int row = 0; row < dialog->kinds->count(); ++row) {
        QTest::keyClick(dialog->kinds, Qt::Key_Space);
        QTest::keyClick(dialog->kinds, Qt::Key_Down);
    }
    QTest::mouseClick(dialog->write, Qt::LeftButton);
    EXPECT_TRUE(dialog->notice->isVisible());
    EXPECT_EQ(dialog->notice->text(), "Tipi di esercizio: spunta almeno un tipo");
    EXPECT_FALSE(QFile::exists(path));

    QTest::keyClick(dialog->kinds, Qt::Key_Space); // the last kind ticked again
    retype(dialog->title, " ");
    QTest::mouseClick(dialog->write, Qt::LeftButton);
    EXPECT_EQ(dialog->notice->text(), "Titolo: manca il titolo");
    EXPECT_FALSE(QFile::exists(path));

    retype(dialog->title, "Verifica");
    retype(dialog->file, folder.filePath("no such folder/test.pdf"));
    QTest::mouseClick(dialog->write, Qt::LeftButton);
    EXPECT_TRUE(dialog->notice->text().startsWith("Impossibile scrivere")) << dialog->notice->text().toStdString();
    EXPECT_TRUE(dialog->write->isEnabled());
}

} // namespace
} // namespace orvik::testing

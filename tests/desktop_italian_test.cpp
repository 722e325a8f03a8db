// Qt's own texts in Orvik's dialogs are Italian, as Orvik's are, whatever the system's language.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

#include "desktop/italian_toolkit.h"
#include "plot/save_dialog.h"
#include "support/qstring_printing.h"
#include "temporary_home.h"

namespace orvik {
namespace {

// Switches the toolkit to Italian once, before the first test of the suite, then builds real
// dialogs and reads the texts on them. The dialogs are never shown; their buttons and labels are
// found as child widgets. The switch has to come before a dialog is constructed, which the suite's
// set-up guarantees.
class ItalianToolkit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { speak_italian(); }
};

// Finds the label by its Qt object name; a name that is not there gives an empty text, so the
// comparison fails instead of a null pointer being followed.
QString label_text(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

TEST_F(ItalianToolkit, TheSaveDialogSpeaksItalian)
{
    const testing::TemporaryHome home; // the dialog makes the image folder ready
    SaveDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Salva figura");
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Annulla");
    EXPECT_EQ(label_text(dialog, "fileTypeLabel"), "File di tipo:");
    EXPECT_EQ(label_text(dialog, "lookInLabel"), "Cerca in:");
}

TEST_F(ItalianToolkit, ThePrintDialogSpeaksItalian)
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    EXPECT_EQ(dialog.windowTitle(), "Stampa");
}

} // namespace
} // namespace orvik

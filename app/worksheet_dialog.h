#pragma once
#include <QDialog>
#include <QString>

#include "analysis/class_test.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace orvik {

// "Verifica per la classe": the class test of `orvik --worksheet` made from a dialog. The number of
// exercises and versions, the kinds of exercise, the seed (a new one shown at the start, so a test
// can be made again), the title and the file, chosen with the save dialog; "Crea" writes the same
// file as the command line, a progress bar following it, and says where it went or why it could not.
class WorksheetDialog : public QDialog {
public:
    explicit WorksheetDialog(QWidget* parent = nullptr);

    // The test the fields ask for; an empty `error` when they can be read.
    ClassTestRequest request(QString& error) const;

    void choose_file(); // "Scegli…": the save dialog
    bool create();      // "Crea"

    QSpinBox* count = nullptr;
    QSpinBox* versions = nullptr;
    QListWidget* kinds = nullptr;
    QLineEdit* seed = nullptr;
    QLineEdit* title = nullptr;
    QLineEdit* file = nullptr;
    QPushButton* choose = nullptr;
    QPushButton* write = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* notice = nullptr;

private:
    void build_fields();
    void say(const QString& text, bool fault);
};

// Opens the dialog over `parent`, which keeps it until it is closed.
WorksheetDialog* open_worksheet_dialog(QWidget* parent);

} // namespace orvik

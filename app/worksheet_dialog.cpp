/*
 * Lets a class test be set up in a window and written as a PDF, through the same make_class_test
 * and write_worksheet_pdf as the command line. build_fields creates the fields once; request reads
 * them into a ClassTestRequest or an error, and create uses that to write the file while the
 * progress bar moves. Outcomes and errors both end in say, which shows them in the notice label.
 * The kinds list keeps one row for each entry of exercise_kind_names, in the same order, and
 * reading the ticks depends on it.
 */
#include "app/worksheet_dialog.h"

#include "app/worksheet_command.h"
#include "app/worksheet_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace orvik {

namespace {

constexpr int default_count = 4;
constexpr int default_versions = 2;
constexpr int extra_width = 8; // pixels beside the longest kind's name

QSpinBox* number_field(QWidget* parent, int low, int high, int value, const QString& name)
{
    auto* field = new QSpinBox(parent);
    field->setRange(low, high);
    field->setValue(value);
    field->setAccessibleName(name);
    return field;
}

// The kinds ticked, in the list's order; none for all of them, which is the balanced mix.
std::vector<ExerciseKind> ticked_kinds(const QListWidget& list)
{
    // Rows are matched to kinds by position alone, so the list must not be sorted, filtered or
    // added to after build_fields.
    std::vector<ExerciseKind> ticked;
    const auto& names = exercise_kind_names();
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked)
            ticked.push_back(names[static_cast<std::size_t>(row)].kind);
    if (ticked.size() == names.size())
        ticked.clear();
    return ticked;
}

// Only a starting proposal for the file field: nothing is created here, and the home folder stands
// in when the documents folder is unknown or does not exist.
QString proposed_file()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath("verifica.pdf");
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Verifica per la classe");
    build_fields();
}

void WorksheetDialog::build_fields()
{
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);

    count = number_field(this, 1, most_exercises, default_count, "Esercizi");
    form->addRow("&Esercizi per fila:", count);
    versions = number_field(this, 1, most_versions, default_versions, "Versioni");
    form->addRow("&Versioni (Fila A, B, \u2026):", versions);

    kinds = new QListWidget(this);
    kinds->setAccessibleName("Tipi di esercizio");
    kinds->setAccessibleDescription("gli esercizi spuntati, presi a turno");
    for (const ExerciseKindName& kind : exercise_kind_names()) {
        auto* item = new QListWidgetItem(QString::fromStdString(kind.label), kinds);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Every kind in sight, its whole name too.
    kinds->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured only after the items are in, since an empty list has no row to take a size from.
    // The frame is counted twice, for its two opposite sides.
    kinds->setFixedHeight(kinds->sizeHintForRow(0) * kinds->count() + 2 * kinds->frameWidth());
    kinds->setMinimumWidth(kinds->sizeHintForColumn(0) + 2 * kinds->frameWidth() + extra_width);
    form->addRow("&Tipi di esercizio:", kinds);

    seed = new QLineEdit(QString::number(new_seed()), this);
    // Nineteen digits at most keep the number within 64 bits: 9999999999999999999 is still below
    // 18446744073709551615. The validator lets the field stand empty while typing, so request
    // checks the number again.
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,19}"), seed));
    seed->setAccessibleName("Seme");
    seed->setAccessibleDescription("lo stesso seme rifà la stessa verifica");
    form->addRow("&Seme:", seed);

    title = new QLineEdit("Verifica sulla parabola", this);
    title->setAccessibleName("Titolo");
    form->addRow("T&itolo:", title);

    auto* file_row = new QHBoxLayout;
    file = new QLineEdit(proposed_file(), this);
    file->setAccessibleName("File PDF");
    choose = new QPushButton("Scegli\u2026", this);
    // Without this the button would answer Enter when it has the focus; now Enter stays with the
    // default button, "Crea".
    choose->setAutoDefault(false);
    choose->setAccessibleDescription("sceglie il file PDF da scrivere");
    file_row->addWidget(file);
    file_row->addWidget(choose);
    // This row holds a layout, not a single field, so the form cannot tie the label's shortcut to
    // a field by itself; the buddy makes it reach the file name.
    auto* file_label = new QLabel("File &PDF:", this);
    file_label->setBuddy(file);
    form->addRow(file_label, file_row);

    progress = new QProgressBar(this);
    progress->setAccessibleName("Avanzamento");
    progress->setValue(0);
    column->addWidget(progress);
    notice = new QLabel(this);
    notice->setWordWrap(true);
    notice->hide();
    column->addWidget(notice);

    write = new QPushButton("Crea", this);
    write->setDefault(true);
    write->setAccessibleDescription("scrive la verifica e le soluzioni nel file PDF");
    column->addWidget(write, 0, Qt::AlignHCenter);

    connect(choose, &QPushButton::clicked, this, [this] { choose_file(); });
    connect(write, &QPushButton::clicked, this, [this] { create(); });
}

// The first fault found, from seed to file, is the one reported. The request is returned even
// then, partly filled, so `error` has to be looked at before it is used.
ClassTestRequest WorksheetDialog::request(QString& error) const
{
    ClassTestRequest r;
    r.count = count->value();
    r.versions = versions->value();
    // An empty list means either all kinds ticked or none. The first row tells them apart below:
    // if it is ticked, all are; if not, none is. With five kinds, ticking three gives three
    // entries and neither case arises.
    r.kinds = ticked_kinds(*kinds);
    bool number = false;
    r.seed = seed->text().toULongLong(&number);
    r.title = title->text().simplified().toStdString();
    error.clear();
    if (!number)
        error = "Seme: scrivi un numero intero";
    else if (r.title.empty())
        error = "Titolo: manca il titolo";
    else if (r.kinds.empty() && kinds->item(0)->checkState() != Qt::Checked)
        error = "Tipi di esercizio: spunta almeno un tipo";
    else if (file->text().trimmed().isEmpty())
        error = "File PDF: scegli il file da scrivere";
    return r;
}

void WorksheetDialog::choose_file()
{
    QFileDialog dialog(this, "Salva verifica");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("PDF (*.pdf)");
    // Added to a name typed without a suffix, so "verifica" comes back as "verifica.pdf".
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(file->text());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        file->setText(dialog.selectedFiles().constFirst());
}

bool WorksheetDialog::create()
{
    QString error;
    const ClassTestRequest wanted = request(error);
    if (!error.isEmpty()) {
        say(error, true);
        return false;
    }
    notice->hide();
    // Events are still handled while the file is made, so the button is disabled to keep a second
    // writing from starting inside the first. It is enabled again before the outcome is looked at,
    // so a failure leaves it usable.
    write->setEnabled(false);
    progress->setValue(0);
    const auto follow = [this](int done, int total) {
        // The maximum goes first because the bar ignores a value beyond its range. Each exercise
        // counts twice, once for the students and once for the key: 2 versions of 4 exercises make
        // 16 steps.
        progress->setMaximum(total);
        progress->setValue(done);
        // The bar is drawn while the file is made; nothing typed meanwhile is taken.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const QString path = file->text().trimmed();
    const Outcome<> outcome = write_worksheet_pdf(path, make_class_test(wanted), follow);
    write->setEnabled(true);
    if (!outcome.ok()) {
        say("Impossibile scrivere " + path + ": " + outcome.reason(), true);
        return false;
    }
    say("Verifica scritta in " + path + " (seme " + seed->text() + ")", false);
    return true;
}

// The colour tells fault from success by sight only, so the text is also set as the accessible
// name.
void WorksheetDialog::say(const QString& text, bool fault)
{
    notice->setText(text);
    notice->setStyleSheet(fault ? "color: #c00000;" : "color: #006000;");
    notice->setAccessibleName(text);
    notice->show();
}

// Returns at once, with the dialog still open. Closing it deletes it, so the pointer must not be
// used after that.
WorksheetDialog* open_worksheet_dialog(QWidget* parent)
{
    auto* dialog = new WorksheetDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}

} // namespace orvik

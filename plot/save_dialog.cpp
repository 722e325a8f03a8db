#include "plot/save_dialog.h"

#include "figure/library_internals.h"
#include "plot/image_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <iostream>

namespace orvik {

namespace {

// The kinds Ctrl+S offers, in the table's order: the first is the default.
std::vector<const Output*> offered()
{
    std::vector<const Output*> kinds;
    for (const Output& output : outputs()) {
        if (output.in_save_dialog)
            kinds.push_back(&output);
    }
    return kinds;
}

const Output& choice_of_filter(const QString& filter)
{
    const std::vector<const Output*> kinds = offered();
    for (const Output* kind : kinds) {
        if (kind->filter() == filter)
            return *kind;
    }
    return *kinds.front();
}

// The kind an extension typed in the dialog names, of the kinds it offers: the figure alone for ".pdf".
const Output* typed_output(const QString& path)
{
    const Output* typed = output_of(path, false);
    return typed && typed->in_save_dialog ? typed : nullptr;
}

// A name that ends in an extension, known or not: "foo.jpg", "my.figure", "figure." (but not ".png"
// alone, nor "figure", to which the dialog gives the chosen type's extension itself).
bool has_extension(const QString& name)
{
    return name.lastIndexOf('.') > 0;
}

} // namespace

SaveDialog::SaveDialog(QWidget* parent) : QFileDialog(parent, "Salva figura")
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const Output* kind : offered())
        filters << kind->filter();
    setNameFilters(filters);
    const QString extension = offered().front()->extension();
    setDefaultSuffix(extension);
    open_in_a_folder();
    selectFile("Orvik_graph_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss") + "." + extension);
    connect(this, &QFileDialog::filterSelected, this, &SaveDialog::follow_filter);
}

QString SaveDialog::path() const
{
    return selectedFiles().value(0);
}

const Output& SaveDialog::choice() const
{
    const Output& chosen = choice_of_filter(selectedNameFilter());
    const Output* typed = typed_output(path());
    if (!typed || chosen.extensions.contains(QFileInfo(path()).suffix().toLower()))
        return chosen;
    return *typed;
}

void SaveDialog::accept()
{
    give_known_extension();
    QFileDialog::accept();
}

// The image folder, made when missing; when it cannot hold images, the home folder, and the reason
// said. Left to itself the dialog would open in whatever folder the program was started from.
void SaveDialog::open_in_a_folder()
{
    // What stands in the way of making it shows as what stands there now.
    static_cast<void>(make_image_folder_ready());
    const Outcome<QString> folder = folder_for_images();
    if (folder.ok()) {
        setDirectory(folder.value());
        return;
    }
    const QString trouble = folder.reason();
    const QString home = home_folder();
    if (QFileInfo(home).isDir()) {
        setDirectory(home);
        say("Orvik: " + trouble + ": Ctrl+S opens in the home folder " + home);
    } else {
        setDirectory(QDir::currentPath());
        say("Orvik: " + trouble + ": Ctrl+S opens in the working folder " + QDir::currentPath());
    }
}

// A new type gives the proposed name its extension, so the dialog's own check for an existing file
// looks at the name that will be written.
void SaveDialog::follow_filter(const QString& filter)
{
    const QString extension = choice_of_filter(filter).extension();
    setDefaultSuffix(extension);
    const QString typed = path();
    if (typed.isEmpty() || !typed_output(typed))
        return;
    selectFile(QFileInfo(typed).completeBaseName() + "." + extension);
}

// Written into the name field itself: while the user types there, selectFile leaves the field as it is.
void SaveDialog::give_known_extension()
{
    QLineEdit* name = file_name_field(*this);
    const QString typed = path();
    const QFileInfo file(typed);
    if (!name || typed.isEmpty() || file.isDir() || !has_extension(file.fileName()) || typed_output(typed))
        return;
    const QString extension = choice_of_filter(selectedNameFilter()).extension();
    const QString named = typed.endsWith('.') ? typed + extension : typed + "." + extension;
    name->setText(named);
}

// A line at the foot of the dialog, where the user is looking, and the same on the error output.
void SaveDialog::say(const QString& line)
{
    std::cerr << line.toStdString() << std::endl;
    auto* label = new QLabel(line, this);
    label->setObjectName("folderNotice");
    label->setWordWrap(true);
    label->setStyleSheet("color: #a00;");
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    else if (layout())
        layout()->addWidget(label);
}

} // namespace orvik

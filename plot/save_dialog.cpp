#include "plot/save_dialog.h"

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

const SaveChoice save_choices[] = {
    {"PNG image (*.png)", FigureFormat::png},
    {"SVG image (*.svg)", FigureFormat::svg},
    {"PDF document (*.pdf)", FigureFormat::pdf},
    {"PDF with solution (*.pdf)", FigureFormat::pdf, true},
};

SaveChoice choice_of_filter(const QString& filter)
{
    for (const SaveChoice& choice : save_choices) {
        if (choice.filter == filter)
            return choice;
    }
    return save_choices[0];
}

QString extension_of_filter(const QString& filter)
{
    return extension_of(choice_of_filter(filter).format);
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
    for (const SaveChoice& choice : save_choices)
        filters << choice.filter;
    setNameFilters(filters);
    setDefaultSuffix("png");
    open_in_a_folder();
    selectFile("Orvik_graph_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss") + ".png");
    connect(this, &QFileDialog::filterSelected, this, &SaveDialog::follow_filter);
}

QString SaveDialog::path() const
{
    return selectedFiles().value(0);
}

SaveChoice SaveDialog::choice() const
{
    const SaveChoice chosen = choice_of_filter(selectedNameFilter());
    const std::optional<FigureFormat> typed = format_of(path());
    if (!typed || *typed == chosen.format)
        return chosen;
    return SaveChoice{chosen.filter, *typed};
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
    make_image_folder_ready();
    const QString trouble = image_folder_trouble();
    if (trouble.isEmpty()) {
        setDirectory(img_folder());
        return;
    }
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
    const QString extension = extension_of_filter(filter);
    setDefaultSuffix(extension);
    const QString typed = path();
    if (typed.isEmpty() || !format_of(typed))
        return;
    selectFile(QFileInfo(typed).completeBaseName() + "." + extension);
}

// Written into the name field itself: while the user types there, selectFile leaves the field as it is.
void SaveDialog::give_known_extension()
{
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    const QString typed = path();
    const QFileInfo file(typed);
    if (!name || typed.isEmpty() || file.isDir() || !has_extension(file.fileName()) || format_of(typed))
        return;
    const QString extension = extension_of_filter(selectedNameFilter());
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

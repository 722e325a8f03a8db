#pragma once
#include "plot/outputs.h"

#include <QFileDialog>
#include <QString>

class QWidget;

namespace orvik {

// The dialog of Ctrl+S. It opens in the image folder, proposing the time-stamp name; when that folder
// cannot hold images, it opens in the home folder and says why, inside the dialog and on the error
// output. A name typed with an extension that names no type ("foo.jpg") gets the chosen type's
// extension ("foo.jpg.png") before the dialog asks about replacing a file, so the name always says
// what the file holds, and the file asked about is the one written.
class SaveDialog : public QFileDialog {
public:
    explicit SaveDialog(QWidget* parent);

    QString path() const;        // the file to write, once accepted
    const Output& choice() const;   // what to write there: the extension's kind, else the chosen type's

    void accept() override;

private:
    void open_in_a_folder();
    void follow_filter(const QString& filter);
    void give_known_extension();
    void say(const QString& line);
};

} // namespace orvik

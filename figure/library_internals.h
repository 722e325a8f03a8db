#pragma once

class QFileDialog;
class QLineEdit;

namespace orvik {

// The field where the user types the file's name in the toolkit's own (not the system's) file dialog,
// or nullptr: a private child of the dialog, which offers no public way to set the typed name while
// the user is typing there. Defined with the figure's reaching into QCustomPlot, in
// library_internals.cpp, the one file to check when a library changes.
QLineEdit* file_name_field(QFileDialog& dialog);

} // namespace orvik

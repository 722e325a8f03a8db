#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "media/outcome.h"

namespace orvik {

class PlotWindow;

// What a file of Orvik's holds: the command line's --solution asks for the solution's files.
enum class OutputContent { figure, solution, sound };

// One kind of file Orvik writes: how its name ends, how Ctrl+S offers it, what the command line
// takes with it, and how its bytes are made from a plot window.
struct Output {
    QString name{};           // "PNG image"; the save dialog's filter when offered there
    QStringList extensions{}; // lower case; the first is given to a name that has none
    OutputContent content = OutputContent::figure;
    QString article{};                     // "a" or "an", before ".png": what the help and errors say
    QString noun{};                        // "image", "page", "sound": "an .html sheet"
    QString help{};                        // what --solution gives in this kind, for its help; else empty
    bool in_save_dialog = false;           // offered by Ctrl+S
    bool refuses_size_and_ambient = false; // the command line refuses --size and --dark: it has neither
    Outcome<QByteArray> (*make)(const PlotWindow& plot) = nullptr;

    QString filter() const;    // "PNG image (*.png)"
    QString extension() const; // "png"
    QString a_file() const;    // "a .png FILE"
    QString said() const;      // "a .png image"
};

// Every kind, in the order the save dialog offers them: the first is the default.
const std::vector<Output>& outputs();

// The kind a file name asks for by its extension (any case), with or without the worked solution; or
// nothing.
const Output* output_of(const QString& path, bool solution);

// The extensions of the kinds of these contents, as a sentence says them: ".png, .svg or .pdf".
QString extensions_said(std::initializer_list<OutputContent> contents);

// Each kind of one content as `say` says it, in a sentence: "a .pdf page or an .html sheet".
QString kinds_said(OutputContent content, QString (Output::*say)() const);

// "a", "a or b", "a, b or c".
QString one_of(QStringList items);

// The file's bytes made from the window, or why they could not be: the toolkit's growing buffers say a
// want of memory by throwing.
Outcome<QByteArray> make_output(const Output& output, const PlotWindow& plot);

} // namespace orvik

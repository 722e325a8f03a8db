#pragma once
#include "analysis/parabola_problems.h"

#include <QObject>
#include <optional>
#include <string>
#include <QString>
#include <vector>

class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace orvik {

class PlotWindow;

// The window "Orvik - problemi": the inverse problems of the parabola listed by their Italian names,
// the fields of the one chosen, "OK" that solves it and opens the plot window of the parabola found,
// and the red notice of a refusal. Like the other windows it is a child of its window, `root`, and
// goes when that window is closed. Each problem keeps its own fields, so choosing another loses
// nothing typed.
class ProblemsWindow : public QObject {
public:
    // Builds the window and shows it.
    static ProblemsWindow* open();
    // The window already open brought to the front with what it holds, or a new one.
    static ProblemsWindow* show();

    // "OK": the plot window of the parabola the chosen problem finds, or the notice of why none
    // opened (nullptr).
    PlotWindow* solve();

    ProblemKind chosen() const;
    // The fields of a problem, in the order of its values.
    const std::vector<QLineEdit*>& fields_of(ProblemKind kind) const;

    QWidget* root;
    QListWidget* list = nullptr;
    QStackedWidget* pages = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* class_test = nullptr; // "Verifica per la classe…"
    QLabel* notice = nullptr;

protected:
    // Cleans a field on every key release, as the entry window's are.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProblemsWindow();
    QWidget* make_page(const ProblemDescription& problem);
    void clean_fields() const;
    std::optional<std::vector<std::string>> typed_texts();
    void refuse(const QString& why);

    std::vector<std::vector<QLineEdit*>> fields; // one list a problem, in the order they are listed
};

// Whether the program was started to open the problems window alone: `orvik --problems`.
bool wants_problems_window(int argc, char** argv);

} // namespace orvik

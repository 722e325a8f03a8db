/*
 * Shows a list of problems beside a stack of pages with their fields, and solves the one chosen.
 * List rows, pages and `fields` all follow the order of `parabola_problems()`, so one index serves
 * the three, and the exploring entry comes after them. `solve` cleans the fields, checks them one
 * by one, turns their texts into givens and opens the plot window. A step that fails puts its
 * reason in the notice through `refuse` and ends the attempt.
 */
#include "app/problems_window.h"

#include "app/command_problem.h"
#include "app/entry_notice.h"
#include "app/explore_entry.h"
#include "app/explore_window.h"
#include "app/field_text.h"
#include "app/float_entry.h"
#include "app/grid_cells.h"
#include "app/worksheet_dialog.h"
#include "desktop/application_icon.h"
#include "plot/image_folder.h"
#include "plot/plot_window.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <limits>
#include <string_view>

namespace orvik {

namespace {

constexpr int window_width = 330;
constexpr int window_height = 520;
// The room below "OK" that the notice of a refusal takes.
constexpr int notice_room = 90;

QString caption_text(const ProblemField& field)
{
    return QString::fromStdString(field.name) + ":";
}

} // namespace

ProblemsWindow* ProblemsWindow::open()
{
    // No one deletes this by hand: it is a child of `root`, which deletes itself on closing, so
    // the returned pointer is good only until then.
    auto* window = new ProblemsWindow;
    window->root->show();
    window->root->activateWindow();
    window->list->setFocus();
    return window;
}

namespace {

// The problems window a top-level window holds, if it is one. The class has no meta-object of its
// own, so it is told apart by its C++ type.
ProblemsWindow* problems_in(const QWidget* window)
{
    // Looking at direct children is enough, since the constructor makes the object a child of
    // `root` itself.
    for (QObject* child : window->children())
        if (auto* problems = dynamic_cast<ProblemsWindow*>(child))
            return problems;
    return nullptr;
}

} // namespace

ProblemsWindow* ProblemsWindow::show()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        ProblemsWindow* open_one = problems_in(window);
        // A closed window is deleted a little later, and until then may still be listed; the test
        // of visibility passes over it.
        if (open_one && window->isVisible()) {
            window->raise();
            window->activateWindow();
            return open_one;
        }
    }
    return open();
}

ProblemsWindow::ProblemsWindow() : root(new QWidget)
{
    setParent(root);
    root->setAttribute(Qt::WA_DeleteOnClose);
    root->setWindowTitle("Orvik - problemi");
    root->setWindowIcon(application_icon());
    root->setFixedSize(window_width, window_height);

    auto* column = new QVBoxLayout(root);
    // The notice is not in the column, so the bottom margin of 10 + 90 keeps 100 pixels free under
    // the last button.
    column->setContentsMargins(10, 10, 10, 10 + notice_room);
    QLabel* heading = make_label(root, "Trova la parabola", arial(14), "#000099");
    column->addWidget(heading);

    list = new QListWidget(root);
    list->setAccessibleName("Problemi");
    list->setAccessibleDescription("il problema da risolvere");
    list->setFont(arial(11));
    heading->setBuddy(list);
    pages = new QStackedWidget(root);
    // `make_page` also appends to `fields`, so this loop sets the shared order of rows, pages and
    // field lists.
    for (const ProblemDescription& problem : parabola_problems()) {
        list->addItem(QString::fromStdString(problem.name));
        pages->addWidget(make_page(problem));
    }
    // Added after the loop, so that the rows of the problems keep their indexes.
    add_explore_entry(list, pages);
    // Tall enough for every entry without scrolling, taking the first row's height for all: 6 rows
    // of 20 pixels and a frame of 1 give 122. It has to follow the last entry added.
    list->setFixedHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    column->addWidget(list);
    column->addWidget(pages);
    column->addStretch();

    ok = new QPushButton("OK", root);
    ok->setFont(courier_bold(16));
    ok->setAutoDefault(false);
    ok->setAccessibleDescription("risolve il problema e apre il grafico della parabola trovata");
    column->addWidget(ok, 0, Qt::AlignHCenter);
    class_test = new QPushButton("Verifica per la classe\u2026", root);
    class_test->setAutoDefault(false);
    class_test->setAccessibleDescription("crea una verifica in pi\u00f9 file con le soluzioni, in PDF");
    column->addWidget(class_test, 0, Qt::AlignHCenter);
    notice = make_refusal_notice(root);

    // A refusal concerns the problem that was chosen, so changing the row hides it along with the
    // old page.
    QObject::connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        pages->setCurrentIndex(row);
        notice->hide();
    });
    QObject::connect(ok, &QPushButton::clicked, this, [this] { solve(); });
    QObject::connect(class_test, &QPushButton::clicked, this, [this] { open_worksheet_dialog(root); });
    // Comes last because moving from no row to row 0 fires the connection above, which needs both
    // the pages and the notice.
    list->setCurrentRow(0);
}

QWidget* ProblemsWindow::make_page(const ProblemDescription& problem)
{
    auto* page = new QWidget(pages);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 6, 0, 6);
    std::vector<QLineEdit*> page_fields;
    for (const ProblemField& f : problem.fields) {
        auto* field = new QLineEdit(page);
        field->setAccessibleName(QString::fromStdString(f.name));
        field->setAccessibleDescription(QString::fromStdString(f.description));
        // The default limit of a line edit, 32767 characters, would silently cut a longer text,
        // and a cut number is a different number.
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setFont(arial(12));
        draw_clear_border(field);
        field->installEventFilter(this);
        QLabel* caption = make_label(page, caption_text(f), arial(12), "#009");
        caption->setBuddy(field);
        form->addRow(caption, field);
        page_fields.push_back(field);
    }
    // `fields_of` finds this list by the problem's index, so pages must be made in the order of
    // `parabola_problems()`.
    fields.push_back(page_fields);
    return page;
}

bool ProblemsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && field->isEnabled())
            FieldText(field).set(clean_field_text(FieldText(field).get()));
    }
    // The base class returns false, so the key release still reaches the field after the cleaning.
    return QObject::eventFilter(watched, event);
}

ProblemKind ProblemsWindow::chosen() const
{
    // The entries after the problems (exploring a, b, c) have no fields of their own.
    const auto row = static_cast<std::size_t>(std::max(list->currentRow(), 0));
    // Held within the problems: with 5 of them, row 5 gives the last one, and no row at all (-1)
    // gives the first. The answer is therefore a problem even on the exploring entry, which
    // `solve` must test for beforehand.
    return parabola_problems().at(std::min(row, parabola_problems().size() - 1)).kind;
}

const std::vector<QLineEdit*>& ProblemsWindow::fields_of(ProblemKind kind) const
{
    const auto& problems = parabola_problems();
    for (std::size_t i = 0; i < problems.size(); ++i)
        if (problems[i].kind == kind)
            return fields[i];
    // A kind that is not listed gets the first problem's fields, so the reference is still to a
    // real list.
    return fields.front();
}

void ProblemsWindow::clean_fields() const
{
    for (QLineEdit* field : fields_of(chosen()))
        FieldText(field).set(clean_field_text(FieldText(field).get()));
}

std::optional<std::vector<std::string>> ProblemsWindow::typed_texts()
{
    // Stops at the first field that is empty or not a number, names it in the notice and puts the
    // focus there. The texts keep the order of the fields, which `givens_of_texts` relies on to
    // tell the values apart.
    std::vector<std::string> texts;
    for (QLineEdit* field : fields_of(chosen())) {
        const std::string text = FieldText(field).get();
        if (text.empty()) {
            refuse(field->accessibleName() + ": manca il valore");
            field->setFocus();
            return std::nullopt;
        }
        // The number read here serves only as a check; the text itself is passed on.
        if (!number_of_text(text)) {
            refuse(field->accessibleName() + ": non \u00e8 un numero");
            field->setFocus();
            return std::nullopt;
        }
        texts.push_back(text);
    }
    return texts;
}

PlotWindow* ProblemsWindow::solve()
{
    // Tested before the fields are touched, as `chosen()` would name the last problem here. This
    // nullptr is no refusal: the exploring window has opened.
    if (explore_chosen(list)) {
        ExploreWindow::open(explore_start({}, {}, {}));
        return nullptr;
    }
    // Text that came without a key (a paste with the mouse, a screen reader) is read as typed text is.
    clean_fields();
    // Clears the reason of an earlier attempt, so that a notice seen afterwards belongs to this
    // one.
    notice->hide();
    // Comes before the fields are checked, so a folder that cannot be made is told even when they
    // are empty.
    if (!make_image_folder_ready().ok()) {
        refuse("Impossibile creare la cartella\n~/Images/Orvik_graph");
        return nullptr;
    }
    const std::optional<std::vector<std::string>> texts = typed_texts();
    if (!texts)
        return nullptr;
    // Texts that each passed as a number can still fail to give a set of givens, which has its own
    // notice.
    const std::optional<ProblemGivens> givens = givens_of_texts(chosen(), *texts);
    if (!givens) {
        refuse(beyond_the_numbers);
        return nullptr;
    }
    QString refusal;
    // When no window opens, the reason comes back in `refusal`.
    PlotWindow* window = open_problem_window(*givens, {}, refusal);
    if (!window)
        refuse(refusal);
    return window;
}

void ProblemsWindow::refuse(const QString& why)
{
    tell_refusal(notice, why, ok);
}

bool wants_problems_window(int argc, char** argv)
{
    // The count is tested first, so `argv[1]` is read only when it exists; a further argument
    // makes the answer false.
    return argc == 2 && std::string_view(argv[1]) == "--problems";
}

} // namespace orvik

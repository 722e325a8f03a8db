/*
 * Links the program's other windows to the explore window: a key in the entry window, and an entry
 * with its page in the problems window's list. The key reads the form's texts at each press and
 * opens the window from them; the list entry only explains itself and can be asked whether it is
 * chosen.
 */
#include "app/explore_entry.h"

#include "analysis/explore_texts.h"
#include "app/explore_window.h"
#include "app/field_text.h"
#include "app/float_entry.h"
#include "app/grid_cells.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace orvik {

namespace {

const char* const explore_name = "Esplora a, b, c";

double typed_or(const std::string& text, double otherwise)
{
    return number_of_text(clean_field_text(text)).value_or(otherwise);
}

} // namespace

// Only a text that gives no number takes the default: a typed 0 for a is passed on as 0.
CoefficientSet explore_start(const std::string& a, const std::string& b, const std::string& c)
{
    return explored_values(typed_or(a, 1), typed_or(b, 0), typed_or(c, 0));
}

void add_explore_key(QWidget* window, const FloatEntry& form)
{
    // The form is held by reference, so it must live as long as the window, which owns the
    // shortcut.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), window);
    QObject::connect(f3, &QShortcut::activated, window, [&form] {
        ExploreWindow::open(explore_start(form.text1.get(), form.text2.get(), form.text3.get()));
    });
}

void add_explore_entry(QListWidget* list, QStackedWidget* pages)
{
    // Item and page are both appended, so their indices agree only if list and pages were equally
    // long before.
    list->addItem(explore_name);
    auto* page = new QWidget(pages);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 6, 0, 6);
    QLabel* said = make_label(page,
                              "Muovi a, b e c con tre cursori e guarda la parabola, il vertice e il fuoco seguirli. "
                              "\"OK\" apre la finestra.",
                              arial(11), "#009");
    said->setWordWrap(true);
    column->addWidget(said);
    pages->addWidget(page);
}

bool explore_chosen(const QListWidget* list)
{
    // There is no current item while nothing is chosen. The entry is known by its text, not its
    // row.
    const QListWidgetItem* item = list->currentItem();
    return item && item->text() == explore_name;
}

} // namespace orvik

/*
 * Lays controls out on one grid per window. The grid is made when the first control is placed, so
 * no set-up call has to come first.
 */
#include "app/grid_cells.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>

namespace orvik {

namespace {

Qt::Alignment alignment_of(Side side)
{
    switch (side) {
    case Side::left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Side::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Side::centre:
        break;
    }
    return Qt::AlignCenter;
}

} // namespace

QGridLayout* grid_of(QWidget* root)
{
    // The root must have no layout yet or a grid, since Qt refuses a second layout on a widget.
    if (auto* grid = qobject_cast<QGridLayout*>(root->layout()))
        return grid;
    auto* grid = new QGridLayout(root);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Rows stay packed at the top, which leaves the spare height below them for the refusal
    // notice.
    grid->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return grid;
}

void place(QWidget* root, QWidget* control, int row, int first, int last, Side side)
{
    // Both end columns count: 1 to 4 spans four, 3 to 3 spans one.
    grid_of(root)->addWidget(control, row, first, 1, last - first + 1, alignment_of(side));
}

QFont arial(int points)
{
    QFont font("Arial", points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont courier_bold(int points)
{
    QFont font("Courier", points, QFont::Bold);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QLabel* make_label(QWidget* root, const QString& text, const QFont& font,
                   const QString& text_colour, const QString& background)
{
    auto* label = new QLabel(text, root);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    if (!text_colour.isEmpty())
        palette.setColor(QPalette::WindowText, QColor(text_colour));
    if (!background.isEmpty()) {
        palette.setColor(QPalette::Window, QColor(background));
        // Without this the label would not paint its Window colour.
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    return label;
}

void place_spacer(QWidget* root, int row)
{
    // The blank's line height holds the row open; with zero spacing an empty row would collapse.
    place(root, make_label(root, " ", courier_bold(14)), row, 1, 4);
}

} // namespace orvik

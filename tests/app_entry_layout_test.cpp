// The entry window as it opens: window properties, the grid and the look of every control.
#include "app_support.h"
#include "window_icon_check.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QPalette>

namespace orvik::testing {
namespace {

// Checks the entry window in the state it opens in: first the window's own properties, then the
// grid cell by cell, then spacing, child order and the look of the "OK" button. Most of it is a
// table of expected cells run through one parameterized test, which finds the widget in the root's
// QGridLayout and compares place, span, text, font and colours. The tests after the table check
// what a row of it can't express, such as widths in pixels and the order in which the children
// were made.
TEST_F(EntryWindowTest, WindowHasItsTitleIconSizeAndPlace)
{
    EXPECT_EQ(root->windowTitle(), "Orvik V 1.8 - win A");
    expect_program_icon(root);
    EXPECT_EQ(root->size(), QSize(250, 500));
    // Minimum and maximum equal to the size make the window fixed: the user can't resize it.
    EXPECT_EQ(root->minimumSize(), QSize(250, 500));
    EXPECT_EQ(root->maximumSize(), QSize(250, 500));
    EXPECT_EQ(root->pos(), QPoint(20, 30));
    // Closing the window deletes the widget, so a pointer to it must not be used after a close.
    EXPECT_TRUE(root->testAttribute(Qt::WA_DeleteOnClose));
}

// One expected cell of the grid. Columns first to last are inclusive, so 1 to 4 is a span of four;
// a control in a single column has first == last.
struct Cell {
    int row;
    int first;
    int last;
    Qt::Alignment side;
    QString text;
    QString family;
    int points;
    bool bold;
    QString colour;       // empty: the toolkit's
    QString background;   // empty: the toolkit's
};

// Names a failing case by its place and text, instead of GoogleTest's dump of the struct's bytes.
void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << "row " << cell.row << ", columns " << cell.first << " to " << cell.last << ", \""
         << cell.text.toStdString() << '"';
}

const Qt::Alignment centre = Qt::AlignCenter;
// The vertical flag is needed because the item's alignment is compared as a whole: AlignLeft alone
// would not equal it. Qt::AlignCenter already holds both directions.
const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// A field: against the left side of its one cell, in the toolkit's font and colours.
Cell field_cell(int row, int column)
{
    // The empty text, empty family and zero size are fillers: HoldsItsControl returns before it
    // compares them for a QLineEdit.
    return Cell{row, column, column, left, "", "", 0, false, "", ""};
}

// Joins the window fixture with a table row, so each row runs as a test of its own on a fresh
// fixture and one wrong cell doesn't hide the others.
class GridCell : public EntryWindowTest, public ::testing::WithParamInterface<Cell> {
protected:
    QWidget* widget_at(int row, int column)
    {
        // An empty cell gives a null item, and an item that is a spacer or a nested layout gives a
        // null widget; both come back as nullptr.
        QLayoutItem* item = grid()->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    }
    QGridLayout* grid() { return qobject_cast<QGridLayout*>(root->layout()); }
};

// Takes the text of a label or button itself, otherwise that of the first label found inside a
// container. A widget with none of these, such as a field, gives an empty string.
QString shown_text(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->text();
    if (auto* label = widget->findChild<QLabel*>())
        return label->text();
    return {};
}

// Must choose by the same rule as shown_text, so that the font and colours checked belong to the
// text checked. Returns nullptr when there is no label inside.
QWidget* text_widget(QWidget* widget)
{
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget))
        return widget;
    return widget->findChild<QLabel*>();
}

TEST_P(GridCell, HoldsItsControl)
{
    const Cell& cell = GetParam();
    ASSERT_NE(grid(), nullptr);
    QWidget* widget = widget_at(cell.row, cell.first);
    ASSERT_NE(widget, nullptr) << "row " << cell.row;
    // The same widget at both ends shows that the control reaches the last column and isn't a
    // neighbour's.
    EXPECT_EQ(widget_at(cell.row, cell.last), widget);

    const int index = grid()->indexOf(widget);
    int row = 0, column = 0, rows = 0, columns = 0;
    grid()->getItemPosition(index, &row, &column, &rows, &columns);
    EXPECT_EQ(row, cell.row);
    EXPECT_EQ(column, cell.first);
    // Columns 1 to 4 must give a span of 4 - 1 + 1 = 4.
    EXPECT_EQ(columns, cell.last - cell.first + 1);
    EXPECT_EQ(grid()->itemAt(index)->alignment(), cell.side) << "row " << cell.row;

    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        EXPECT_EQ(field->text(), "");
        // QApplication::font(field) is the default for that widget class, so equality means that
        // no font was set on the field.
        EXPECT_EQ(field->font(), QApplication::font(field));
        return;
    }
    QWidget* shown = text_widget(widget);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown_text(widget), cell.text);
    const QFont font = shown->font();
    // QFont::family() is the family asked for, not the one the system found, so this holds on a
    // machine without Arial or Courier too.
    EXPECT_EQ(font.family(), cell.family) << cell.text.toStdString();
    EXPECT_EQ(font.pointSize(), cell.points) << cell.text.toStdString();
    EXPECT_EQ(font.bold(), cell.bold) << cell.text.toStdString();

    const bool button = qobject_cast<QPushButton*>(shown) != nullptr;
    // A button paints its face and text with the Button roles, a label with the Window roles;
    // reading the wrong pair would compare colours that aren't drawn.
    const QPalette::ColorRole text_role = button ? QPalette::ButtonText : QPalette::WindowText;
    const QPalette::ColorRole back_role = button ? QPalette::Button : QPalette::Window;
    const QPalette defaults = QApplication::palette(shown);
    EXPECT_EQ(shown->palette().color(text_role),
              cell.colour.isEmpty() ? defaults.color(text_role) : QColor(cell.colour)) << cell.text.toStdString();
    EXPECT_EQ(shown->palette().color(back_role),
              cell.background.isEmpty() ? defaults.color(back_role) : QColor(cell.background)) << cell.text.toStdString();
    // A label paints its background only with autoFillBackground on, so the palette colour alone
    // would not show. A button draws its face itself.
    if (!button) {
        EXPECT_EQ(shown->autoFillBackground(), !cell.background.isEmpty());
    }
}

// Rows of a single blank are spacers, but their font still matters because it sets their height.
// Colours are compared as QColor, so "#ff0" and "#FFFF00" are equal.
INSTANTIATE_TEST_SUITE_P(Rows, GridCell, ::testing::Values(
    Cell{1, 1, 4, centre, QString::fromUtf8(" y = ax\u00b2 + bx + c "), "Arial", 18, false, "#ff0", "#009"},
    Cell{2, 2, 2, right, "a:", "Arial", 16, false, "#009", ""},
    field_cell(2, 3),
    Cell{4, 2, 2, right, "b:", "Arial", 16, false, "#009", ""},
    field_cell(4, 3),
    Cell{6, 2, 2, right, "c:", "Arial", 16, false, "#009", ""},
    field_cell(6, 3),
    Cell{7, 1, 4, centre, " ", "Courier", 14, true, "", ""},
    Cell{8, 1, 1, right, "Xo1:", "Arial", 16, false, "#007a00", ""},
    field_cell(8, 2),
    Cell{8, 3, 3, right, "Xo2:", "Arial", 16, false, "#d40000", ""},
    field_cell(8, 4),
    Cell{9, 1, 4, centre, " ", "Courier", 14, true, "", ""},
    Cell{10, 1, 1, right, "Xp1:", "Arial", 16, false, "#b800b8", ""},
    field_cell(10, 2),
    Cell{10, 3, 3, right, "Yp1", "Arial", 16, false, "#b800b8", ""},
    field_cell(10, 4),
    Cell{11, 1, 4, centre, " ", "Courier", 14, true, "", ""},
    Cell{12, 1, 1, right, "Xp2:", "Arial", 16, false, "#069", ""},
    field_cell(12, 2),
    Cell{12, 3, 3, right, "Yp2", "Arial", 16, false, "#069", ""},
    field_cell(12, 4),
    Cell{13, 1, 4, centre, " ", "Courier", 14, true, "", ""},
    Cell{14, 1, 4, centre, "     OK >> Plot      ", "Courier", 14, true, "#000099", ""},
    Cell{15, 1, 2, centre, "OK", "Courier", 16, true, "#0000ff", "#FFFF00"},
    Cell{15, 3, 4, centre, "Esci", "Courier", 16, true, "#990000", ""},
    Cell{16, 1, 4, centre, " ", "Courier", 14, true, "", ""},
    Cell{17, 1, 4, centre, "Apri Browser", "Courier", 16, true, "#000099", ""}));

TEST_F(EntryWindowTest, FieldsSitInTheirCellsInTableOrder)
{
    auto* grid = qobject_cast<QGridLayout*>(root->layout());
    // Row and column of the fields, in the order nine_fields returns them; changing either order
    // breaks the pairing by index.
    const std::vector<std::pair<int, int>> cells = {{2, 3}, {4, 3}, {6, 3}, {8, 2}, {8, 4},
                                                    {10, 2}, {10, 4}, {12, 2}, {12, 4}};
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(grid->itemAtPosition(cells[i].first, cells[i].second)->widget(), fields[i]) << "field " << i + 1;
}

TEST_F(EntryWindowTest, EmptyRowsAndColumnsTakeNoSpace)
{
    auto* grid = qobject_cast<QGridLayout*>(root->layout());
    // Nothing stands in these rows, so they collapse to height 0 as long as the grid has no
    // spacing or minimum row height.
    for (int row : {0, 3, 5})
        EXPECT_EQ(grid->cellRect(row, 1).height(), 0) << "row " << row;
    EXPECT_EQ(grid->cellRect(2, 0).width(), 0);
    // the lines of a, b and c follow each other without a gap
    EXPECT_EQ(grid->cellRect(4, 3).top(), grid->cellRect(2, 3).bottom() + 1);
}

TEST_F(EntryWindowTest, FieldsShowSixCharacters)
{
    for (QLineEdit* field : nine_fields(window->e1)) {
        const QFontMetrics metrics(field->font());
        // Wide enough for six digits but narrower than nine, which leaves room for the frame and
        // margins of different styles.
        EXPECT_GE(field->width(), metrics.horizontalAdvance("000000"));
        EXPECT_LT(field->width(), metrics.horizontalAdvance("000000000"));
        EXPECT_EQ(field->width(), window->e1.entry1->width());
    }
}

TEST_F(EntryWindowTest, ButtonsComeAfterTheFieldsInTheirOrder)
{
    // The children's order is the order of creation unless one is raised or lowered, and the
    // default Tab order follows creation too.
    const QObjectList children = root->children();
    const auto position = [&](QObject* child) { return children.indexOf(child); };
    std::vector<QString> order;
    for (QPushButton* button : root->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        order.push_back(button->text());
    EXPECT_EQ(order, (std::vector<QString>{"OK", "Esci", "Apri Browser", "Altri problemi (F2)"}));
    EXPECT_GT(position(window->button), position(window->e1.entry6y2));
    EXPECT_LT(position(window->button), position(window->button1));
    EXPECT_LT(position(window->button1), position(window->btn_browser_on));
}

TEST_F(EntryWindowTest, FieldsAreMadeInTableOrder)
{
    const QObjectList children = root->children();
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    for (std::size_t i = 1; i < fields.size(); ++i)
        EXPECT_LT(children.indexOf(fields[i - 1]), children.indexOf(fields[i]));
}

TEST_F(EntryWindowTest, EverythingFitsInsideTheWindow)
{
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child's geometry is in its parent's coordinates, as is root->rect(), so the two can be
        // compared directly.
        const QRect area = child->geometry();
        EXPECT_TRUE(root->rect().contains(area)) << shown_text(child).toStdString();
    }
}

// The face of "OK" shows its colour itself, not a gradient the style shades from it.
TEST_F(EntryWindowTest, OkHasAFlatYellowFace)
{
    // RGB32 has no alpha, so pixels compare as opaque colours.
    const QImage face = window->button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Four pixels off each side keep the border out of the count.
    const QRect inside = face.rect().adjusted(4, 4, -4, -4);
    int yellow = 0;
    // Counts bright pixels that aren't the exact yellow: a shade such as (240, 240, 0) passes both
    // limits of 200 and would reveal a gradient.
    int other_yellowish = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.left() + 3; ++x) {   // left of the centred "OK"
            const QColor c = face.pixelColor(x, y);
            if (c == QColor("#FFFF00"))
                ++yellow;
            else if (c.red() > 200 && c.green() > 200)
                ++other_yellowish;
        }
    }
    // Without this, a face with no yellow at all would pass the check below.
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(other_yellowish, 0) << "a shaded face";
}

TEST_F(EntryWindowTest, PromptTextsKeepTheLineWidth)
{
    const QFontMetrics metrics(window->label->font());
    // QFontInfo describes the font really in use, so a proportional substitute for the one asked
    // for is noticed here.
    EXPECT_EQ(QFontInfo(window->label->font()).fixedPitch(), true);
    // Both texts have 21 characters, so in a fixed-pitch font swapping one for the other leaves
    // the width unchanged.
    EXPECT_EQ(metrics.horizontalAdvance("     OK >> Plot      "),
              metrics.horizontalAdvance(" Cambia Valori >> OK "));
}

} // namespace
} // namespace orvik::testing

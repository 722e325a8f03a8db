#pragma once
#include <QAbstractScrollArea>
#include <QString>
#include <vector>

#include "solution/solution_steps.h"
#include "sheet/sheet_rows.h"

namespace orvik {

// The solution window's sheet: the same rows as on the page, set by the same typesetter to the
// view's width in one column, at the screen's size of a point. Narrower than a page's column the
// rows break again between words and between a derivation's links, never inside a formula; a
// formula wider than the view is reached by scrolling sideways.
//
// `reading()` is the same steps on lines of plain text, one line a row; assistive technology reads
// them as a document of rows in speech form (sheet_accessible.h).
class SheetView : public QAbstractScrollArea {
public:
    SheetView(const std::vector<SolutionStep>& steps, QWidget* parent);

    const QString& reading() const { return plain_reading; }
    const std::vector<SolutionStep>& solution() const { return steps; }

    // The rows as set at the view's present width, with the top of each in points.
    const std::vector<SheetRow>& rows() const { return set_rows; }
    const std::vector<double>& row_tops() const { return tops; }
    double points_to_pixels() const; // the screen's size of a point
    double margin() const;           // around the sheet, in pixels
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void set_to_width();

    const std::vector<SolutionStep> steps;
    const QString plain_reading;
    std::vector<SheetRow> set_rows;
    std::vector<double> tops;
    double set_width = -1; // in points, of the rows as set
};

} // namespace orvik

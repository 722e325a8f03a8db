#pragma once
#include <QString>
#include <QTextBrowser>
#include <optional>
#include <vector>

#include "analysis/solution_steps.h"

namespace orvik {

// The solution window's text: the sheet of the given steps set to the window's width, its lines
// broken between words only, so that a number always stays whole. A line that cannot be broken
// narrowly enough never runs out of sight: the text is then set as narrow as it can be, and the
// window scrolls sideways.
//
// Assistive technology reads `reading()`, the same steps on lines of plain text, rather than the
// laid-out document, whose raised exponents read as plain digits and whose stacked fractions read
// as the engine's table markers.
class SheetBrowser : public QTextBrowser {
public:
    SheetBrowser(const std::vector<SolutionStep>& steps, QWidget* parent);

    const QString& reading() const { return plain_reading; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_text_width();
    int narrowest_width();
    bool fits_at(int width);

    const QString plain_reading;
    // The narrowest width at which no line runs past the text's width, once found for this text.
    std::optional<int> narrowest;
};

} // namespace orvik

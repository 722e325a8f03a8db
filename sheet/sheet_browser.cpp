#include "sheet/sheet_browser.h"

#include <algorithm>
#include <cmath>

#include "sheet/sheet_accessible.h"
#include "sheet/sheet_reading.h"
#include "sheet/solution_html.h"
#include "sheet/text_reach.h"

namespace orvik {

namespace {

// Far more than a sheet needs: each doubles the width tried.
constexpr int widenings = 16;

bool text_fits(const QTextDocument& document)
{
    return text_reach(document) <= document.textWidth() + 0.5;
}

} // namespace

SheetBrowser::SheetBrowser(const std::vector<SolutionStep>& steps, QWidget* parent)
    : QTextBrowser(parent)
    , plain_reading(QString::fromStdString(sheet_reading(steps)))
{
    install_sheet_accessibility();
    setOpenLinks(false);
    setWordWrapMode(QTextOption::WordWrap);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { narrowest.reset(); });
    setHtml(QString::fromStdString(solution_html(steps)));
}

void SheetBrowser::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    fit_text_width();
}

void SheetBrowser::fit_text_width()
{
    // Once the narrowest width is known, a narrower window needs no layout at its own width to tell.
    if (narrowest && *narrowest > viewport()->width()) {
        setLineWrapMode(FixedPixelWidth);
        setLineWrapColumnOrWidth(*narrowest);
        return;
    }
    setLineWrapMode(WidgetWidth);
    if (text_fits(*document()))
        return;
    const int width = narrowest_width();
    setLineWrapMode(FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
}

bool SheetBrowser::fits_at(int width)
{
    setLineWrapMode(FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
    return text_fits(*document());
}

// From the present width, too narrow, the width tried grows until the text fits. The narrowest
// width is then nearly always a pixel or two below, where what cannot wrap ends: it is sought
// downwards in steps that double, then the last step is halved back, to the pixel. Each try lays
// the whole sheet out, and a number of thousands of digits makes that slow.
int SheetBrowser::narrowest_width()
{
    if (narrowest)
        return *narrowest;
    int too_narrow = static_cast<int>(document()->textWidth());
    int wide_enough = static_cast<int>(std::ceil(text_reach(*document())));
    for (int i = 0; i < widenings && !fits_at(wide_enough); ++i) {
        too_narrow = wide_enough;
        wide_enough *= 2;
    }
    for (int step = 1; wide_enough - too_narrow > 1; step *= 2) {
        const int below = std::max(wide_enough - step, too_narrow + 1);
        if (!fits_at(below)) {
            too_narrow = below;
            break;
        }
        wide_enough = below;
    }
    while (wide_enough - too_narrow > 1) {
        const int middle = (too_narrow + wide_enough) / 2;
        if (fits_at(middle))
            wide_enough = middle;
        else
            too_narrow = middle;
    }
    narrowest = wide_enough;
    return wide_enough;
}

} // namespace orvik

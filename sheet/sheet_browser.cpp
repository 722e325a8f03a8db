#include "sheet/sheet_browser.h"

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

// From the present width, too narrow, the width tried grows until the text fits, then is halved
// back, to the pixel, to the narrowest at which it still does.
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

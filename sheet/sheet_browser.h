#pragma once
#include <QTextBrowser>
#include <optional>

namespace orvik {

// The solution window's text: the sheet set to the window's width, its lines broken between words
// only, so that a number always stays whole. A line that cannot be broken narrowly enough never runs
// out of sight: the text is then set as narrow as it can be, and the window scrolls sideways.
class SheetBrowser : public QTextBrowser {
public:
    explicit SheetBrowser(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_text_width();
    int narrowest_width();
    bool fits_at(int width);

    // The narrowest width at which no line runs past the text's width, once found for this text.
    std::optional<int> narrowest;
};

} // namespace orvik

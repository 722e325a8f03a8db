#pragma once

namespace orvik {

class PlotWindow;
class WindowNotice;

// The keys that take a figure out of its window: Ctrl+S saves it where and as the user chooses (PNG,
// SVG, PDF, or the PDF page with the worked solution), Ctrl+P prints it, F1 shows the worked solution.
class FigureOutput {
public:
    FigureOutput(const PlotWindow& plot_, WindowNotice& notice_) : plot(plot_), notice(notice_) {}

    void save_as();         // Ctrl+S: through the save dialog
    void print();           // Ctrl+P: through the system's print dialog
    void show_solution();   // F1: the worked solution beside the window

private:
    const PlotWindow& plot;   // whose figure, window and worked solution
    WindowNotice& notice;       // where a failed save or print is said
};

} // namespace orvik

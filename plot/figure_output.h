#pragma once

namespace orvik {

class PlotWindow;
class WindowNotice;

// The keys that take a figure out of its window: Ctrl+S saves it where and as the user chooses (PNG,
// SVG, PDF, or the PDF page with the worked solution), Ctrl+P prints it, F1 shows the worked solution,
// whose window prints, by its own Ctrl+P, the pages with the solution.
class FigureOutput {
public:
    FigureOutput(const PlotWindow& plot_, WindowNotice& notice_) : plot(plot_), notice(notice_) {}

    void save_as();         // Ctrl+S: through the save dialog
    void print();           // Ctrl+P: through the system's print dialog
    void show_solution();   // F1: the worked solution beside the window
    void print_solution();  // Ctrl+P in the solution's window: the solution's pages, through the print dialog

private:
    const PlotWindow& plot;   // whose figure, window and worked solution
    WindowNotice& notice;       // where a failed save or print is said
};

} // namespace orvik

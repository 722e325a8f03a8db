#pragma once

namespace orvik {

class PlotWindow;

// The keys that take a figure out of the window: Ctrl+S saves it where and as the user chooses
// (PNG, SVG, PDF, or the PDF page with the worked solution), Ctrl+P prints it, and F1 opens the
// worked solution beside it.
void add_output_keys(PlotWindow& window);

// The actions behind them, each with its own dialog.
void save_figure_as(PlotWindow& window);
void print_figure_dialog(PlotWindow& window);

} // namespace orvik

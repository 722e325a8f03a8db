#!/usr/bin/python3
"""The update step of a plot window drawn with matplotlib, as a reference for BM_update_500.

The same figure (700x700 pixels at 80 dpi, main area with unit ticks, dotted grid and a three-line
title, four sliders, six radio groups) and the same step: every curve removed, then the parabola,
six tangent lines and the dashed derivative through 500 samples each, then a full redraw.
Prints the median time of one step in milliseconds.
"""
import statistics
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from matplotlib.ticker import MultipleLocator  # noqa: E402
from matplotlib.widgets import RadioButtons, Slider  # noqa: E402

a, b, c = 1.0, -2.0, -3.0
slopes = [(4, 3, 0), (-4, -1, 0), (-2, 1, -5), (2, 1, -5), (-4, 0, -4), (0, 0, -4)]

fig = plt.figure(figsize=(700 / 80, 700 / 80), dpi=80)
ax = fig.add_axes([0.125, 0.2, 0.725, 0.68])
ax.xaxis.set_major_locator(MultipleLocator(1))
ax.yaxis.set_major_locator(MultipleLocator(1))
ax.grid(True, linestyle=":")
ax.spines["left"].set_position(("data", 0))
ax.spines["bottom"].set_position(("data", 0))
ax.spines["right"].set_visible(False)
ax.spines["top"].set_visible(False)
ax.set_title(" $y=$$x^2$-2$x$-3     $Dy=$2x - 2     V(1.00;-4.00) \n $To1:$  $y=$4.00$x$-12.00 \n"
             " $Tp1(1):$  $y=$-2.00$x$-3.00 ", fontsize=10, color="#040", backgroundcolor="#f4f4f4")
sliders = [
    Slider(fig.add_axes([0.12, 0.14, 0.6, 0.03]), "", -30, 30, valinit=-4, color="#a00"),
    Slider(fig.add_axes([0.08, 0.3, 0.0225, 0.5]), "", -30, 30, valinit=-4, color="#a00", orientation="vertical"),
    Slider(fig.add_axes([0.12, 0.09, 0.6, 0.03]), "", 0, 5, valinit=5, color="#00a"),
    Slider(fig.add_axes([0.025, 0.3, 0.0225, 0.5]), "", 0, 5, valinit=1, color="#00a", orientation="vertical"),
]
colours = ("blue", "red", "yellow", "green")
for rect, options in [([0.88, 0.71, 0.1, 0.15], colours), ([0.88, 0.88, 0.1, 0.1], ("White", "Dark")),
                      ([0.88, 0.54, 0.1, 0.15], colours), ([0.88, 0.37, 0.1, 0.15], colours),
                      ([0.88, 0.2, 0.1, 0.15], colours), ([0.88, 0.03, 0.1, 0.15], colours)]:
    RadioButtons(fig.add_axes(rect, facecolor="#f4f4f4"), options)


def update(xpos):
    for line in list(ax.lines):
        line.remove()
    xl, xr = xpos, xpos + 50
    x = np.linspace(xl, xr, 500)
    y = a * x * x + b * x + c
    ax.set_xlim(xl, xr)
    ax.set_ylim(-4, 6)
    ax.plot(x, y, color="blue")
    for m, x0, y0 in slopes:
        ax.plot(x, m * (x - x0) + y0, color="green", linewidth=1)
    ax.plot(x, np.gradient(y, x), color="blue", linestyle="--")
    fig.canvas.draw()


times = []
for i in range(30):
    start = time.perf_counter()
    update(-25 if i % 2 else -24.5)
    times.append((time.perf_counter() - start) * 1000)
print(f"{statistics.median(times[5:]):.3f}")

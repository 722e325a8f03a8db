#!/usr/bin/env bash
# Resident memory of the real orvik on a virtual X display (Xvfb), driven with real X input:
# the entry window alone, with one plot window, and after opening and closing plot windows
# many times. Prints a table; exits 1 when a budget is broken.
#
#   bench/memory.sh [build-dir] [cycles]      (defaults: build, 200)
#
# Budgets: under 60 MB with one plot window open; after all the cycles, no more than 5 MB above
# the figure taken after the first open-and-close cycle (when the caches of fonts, pictures and
# the X connection are warm); each plot window beyond the first no more than 10 MB (measured with one
# and with ten windows open after the cycles, on a screen of device pixel ratio 1).
#
# "OK" is pressed from the keyboard: the entry window gets the input focus and Tab walks from the
# first field over the nine fields to "OK", where the focus then stays. A plot window is closed as
# a window manager closes it: a WM_DELETE_WINDOW message from the WM_PROTOCOLS of the ICCCM, sent
# to the window. There is no window manager on the display, so the message is sent by a few lines
# of Python over libX11 (`xdotool windowclose` would destroy the X window under the program's
# feet, and the toolkit would never hear a close). The window counts as gone when its X window no
# longer exists, which happens only when the program has deleted the plot window.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cycles=${2:-200}
budget_one_kb=$((60 * 1024))
budget_growth_kb=$((5 * 1024))
budget_window_kb=$((10 * 1024))
many=10
orvik="$build/bin/orvik"
entry_title="Orvik V 1.8 - win A"
plot_title="Orvik V 1.8 - win B"

[ -x "$orvik" ] || { echo "memory: $orvik not built (cmake --build $build --target orvik)" >&2; exit 2; }
for tool in Xvfb xdotool /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "memory: $tool missing (scripts/install-deps)" >&2; exit 2; }
done

source scripts/virtual_display.sh
start_scratch_display
mkdir "$work/home"

# Sends WM_DELETE_WINDOW to the window whose id is the first argument, as a window manager does.
cat >"$work/close_window.py" <<'EOF'
import ctypes, sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

CLIENT_MESSAGE, CURRENT_TIME, NO_EVENT_MASK = 33, 0, 0
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("close_window: cannot open the display")
window = int(sys.argv[1])
event = XEvent()
event.xclient.type = CLIENT_MESSAGE
event.xclient.window = window
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = CURRENT_TIME
# With no event mask the event goes to the client that made the window.
if not x11.XSendEvent(display, window, 0, NO_EVENT_MASK, ctypes.byref(event)):
    sys.exit("close_window: XSendEvent failed")
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$orvik_pid/status"; }

# Waits until the program has done all it had to do: the resident size stops moving.
settle() {
  local before now
  sleep 0.3
  now=$(rss_kb)
  for _ in $(seq 20); do
    before=$now
    sleep 0.2
    now=$(rss_kb)
    [ "$now" -eq "$before" ] && return
  done
}

alive() { kill -0 "$orvik_pid" 2>/dev/null || { echo "memory: orvik ended unexpectedly" >&2; cat "$work/orvik.err" >&2; exit 1; }; }

# Ids of the X windows with this exact title: shown only, or any that still exist.
visible_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
existing_windows() { xdotool search --name "^$1\$" 2>/dev/null || true; }

# Runs the check until it succeeds, for ten seconds at the most; the program must stay alive.
wait_until() {
  for _ in $(seq 1000); do
    "$@" && return 0
    alive
    sleep 0.01
  done
  return 1
}
entry_shown() { entry=$(visible_windows "$entry_title"); [ -n "$entry" ]; }
plot_shown() { plot=$(visible_windows "$plot_title"); [ -n "$plot" ]; }
plot_gone() { [ -z "$(existing_windows "$plot_title")" ]; }
plots_shown() { [ "$(visible_windows "$plot_title" | grep -c .)" -eq "$1" ]; }

# "OK": the focus is on the button already; give the entry window the input focus and press it.
press_ok() {
  xdotool windowfocus --sync "$entry" key space
  wait_until plot_shown || { echo "memory: no plot window after OK" >&2; exit 1; }
  [ "$(wc -l <<<"$plot")" -eq 1 ] || { echo "memory: more than one plot window open" >&2; exit 1; }
}

# Closes the plot window as a window manager does, and waits until the program has deleted it.
close_plot() {
  /usr/bin/python3 "$work/close_window.py" "$plot"
  wait_until plot_gone || { echo "memory: the plot window was not deleted after WM_DELETE_WINDOW" >&2; exit 1; }
}

HOME="$work/home" "$orvik" >/dev/null 2>"$work/orvik.err" &
orvik_pid=$!
wait_until entry_shown || { echo "memory: no entry window" >&2; exit 1; }

settle
entry_alone=$(rss_kb)

# The worked example, every field filled, so each plot window draws all its curves.
type_worked_example "$entry"

press_ok
settle
one_plot=$(rss_kb)
close_plot
settle
first_cycle=$(rss_kb)

# The figure at a few cycles on the way shows whether memory keeps growing or levels off.
checkpoints=()
for ((i = 2; i <= cycles; i++)); do
  press_ok
  close_plot
  case $i in 2 | 10 | 50 | 100)
    settle
    checkpoints+=("$i:$(rss_kb)") ;;
  esac
done
settle
all_cycles=$(rss_kb)
alive

# Plot windows open side by side (all at the same place on the screen, as "OK" opens them): the cost of
# each one beyond the first.
for ((i = 1; i <= many; i++)); do
  xdotool windowfocus --sync "$entry" key space
  wait_until plots_shown "$i" || { echo "memory: plot window $i did not open" >&2; exit 1; }
  if [ "$i" -eq 1 ]; then
    settle
    one_again=$(rss_kb)
  fi
done
settle
many_open=$(rss_kb)
for plot in $(visible_windows "$plot_title"); do
  /usr/bin/python3 "$work/close_window.py" "$plot"
done
wait_until plot_gone || { echo "memory: the plot windows were not deleted" >&2; exit 1; }
alive

mb() { awk -v k="$1" 'BEGIN { printf "%7.1f MB", k / 1024 }'; }
verdict() { if [ "$1" -eq 0 ]; then echo "ok"; else echo "OVER BUDGET"; fi; }
growth=$((all_cycles - first_cycle))
per_window=$(((many_open - one_again) / (many - 1)))
one_over=$((one_plot >= budget_one_kb))
growth_over=$((growth > budget_growth_kb))
window_over=$((per_window > budget_window_kb))

echo "resident memory of orvik (VmRSS), $(date -I), load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-40s %s\n' "entry window alone" "$(mb "$entry_alone")"
printf '%-40s %s   budget < 60 MB: %s\n' "one plot window open" "$(mb "$one_plot")" "$(verdict "$one_over")"
printf '%-40s %s\n' "after 1 open+close cycle" "$(mb "$first_cycle")"
for point in "${checkpoints[@]}"; do
  [ "${point%%:*}" -lt "$cycles" ] && printf '%-40s %s\n' "after ${point%%:*} open+close cycles" "$(mb "${point#*:}")"
done
printf '%-40s %s\n' "after $cycles open+close cycles" "$(mb "$all_cycles")"
printf '%-40s %s   budget <= 5 MB: %s\n' "growth from cycle 1 to cycle $cycles" "$(mb "$growth")" \
  "$(verdict "$growth_over")"
printf '%-40s %s\n' "then one plot window open" "$(mb "$one_again")"
printf '%-40s %s\n' "then $many plot windows open" "$(mb "$many_open")"
printf '%-40s %s   budget <= 10 MB: %s\n' "each plot window beyond the first" "$(mb "$per_window")" \
  "$(verdict "$window_over")"
[ "$one_over" -eq 0 ] && [ "$growth_over" -eq 0 ] && [ "$window_over" -eq 0 ]

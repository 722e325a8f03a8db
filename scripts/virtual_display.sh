# Sourced by the scripts that run the real program (bench, screenshots): a virtual X display (Xvfb) of their own.
#
#   start_virtual_display FOLDER   starts Xvfb on a free display number, waits until it is ready
#                                  and exports DISPLAY; FOLDER receives the display number.
#   stop_virtual_display           stops it (call from the script's exit trap).
#   start_scratch_display          a scratch folder in $work and a virtual display, both removed at exit
#                                  together with the program whose pid the script puts in $orvik_pid.
#   type_worked_example WINDOW     gives the entry window (X window id) the input focus and types the
#                                  worked example into its nine fields; the last Tab leaves the focus
#                                  on "OK".

start_virtual_display() {
  # Xvfb writes its display number to descriptor 3 once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
  virtual_display_pid=$!
  for _ in $(seq 1000); do [ -s "$1/display" ] && break; sleep 0.01; done
  [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$1/display")"
}

stop_virtual_display() {
  if [ -n "${virtual_display_pid:-}" ]; then kill "$virtual_display_pid" 2>/dev/null || true; fi
}

start_scratch_display() {
  work=$(mktemp -d)
  orvik_pid=
  trap stop_scratch_display EXIT
  start_virtual_display "$work"
}

stop_scratch_display() {
  if [ -n "${orvik_pid:-}" ]; then kill "$orvik_pid" 2>/dev/null || true; fi
  stop_virtual_display
  rm -rf "$work"
}

type_worked_example() {
  xdotool windowfocus --sync "$1"
  for value in 1 -2 -3 3 -1 1 -5 0 -4; do
    xdotool type --delay 30 -- "$value"
    xdotool key --delay 30 Tab
  done
}

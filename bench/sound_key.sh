#!/usr/bin/env bash
# Key "h" until the sound plays, on an audio output of its own: a PulseAudio server with one null
# output (it plays into nothing), for this run alone, so the figure needs no sound card or desktop.
#
#   bench/sound_key.sh [build-dir] [repetitions]      (defaults: build, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repetitions=${2:-5}
bench="$build/bin/orvik_bench"
[ -x "$bench" ] || { echo "sound_key: $bench not built (cmake --build $build --target orvik_bench)" >&2; exit 2; }
for tool in pulseaudio pactl; do
  command -v "$tool" >/dev/null || { echo "sound_key: $tool missing (scripts/install-deps)" >&2; exit 2; }
done

work=$(mktemp -d)
server_pid=
stop() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
export PULSE_SERVER="unix:$work/native"
HOME=$work XDG_RUNTIME_DIR=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --load="module-null-sink sink_name=orvik_bench" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$work/native" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || { cat "$work/server.log" >&2; echo "sound_key: the sound server did not start" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter='BM_key_h_to_playing|BM_audio_trace' \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true

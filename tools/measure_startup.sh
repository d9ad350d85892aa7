#!/usr/bin/env bash
# Starts the program under a private Xvfb display several times and prints,
# for each start and as the median, the time from launch to the main window
# being shown (mapped and viewable on the X server). It is measured from
# outside: the program is not told it is being timed.
#
#   tools/measure_startup.sh [program] [runs]
#
# Needs Xvfb (xvfb) and xwininfo (x11-utils).
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-build/bin/qorvel}"
runs="${2:-5}"
title="Qorvel排盘择日专业版 V1.1"

for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb x11-utils)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program (build first)" >&2; exit 1; }

# A display number nobody uses.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=":${n}"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }

xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  xwininfo -display "$display" -root >/dev/null 2>&1 && break
  sleep 0.05
done
xwininfo -display "$display" -root >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

# Root may only start the browser's helper process without its sandbox.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

viewable() {
  xwininfo -display "$display" -name "$title" 2>/dev/null | grep -q "Map State: IsViewable"
}

times=()
failures=0
i=0
while [ "${#times[@]}" -lt "$runs" ]; do
  i=$((i + 1))
  start=$(date +%s%N)
  DISPLAY="$display" "$program" >/dev/null 2>&1 &
  app_pid=$!
  shown=""
  # Up to 30 s per start.
  for _ in $(seq 1 30000); do
    if viewable; then shown=$(date +%s%N); break; fi
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.001
  done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  if [ -z "$shown" ]; then
    # A start that ended before showing its window is reported, not timed.
    echo "run $i: the program ended before its window was shown" >&2
    failures=$((failures + 1))
    [ "$failures" -lt 3 ] || { echo "three starts failed" >&2; exit 1; }
    continue
  fi
  ms=$(( (shown - start) / 1000000 ))
  echo "run $i: ${ms} ms"
  times+=("$ms")
  sleep 0.5
done

median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}')
echo "median start -> window shown: ${median} ms over ${runs} runs ($(nproc) cores)"

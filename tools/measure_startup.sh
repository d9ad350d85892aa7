#!/usr/bin/env bash
# Starts the program under a private Xvfb display several times and prints,
# for each start and as the median, the time from launch to the main window
# being shown (mapped on the X server). It is measured from outside: the
# program is not told it is being timed. One watcher waits for the X
# server's map events and stamps each as it arrives; asking the server over
# and over whether the window is there yet (a new process every
# millisecond) slowed down the very start it timed.
#
#   tools/measure_startup.sh [program] [runs]
#
# Needs Xvfb (xvfb), xev and xwininfo (x11-utils) and bash 5.
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-build/bin/qorvel}"
runs="${2:-5}"
title="Qorvel排盘择日专业版 V1.1"

for tool in Xvfb xev xwininfo; do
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
xev_pid=""
stamp_pid=""
work=$(mktemp -d)
stop_watcher() {
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null && wait "$xev_pid" 2>/dev/null || true
  [ -n "$stamp_pid" ] && kill "$stamp_pid" 2>/dev/null && wait "$stamp_pid" 2>/dev/null || true
  xev_pid=""
  stamp_pid=""
}
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  stop_watcher
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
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

# Writes "<time> <window>" for every window mapped on the root window,
# stamped as its event arrives (xev writes each event out at once).
watch_maps() {
  mkfifo "$work/events"
  xev -display "$display" -root -event substructure >"$work/events" 2>/dev/null &
  xev_pid=$!
  : >"$work/maps"
  (
    mapped=""
    while IFS= read -r line; do
      case "$line" in
        MapNotify*) mapped=$EPOCHREALTIME ;;
        *"window 0x"*)
          if [ -n "$mapped" ]; then
            w=${line#*window }
            echo "$mapped ${w%%,*}" >>"$work/maps"
            mapped=""
          fi ;;
      esac
    done <"$work/events"
  ) &
  stamp_pid=$!
  # xev is listening once it has the root window's events selected.
  sleep 0.3
  rm -f "$work/events"
}

# From one stamp (seconds, the locale's decimal point, microseconds) to
# another, in whole milliseconds.
ms_between() {
  local a=${1//[!0-9]/} b=${2//[!0-9]/}
  echo $(( (10#$b - 10#$a) / 1000 ))
}

times=()
failures=0
i=0
while [ "${#times[@]}" -lt "$runs" ]; do
  i=$((i + 1))
  watch_maps
  start=$EPOCHREALTIME
  DISPLAY="$display" "$program" >/dev/null 2>&1 &
  app_pid=$!
  shown=""
  seen=0
  # Up to 30 s per start.
  for _ in $(seq 1 3000); do
    # A mapped window is the program's main window when it bears its title.
    mapfile -t maps <"$work/maps"
    for ((; seen < ${#maps[@]}; seen++)); do
      read -r t w <<<"${maps[seen]}"
      if xwininfo -display "$display" -id "$w" 2>/dev/null | grep -qF "\"$title\""; then shown=$t; break; fi
    done
    [ -n "$shown" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.01
  done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  stop_watcher
  if [ -z "$shown" ]; then
    # A start that ended before showing its window is reported, not timed.
    echo "run $i: the program ended before its window was shown" >&2
    failures=$((failures + 1))
    [ "$failures" -lt 3 ] || { echo "three starts failed" >&2; exit 1; }
    continue
  fi
  ms=$(ms_between "$start" "$shown")
  echo "run $i: ${ms} ms"
  times+=("$ms")
  sleep 0.5
done

median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}')
echo "median start -> window shown: ${median} ms over ${runs} runs ($(nproc) cores)"

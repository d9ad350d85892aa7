#!/usr/bin/env bash
# The program on a real X server (Xvfb): it must show its window, start the
# browser engine with the site's request after the first exposure and keep
# running, in the same native window it first showed: a browser view that
# made Qt replace the window's native window would flicker on a desktop.
# Qt's offscreen platform, which the widget tests use, never replaces a
# window's native surface, so this is the one test that sees what a desktop
# user sees at start.
#   starts_on_x_server.sh PROGRAM [SECONDS]   (SECONDS after the window shows)
set -u
program="$1"
seconds="${2:-6}"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
command -v xwininfo >/dev/null || { echo "xwininfo missing: skipped"; exit 77; }
unset QT_QPA_PLATFORM
log=/tmp/qorvel_x_start.$$.log
# On the private display: the program, the id of its window as soon as it
# is viewable, and again once the browser has had SECONDS to start; then
# whether the program still runs. The wait for the window has no share in
# those seconds: on a busy machine the window may take a while to come.
watch='
  program="$1"; seconds="$2"; title="Qorvel排盘择日专业版 V1.1"
  window_id() {
    xwininfo -name "$title" 2>/dev/null | awk "/Window id:/ {id=\$4} /Map State: IsViewable/ {v=1} END {if (v) print id}"
  }
  "$program" &
  pid=$!
  first=""
  for _ in $(seq 1 600); do
    first=$(window_id)
    [ -n "$first" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  sleep "$seconds"
  echo "window first: ${first:-none}"
  echo "window later: $(window_id)"
  if kill -0 "$pid" 2>/dev/null; then
    echo "status: running"
    kill -TERM "$pid"
    wait "$pid"
  else
    wait "$pid"
    echo "status: $?"
  fi
'
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$watch" watch "$program" "$seconds" >"$log" 2>&1
first=$(sed -n 's/^window first: //p' "$log")
later=$(sed -n 's/^window later: //p' "$log")
rc=$(sed -n 's/^status: //p' "$log")
if [ "$rc" = running ] && [ "$first" != none ] && [ "$first" = "$later" ]; then
  rm -f "$log"
  echo "still running ${seconds} s after its window showed, in window $first"
  exit 0
fi
if [ "$rc" != running ]; then
  echo "the program ended with status ${rc:-unknown}:"
else
  echo "the program's window was ${first:-never shown}, later ${later:-gone}:"
fi
tail -20 "$log"
rm -f "$log"
exit 1

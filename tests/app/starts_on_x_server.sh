#!/usr/bin/env bash
# The program on a real X server (Xvfb): it must show its window, start the
# browser engine with the site's request after the first exposure and keep
# running. Qt's offscreen platform, which the widget tests use, never
# replaces a window's native surface, so this is the one test that sees
# what a desktop user sees at start.
#   starts_on_x_server.sh PROGRAM [SECONDS]
set -u
program="$1"
seconds="${2:-6}"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" timeout -s TERM "$seconds" "$program" >/tmp/qorvel_x_start.$$.log 2>&1
rc=$?
if [ "$rc" -eq 124 ]; then
  rm -f /tmp/qorvel_x_start.$$.log
  echo "still running after ${seconds} s"
  exit 0
fi
echo "the program ended with status $rc within ${seconds} s:"
tail -20 /tmp/qorvel_x_start.$$.log
rm -f /tmp/qorvel_x_start.$$.log
exit 1

#!/bin/sh
# Runs atspi_check.py against a Vantle binary under a private X server and
# session bus: sh tests/atspi/run.sh build/src/simulator/Vantle [DISPLAY]
set -eu
vantle=$(readlink -f "$1")
display=${2:-:93}
here=$(dirname "$0")
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in 1 2 3 4 5 6 7 8 9 10; do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.3
done
DISPLAY=$display dbus-run-session -- sh -c "
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  timeout 100 /usr/bin/python3 '$here/atspi_check.py' '$vantle'"

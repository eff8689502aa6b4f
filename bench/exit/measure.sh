#!/bin/bash
# Time from closing the main window (Alt+F4 through the window manager) to the
# end of the process, for one or two builds side by side, optionally while a
# writer keeps the disk busy. Needs Xvfb, openbox and xdotool.
#   bench/exit/measure.sh [--load] [--pairs N] VANTLE [OTHER_VANTLE]
set -u
load=0 pairs=6
while [ $# -gt 0 ]; do
    case $1 in
    --load) load=1; shift ;;
    --pairs) pairs=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "usage: $0 [--load] [--pairs N] VANTLE [OTHER_VANTLE]" >&2; exit 2; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:47 HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
Xvfb $DISPLAY -screen 0 1280x1024x24 >/dev/null 2>&1 &
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
if [ $load = 1 ]; then
    (while :; do dd if=/dev/zero of="$work/load" bs=1M count=4000 status=none; rm -f "$work/load"; done) &
    sleep 2
fi

one() {
    "$1" >/dev/null 2>&1 &
    local pid=$! w= c
    for _ in $(seq 100); do
        for c in $(xdotool search --onlyvisible --name '^Quorbel' 2>/dev/null); do
            [ "$(xdotool getwindowpid "$c" 2>/dev/null)" = $pid ] && w=$c
        done
        [ -n "$w" ] && break
        sleep 0.1
    done
    sleep 1.5
    xdotool windowactivate --sync "$w" 2>/dev/null
    sleep 0.3
    xdotool key alt+F4
    while xdotool search --onlyvisible --name '^Quorbel' 2>/dev/null | grep -qx "$w"; do sleep 0.005; done
    local gone
    gone=$(date +%s.%N)
    wait $pid
    echo "$(date +%s.%N) - $gone" | bc
}

# A first start stores the version; not counted.
one "$1" >/dev/null
for _ in $(seq "$pairs"); do
    line="$(one "$1")"
    [ $# -ge 2 ] && line="$line  $(one "$2")"
    echo "$line"
done

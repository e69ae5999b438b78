#!/usr/bin/env bash
# Runs a command on a private Xvfb display with the openbox window manager, then tears both down.
# The screen is 1600x1000, or $TALLYHAND_SCREEN (e.g. 3200x2000 to look at 200 % scaling).
set -euo pipefail
Xvfb -displayfd 3 -screen 0 "${TALLYHAND_SCREEN:-1600x1000}x24" -nolisten tcp 3>/tmp/th-display.$$ 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s /tmp/th-display.$$ ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat /tmp/th-display.$$)"
rm -f /tmp/th-display.$$
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5
"$@"

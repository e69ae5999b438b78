#!/usr/bin/env bash
# Takes the README's pictures on a private X display: the sign-in window, the main window beside
# the game simulator in the demo, and each side window (opened with --open). Writes small palette
# PNGs to docs/images/ (or the folder given), and the side windows' pictures of the help pages to
# share/HelpProject/pictures/.
#   scripts/screenshots.sh [OUTPUT_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/images}
if [[ -z "${TALLYHAND_SHOTS_INNER:-}" ]]; then
    mkdir -p "$out"
    exec env TALLYHAND_SHOTS_INNER=1 "$root/scripts/with-display.sh" "$0" "$(cd "$out" && pwd)"
fi
build=${TALLYHAND_BUILD_DIR:-$root/build}
export TALLYHAND_DEMO=${TALLYHAND_DEMO:-/tmp/tallyhand-shots}

# A window's picture, shrunk to a few dozen colours to keep the file small.
shoot() { # WINDOW-ID FILE
    import -window "$1" "$2.full.png"
    convert "$2.full.png" -colors 96 "PNG8:$2"
    rm -f "$2.full.png"
}
window() { # TITLE-PATTERN: the newest visible window whose title matches, waiting up to 20 s
    for _ in $(seq 100); do
        if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [[ -n "$id" ]]; then
            echo "$id"
            return
        fi
        sleep 0.2
    done
    echo "screenshots.sh: no window titled $1" >&2
    return 1
}

# The demo: the simulator and Tallyhand side by side, a few seconds into the voyage. Each run is in
# a session of its own, so the simulator and Tallyhand end with it.
start_demo() { # [TALLYHAND ARGUMENTS]
    setsid "$root/scripts/demo.sh" "$@" >/dev/null 2>&1 &
    demo=$!
    trap 'kill -- -$demo 2>/dev/null || true' EXIT
    window '^Puzzle Pirates - ' >/dev/null
    sleep 16
    # The sign-in window has gone by now; the main window has the same title.
    window '^Tallyhand V' >/dev/null
}
stop_demo() {
    kill -- -$demo 2>/dev/null || true
    wait $demo 2>/dev/null || true
    trap - EXIT
}

start_demo
import -window root "$out/demo.full.png"
# The two windows stand together at the screen's top left.
convert "$out/demo.full.png" -crop 1025x628+0+0 +repage -colors 128 "PNG8:$out/demo.png"
rm -f "$out/demo.full.png"
stop_demo

# Each side window in a demo run of its own, opened at the sign-in (the demo opens the chat log
# viewer and the booty manager anyway), so no other window covers a part of its picture.
for shot in "chat|^Tallyhand - Chat Logs" "booty|^TH Booty Manager" "planner|^TH Voyage Planner$" \
    "damage|^TH Damage Counter$" "hearty|^Tallyhand - Hearty" "pirates|^Pirate Details" \
    "options|^TH Options" "help|^Tallyhand Help" "trainer|^TH Pirate Trainer" "crew|^Crew - "; do
    name=${shot%%|*}
    start_demo --open "$name"
    id=$(window "${shot#*|}")
    # The booty manager stays on top of the others; where a window had to open over it, it goes.
    if [[ "$name" != booty ]]; then
        xdotool windowminimize "$(window '^TH Booty Manager')" 2>/dev/null || true
    fi
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowraise "$id"
    sleep 0.5
    shoot "$id" "$out/$name.png"
    stop_demo
done

# The help pages show the same pictures of the windows they explain.
help="$root/share/HelpProject/pictures"
for page in "booty|BootyManager" "pirates|PirateDetails" "hearty|HeartyAssist" "chat|ChatLog" \
    "trainer|Trainer" "crew|CrewWindow"; do
    cp "$out/${page%%|*}.png" "$help/${page#*|}.png"
done

# The voyage report once the demo's two battles are over.
start_demo --open report
sleep 50
id=$(window '^TH Voyage Report$')
xdotool windowminimize "$(window '^TH Booty Manager')" 2>/dev/null || true
xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowraise "$id"
sleep 0.5
shoot "$id" "$out/report.png"
stop_demo

# The sign-in window, on the demo's folder without signing in.
HOME="$TALLYHAND_DEMO/home" XDG_CONFIG_HOME="$TALLYHAND_DEMO/home/.config" \
    "$build/src/app/tallyhand" --folder "$TALLYHAND_DEMO/folder" >/dev/null 2>&1 &
signin=$!
trap 'kill $signin 2>/dev/null || true' EXIT
sleep 2
shoot "$(window '^Tallyhand V')" "$out/sign-in.png"
kill $signin 2>/dev/null || true
ls -l "$out"

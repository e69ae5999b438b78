#!/usr/bin/env bash
# Renews the pictures of the help pages (share/HelpProject/pictures) from the program itself: the
# demo voyage runs on a private X display, the windows are opened with clicks as a user opens them,
# and each window is photographed and saved as a small palette PNG. Run it after changing a window.
#
#   scripts/help-pictures.sh            (starts its own Xvfb through scripts/with-display.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${HELP_PICTURES_DISPLAY:-}" ]]; then
    HELP_PICTURES_DISPLAY=1 exec "$root/scripts/with-display.sh" "$0" "$@"
fi
build=${TALLYHAND_BUILD_DIR:-$root/build}
out="$root/share/HelpProject/pictures"
# A fixed place, so the folders shown in the pictures stay the same from one run to the next.
work=/tmp/tallyhand-help-pictures
rm -rf "$work"
mkdir -p "$work"
mkdir -p "$out"
pids=()
stop_all() {
    for pid in "${pids[@]}"; do
        pkill -P "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
    done
}
trap 'stop_all; rm -rf "$work"' EXIT

# The visible window whose title is exactly $1 (the largest when several share it).
window() {
    local id best="" area=0 w h
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            w=$WIDTH
            h=$HEIGHT
            if ((w * h > area)); then
                area=$((w * h))
                best=$id
            fi
        done
        [[ -n $best ]] && break
        sleep 0.2
    done
    [[ -n $best ]] || {
        echo "help-pictures: no window \"$1\"" >&2
        exit 1
    }
    echo "$best"
}

# Clicks at x,y inside window $1.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.7
}

# Photographs window $1 (with its frame) as $2.png: a palette of at most 96 colours keeps each
# picture at a few tens of KB.
shoot() {
    sleep 0.5
    import -window "$1" -frame "$work/$2.png"
    convert "$work/$2.png" -strip -dither None -colors 96 "PNG8:$out/$2.png"
    echo "$2.png: $(stat -c %s "$out/$2.png") bytes"
}

# 1. The main window, signed in on the demo voyage.
TALLYHAND_DEMO="$work/demo" "$root/scripts/demo.sh" >/dev/null 2>&1 &
pids+=($!)
# The demo voyage needs a while to bring its pirates aboard; by then the sign-in window, which
# bears the same title, has gone.
sleep 50
main=$(window "Tallyhand V.*")
shoot "$main" MainWindow

# 2. The options window, page by page, then its help.
click "$main" 199 15
options=$(window "TH Options")
shoot "$options" OptionsGeneral
# The tabs "Sounds", "Pillage" and "Dmg Counter".
for page in Sounds:95 Pillage:150 Damage:220; do
    click "$options" "${page#*:}" 12
    shoot "$options" "Options${page%:*}"
done
click "$options" 143 369
shoot "$(window "Tallyhand Help")" Help
xdotool windowclose "$(window "Tallyhand Help")"
xdotool windowclose "$options"

# 3. The battle tools.
click "$main" 172 152
shoot "$(window "TH Voyage Planner")" VoyagePlanner
click "$main" 172 168
shoot "$(window "TH Damage Counter")" DamageCounter
stop_all
pids=()

# 4. The sign-in window on the demo's folder, before anybody signs in.
HOME="$work/demo/home" "$build/src/app/tallyhand" --folder "$work/demo/folder" >/dev/null 2>&1 &
pids+=($!)
signin=$(window "Tallyhand V.*")
shoot "$signin" SignIn
click "$signin" 199 266
shoot "$signin" LogLocations

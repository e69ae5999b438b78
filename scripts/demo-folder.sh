#!/usr/bin/env bash
# The demo's program folder: the shipped folder staged, Zegel of the Emerald ocean as the last
# sign-in, Scurvy on the black list from an earlier voyage, a plank message and every crewmate
# immune to the plank. Prints the folder's path, as stage.sh does.
#   scripts/demo-folder.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
folder=$("$here/stage.sh" "$1")
build=${TALLYHAND_BUILD_DIR:-$root/build}
# An installed demo names the package's replay.
replay=${TALLYHAND_REPLAY:-$build/tools/replay/tallyhand-replay}

# The start files a first start writes (Options.txt, Settings.txt): the replay reads the folder as
# start-up does, here over a voyage of no chat lines.
if [[ ! -f "$folder/Users/Options.txt" ]]; then
    : >"$folder/Users/demo-start.log"
    "$replay" --folder "$folder" --pirate Zegel --ocean Emerald \
        "$folder/Users/demo-start.log" >/dev/null
    rm -f "$folder/Users/demo-start.log"
fi

# The last sign-in was Zegel of the Emerald ocean, so the pickers show them.
printf 'Zegel\r\nEmerald\r\n' >"$folder/Users/all.txt"
# Scurvy is on the black list from an earlier voyage. The lists live in the shared folder while
# Universal Pirate is on (as a new settings file has it), else in Zegel's own folder: both get the
# files a first sign-in would make there, with Scurvy on the black list.
for lists in "$folder/Users/UniversalPirate_All" "$folder/Users/Zegel_Emerald"; do
    mkdir -p "$lists"
    for list in GoldList CrewGoldList CrewBlackList; do
        : >"$lists/$list.txt"
    done
    printf 'Scurvy (Plank)\r\n' >"$lists/BlackList.txt"
    for key in A B C D E F G H I J K L M N O P Q R S T; do printf '%s=\r\n' "$key"; done \
        >"$lists/ChatBtns.txt"
    printf '1=\r\n2=\r\n3=\r\n4=\r\n' >"$lists/ChatBtns2.txt"
done
# A plank message, and every crewmate immune to the plank (the lowest crew rank). The demo turns
# the switches on at the sign-in: "Black List Alert" and "Plank Splash" (Sounds 10, 14), "Enable
# Auto Jobbing", "Auto-Plank" and "Auto Load Stats" (Pillage 1, 3, 13); Options.txt never carries
# the first two over from one run to the next.
awk 'BEGIN { ORS = "\n" }
     /^==/ { section = $0; sub(/\r$/, "", section); n = 0; print; next }
     section == "==PlankMsg==" && n++ == 0 {
         print "Ye be on this vessel'"'"'s black list, matey. Off ye go!\r"; next }
     section == "==ImmuneRank==" && n++ == 0 { print "Cabin Person\r"; next }
     { print }' "$folder/Users/Options.txt" >"$folder/Users/Options.txt.demo"
mv "$folder/Users/Options.txt.demo" "$folder/Users/Options.txt"
echo "$folder"

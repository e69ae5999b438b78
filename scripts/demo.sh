#!/usr/bin/env bash
# Demo mode: the game simulator plays a short scripted voyage (tools/gamesim/demo-voyage.txt) for
# the pirate Zegel of the Emerald ocean, and Tallyhand signs in on it. Everything lives in a fresh
# folder ($TALLYHAND_DEMO or /tmp/tallyhand-demo); your own program folder is not touched. Any
# arguments go on to Tallyhand, e.g. --open chat,crew.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALLYHAND_BUILD_DIR:-$root/build}
demo=${TALLYHAND_DEMO:-/tmp/tallyhand-demo}
rm -rf "$demo"
mkdir -p "$demo/home/puzzlepirates" "$demo/chat"
folder=$("$root/scripts/stage.sh" "$demo/folder")

# The game client's Java preferences name the chat log the user chose; the game writes it as
# <Pirate>_<ocean>_<name> in that folder.
chatlog="$demo/chat/Zegel_emerald_chat.log"
prefs="$demo/home/.java/.userPrefs/rsrc/config/yohoho/client"
mkdir -p "$prefs"
cat >"$prefs/prefs.xml" <<XML
<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!DOCTYPE map SYSTEM "http://java.sun.com/dtd/preferences.dtd">
<map MAP_XML_VERSION="1.0">
  <entry key="chat_log" value="$demo/chat/chat.log"/>
</map>
XML
: >"$chatlog"
# The last sign-in was Zegel of the Emerald ocean, so the pickers show them.
printf 'Zegel\r\nEmerald\r\n' >"$folder/Users/all.txt"
# The simulated pirates have no pages on the game's web site: switch off "Load My Pirate on Start
# Up" and "Load My Crew on Start Up" (General 10 and 11) and "Auto Load Stats" (Pillage 13), so no
# failed read covers the main window with its notice.
awk 'BEGIN { ORS = "\n" }
     /^==/ { section = $0; sub(/\r$/, "", section); n = 0; print; next }
     /^[+-]\r?$/ { n++
         if ((section == "==General==" && (n == 10 || n == 11)) ||
             (section == "==Pillage==" && n == 13)) { sub(/^[+-]/, "-") } }
     { print }' "$folder/Users/Options.txt" >"$demo/options.txt"
mv "$demo/options.txt" "$folder/Users/Options.txt"

"$build/tools/gamesim/tallyhand-gamesim" --pirate Zegel --ocean Emerald --chat-log "$chatlog" \
    --client-log "$demo/home/puzzlepirates/yohoho_1.log" \
    --script "$root/tools/gamesim/demo-voyage.txt" --typed-out "$demo/typed.txt" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
sleep 1
HOME="$demo/home" "$build/src/app/tallyhand" --folder "$folder" --sign-in "$@"

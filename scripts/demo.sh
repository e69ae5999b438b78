#!/usr/bin/env bash
# Demo mode: the game simulator plays a short scripted voyage (demo-voyage.txt) for the pirate
# Zegel of the Emerald ocean, and Tallyhand signs in on it. Everything lives in a fresh folder
# ($TALLYHAND_DEMO or /tmp/tallyhand-demo); your own program folder is not touched. Any arguments
# go on to Tallyhand, e.g. --open chat,crew.
#
# It runs from the source tree (scripts/demo.sh, the programs in $TALLYHAND_BUILD_DIR or build/)
# and from an installed package (<prefix>/libexec/tallyhand/demo.sh beside the simulator, started
# by `tallyhand --demo`).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -x "$here/tallyhand-gamesim" ]]; then
    prefix=$(cd "$here/../.." && pwd)
    gamesim="$here/tallyhand-gamesim"
    voyage="$here/demo-voyage.txt"
    program="$prefix/bin/tallyhand"
    export TALLYHAND_CHECK="$prefix/bin/tallyhand-check"
    export TALLYHAND_SHIPPED="$prefix/share/tallyhand"
    export TALLYHAND_REPLAY="$prefix/bin/tallyhand-replay"
else
    root=$(cd "$here/.." && pwd)
    build=${TALLYHAND_BUILD_DIR:-$root/build}
    gamesim="$build/tools/gamesim/tallyhand-gamesim"
    voyage="$root/tools/gamesim/demo-voyage.txt"
    program="$build/src/app/tallyhand"
fi
demo=${TALLYHAND_DEMO:-/tmp/tallyhand-demo}
rm -rf "$demo"
mkdir -p "$demo/home/puzzlepirates" "$demo/chat"
folder=$("$here/demo-folder.sh" "$demo/folder")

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
# The simulator serves the ocean's web pages on a free port of 127.0.0.1 and names it on its first
# line; Tallyhand's web host setting points there, in the demo's own settings file.
"$gamesim" --pirate Zegel --ocean Emerald --chat-log "$chatlog" \
    --client-log "$demo/home/puzzlepirates/yohoho_1.log" --web-port 0 \
    --script "$voyage" --typed-out "$demo/typed.txt" \
    >"$demo/gamesim.out" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    grep -q '^web ' "$demo/gamesim.out" 2>/dev/null && break
    sleep 0.1
done
web=$(sed -n 's/^web //p' "$demo/gamesim.out")
if [[ -z "$web" ]]; then
    echo "demo.sh: the game simulator did not start its web pages" >&2
    exit 1
fi
export XDG_CONFIG_HOME="$demo/home/.config"
mkdir -p "$XDG_CONFIG_HOME/Tallyhand"
printf '[Tallyhand]\nWebHost=%s\n' "$web" >"$XDG_CONFIG_HOME/Tallyhand/Tallyhand.ini"

# The chat log viewer and the booty manager open beside the main window, where this build has them.
open=()
if QT_QPA_PLATFORM=offscreen "$program" --help 2>/dev/null | grep -q -- '--open'; then
    open=(--open chat,booty)
fi
HOME="$demo/home" "$program" --folder "$folder" --sign-in \
    --switch-on Sounds10,Sounds14,Pillage1,Pillage3,Pillage13 "${open[@]}" "$@"

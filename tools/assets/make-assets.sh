#!/usr/bin/env bash
# Generates the sounds and pictures of the shipped program folder (share/Sounds, share/Images and
# the trainer portraits). The generated files are committed, so the build never runs this script;
# run it again after changing the artwork here:  tools/assets/make-assets.sh [share folder]
# Needs sox, ImageMagick (convert) and the DejaVu fonts (fonts-dejavu-core).
#
# Pictures of Images/ and what they are for. "Strip" files are picture lists: N pictures of the
# stated size side by side, picture i at x = i * width.
#
#   Sign-in window
#     SignInBack.png 400x300        window background
#     PirateListBack.png 145x180    background of the open pirate picker list
#     OceanListBack.png 145x180     background of the open ocean picker list
#     UniversalOn.png, UniversalOff.png 20x20   Universal Pirate toggle
#     MusicOn.png, MusicOff.png 24x24           theme music toggle
#     LoginButton.png, LogLocButton.png, HelpButton.png 96x26   picture buttons
#   Main window
#     VesselTab.bmp, PayCutTab.bmp, BlackTab.bmp, GoldTab.bmp, CrewsTab.bmp 131x36
#                                   list view tabs; the five hot spot regions, the view's own lit
#     StateOnLand.png, StateSailing.png, StatePursuit.png, StateInBattle.png, StateGrappled.png
#                                   28x20 vessel state pictures
#     AtlantisOn.png, AtlantisOff.png 12x20     Atlantis toggle
#     AlertGold.png, AlertBlack.png 76x14       blinking alert picture
#     PTBCover.png 36x29            cover over the permission buttons while PTB is off
#     PTBGrant.png, PTBDeny.png 18x13, PTBInBattle.png 36x16   permission buttons
#     QueueRun.png, QueuePause.png 20x14        queue pause button (normal, paused)
#     UpdateCrew.png, ClearList.png 18x18, AddName.png 18x16   list buttons
#     CrewButton.png, TrainerButton.png, BootyButton.png, PlannerButton.png, DamageButton.png,
#     PiratesButton.png, ReportButton.png 70x15   side window buttons of the right column
#     ChatButton.png, ChangePirateButton.png, HelpSmallButton.png, OptionsButton.png 20x20
#                                   button bar
#     HeartyButton.png 13x13        hearty assist button
#     AutoChatSettings.png 17x11    AutoChat settings button
#     AutoChatMain.png              strip of 8 pictures 38x15: main buttons 1-4, up and pressed
#     AutoChatLetters.png           strip of 40 pictures 15x16: letter k up 2k, pressed 2k+1
#     FiguresNormal.png, FiguresMonster.png 75x192   ship figures panel backgrounds
#     PanelBack.png 185x125         confirmation panel background
#     SingAlong.png 150x79          sing-along picture of the confirmation panel
#     Icons.png                     strip of 35 pictures 13x14: the vessel list icons (0-8, 31-34
#                                   list and skill icons, 9-26 crew ranks, 27 unknown rank,
#                                   28 independent, 29 not a pirate, 30 stats waiting)
#     IconRow.png 168x14            icon strip row background
#     IconStripBlank.png 171x2791   blank icon strip
#   Ships (named by Config.txt fields 3 and 4)
#     <Ship>.bmp 74x78              ship panel picture
#     <Ship>DC.bmp 36x36            damage counter picture
#   Damage counter
#     SwordBoard.png, RumbleBoard.png 25x60     board backgrounds
#     DamageBlock.png 4x5           sword fight block
#     RowFull.png, RowPartial.png 24x5          rumble row strips
#     DCHit.png, DCRock.png, DCRam.png, DCSend.png, DCReset.png, DCUndo.png, DCSword.png,
#     DCRumble.png 20x16            buttons
#   Chat log viewer
#     ChatTabs.png                  strip of 32 pictures 75x20 (plain 2k, pressed 2k+1, marked
#                                   14+k, selected 21+k; greeter 28-31)
#     ChatToggles.png               strip of 14 pictures 23x20 (layout, time stamps, focus lock,
#                                   address list; each with its pressed picture)
#   Hearty assist
#     OnlineOnlyOn.png, OnlineOnlyOff.png 20x20, MarkOnline.png, MarkOffline.png 10x10
#   Options window
#     OptionsIcons.png 181x304      the thirteen vessel list icons, one per option row
#     OptionsDamage.png 307x202     damage counter illustration
#   Pirate trainer
#     TrainerBanner.png 120x120     picture of the course list view
#
# Trainer portraits: PirateTrainer/Characters/Default/<Portrait>.bmp 100x100 (Smile, Anger,
# Surprise, Wink).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
share="${1:-$root/share}"
img="$share/Images"
snd="$share/Sounds"
chars="$share/PirateTrainer/Characters/Default"
mkdir -p "$img" "$snd" "$chars"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
fontr=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
serif=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
narrow=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf

# Nautical palette
navy='#0b1f3a'; sea='#1e5a8c'; sky='#7ec8e3'; sand='#e8d5a3'; gold='#f2c230'
red='#c0392b'; white='#f4f1e8'; wood='#6b4423'; green='#2e8b57'; grey='#3a3f47'
black='#000000'; lime='#7ddc5a'

# Writes a picture as an 8-bit palette BMP; $1 is the output, the rest a convert pipeline.
bmp() { local out="$1"; shift; convert "$@" -type Palette -colors 256 -compress None "BMP3:$out"; }
# Writes a picture as a small PNG with transparency; $1 is the output.
pic() { local out="$1"; shift; convert "$@" -strip "PNG32:$out"; }

# A labelled picture button: out, width, height, fill, text, text colour, point size.
button() {
    pic "$1" -size "$2x$3" xc:none -fill "$4" -stroke "$white" -strokewidth 1 \
        -draw "roundrectangle 0,0 $(($2 - 1)),$(($3 - 1)) 4,4" -stroke none \
        -font "$font" -pointsize "${7:-11}" -fill "$6" -gravity center -annotate +0+0 "$5"
}

# A ship silhouette drawn into a canvas: width, height, masts, output-draw-file.
# Prints ImageMagick draw commands for a hull at the bottom and square sails on each mast.
ship_draw() {
    local w=$1 h=$2 masts=$3
    local deck=$((h * 62 / 100)) keel=$((h * 80 / 100))
    local bow=$((w * 8 / 100)) stern=$((w * 92 / 100))
    echo "fill '$wood' polygon $bow,$deck $stern,$deck $((stern - w / 10)),$keel $((bow + w / 8)),$keel"
    local i x top
    for ((i = 1; i <= masts; i++)); do
        x=$((bow + (stern - bow) * i / (masts + 1)))
        top=$((h * 12 / 100 + (i % 2) * h / 20))
        echo "stroke '$wood' stroke-width 1 line $x,$top $x,$deck stroke none"
        echo "fill '$white' polygon $((x - w / (3 * masts + 3))),$((top + 3)) $((x + w / (3 * masts + 3))),$((top + 3)) $((x + w / (3 * masts + 2))),$((deck - 4)) $((x - w / (3 * masts + 2))),$((deck - 4))"
    done
    echo "fill '$red' polygon $((stern - 3)),$((h * 8 / 100)) $((stern - 3)),$((h * 18 / 100)) $((stern + 5)),$((h * 13 / 100))"
}

sea_canvas() { # width height -> gradient sky over sea
    convert -size "$1x$(($2 * 7 / 10))" gradient:"$sky"-'#b9e3f2' \
        -size "$1x$(($2 - $2 * 7 / 10))" gradient:"$sea"-"$navy" -append +repage "$work/canvas.png"
}

echo "Ships"
ships=("Sloop:1" "Cutter:1" "Merchant Brig:2" "War Brig:2" "Merchant Galleon:3" "War Frigate:3"
       "Grand Frigate:4" "Dhow:1" "Fanchuan:2" "Longship:1" "Baghlah:2" "Junk:3" "War Galleon:3"
       "Xebec:3")
for entry in "${ships[@]}"; do
    name="${entry%%:*}"; masts="${entry##*:}"; file="${name// /}"
    sea_canvas 74 78
    bmp "$img/$file.bmp" "$work/canvas.png" -draw "$(ship_draw 74 64 "$masts")" \
        -fill "$navy" -draw "rectangle 0,64 73,77" \
        -font "$narrow" -pointsize 7 -fill "$white" -gravity south -annotate +0+3 "$name"
    sea_canvas 36 36
    bmp "$img/${file}DC.bmp" "$work/canvas.png" -draw "$(ship_draw 36 36 "$masts")"
done

echo "List view tabs"
# Region polygons of the 131x36 tab picture, in hit-test order (earlier regions lie on top).
declare -A region=(
    [Paycut]="1.47,15 51,27.86 48.60,32.81 0,33"
    [Blacklist]="33.69,1.19 57,21.77 51.87,26 2,12.92 2.47,5.04 8.53,1"
    [Vessel]="35,1 58.44,22 65,19.23 69.69,21.60 95,1.20"
    [Goldlist]="97.54,1.19 74,22.15 78.15,26 128,13.31 127.08,3.12 122,1"
    [Crews]="130,15 79,27.92 80.42,33.81 129.53,34")
declare -A colour=([Paycut]="$green" [Blacklist]="$grey" [Vessel]="$sea" [Goldlist]="#b8901c" [Crews]="#3f7fa6")
declare -A label=([Paycut]="Pay Cut+22+28" [Blacklist]="Black+16+14" [Vessel]="Vessel+64+9"
                  [Goldlist]="Gold+106+14" [Crews]="Crews+108+28")
order=(Crews Goldlist Vessel Blacklist Paycut)   # drawn bottom first
for view in Vessel:VesselTab Paycut:PayCutTab Blacklist:BlackTab Goldlist:GoldTab Crews:CrewsTab; do
    lit="${view%%:*}"; file="${view##*:}"
    args=()
    for r in "${order[@]}"; do
        if [[ $r == "$lit" ]]; then fill="${colour[$r]}"; stroke="$white"; else fill="#1a2a40"; stroke="#4a5a70"; fi
        args+=(-fill "$fill" -stroke "$stroke" -strokewidth 1 -draw "polygon ${region[$r]}")
    done
    args+=(-stroke none -font "$font" -pointsize 7)
    for r in "${order[@]}"; do
        IFS=+ read -r text x y <<<"${label[$r]}"
        [[ $r == "$lit" ]] && tc="$white" || tc="#8a9ab0"
        args+=(-fill "$tc" -gravity center -annotate "+$((x - 65))+$((y - 18))" "$text")
    done
    bmp "$img/$file.bmp" -size 131x36 xc:"$black" "${args[@]}"
done

echo "Sign-in window"
convert -size 400x200 gradient:"$navy"-"$sea" -size 400x100 gradient:"$sea"-"$navy" -append +repage "$work/back.png"
pic "$img/SignInBack.png" "$work/back.png" \
    -fill '#ffffff18' -draw "$(for y in 210 230 250 270 290; do echo "bezier 0,$y 100,$((y - 8)) 200,$((y + 8)) 400,$y"; done)" \
    -draw "translate 270,95 $(ship_draw 120 110 3)" \
    -font "$serif" -pointsize 34 -fill "$gold" -gravity north -annotate +0+22 "Tallyhand" \
    -font "$fontr" -pointsize 11 -fill "$sand" -annotate +0+66 "an officer's companion for Puzzle Pirates"
for which in Pirate Ocean; do
    pic "$img/${which}ListBack.png" -size 145x180 gradient:"$sky"-'#d8eef7' \
        -fill '#ffffff40' -draw "$(for y in 18 54 90 126 162; do echo "rectangle 0,$y 144,$((y + 17))"; done)"
done
pic "$img/UniversalOn.png" -size 20x20 xc:none -fill "$gold" -stroke "$white" -draw "circle 10,10 10,1" \
    -stroke none -fill "$navy" -font "$font" -pointsize 11 -gravity center -annotate +0+0 "U"
pic "$img/UniversalOff.png" -size 20x20 xc:none -fill "$grey" -stroke '#8a9ab0' -draw "circle 10,10 10,1" \
    -stroke none -fill '#8a9ab0' -font "$font" -pointsize 11 -gravity center -annotate +0+0 "U"
musicnote='fill WHITE stroke WHITE stroke-width 2 line 14,4 14,16 line 14,4 20,7 stroke none ellipse 10,17 4,3 0,360'
pic "$img/MusicOn.png" -size 24x24 xc:none -draw "${musicnote//WHITE/$gold}"
pic "$img/MusicOff.png" -size 24x24 xc:none -draw "${musicnote//WHITE/#8a9ab0}" \
    -stroke "$red" -strokewidth 2 -draw "line 3,3 21,21"
button "$img/LoginButton.png" 96 26 "$green" "Login" "$white" 12
button "$img/LogLocButton.png" 96 26 "$sea" "Log Files" "$white" 12
button "$img/HelpButton.png" 96 26 "$wood" "Help" "$white" 12

echo "Main window"
state() { pic "$img/$1.png" -size 28x20 xc:"$navy" -stroke "$sky" -fill none -draw "rectangle 0,0 27,19" -stroke none "${@:2}"; }
state StateOnLand -fill "$sand" -draw "ellipse 14,19 13,7 180,360" -fill "$green" -draw "polygon 12,13 14,3 16,13"
state StateSailing -fill "$sea" -draw "rectangle 1,14 26,18" -draw "$(ship_draw 28 18 1)"
state StatePursuit -fill "$sea" -draw "rectangle 1,14 26,18" -draw "$(ship_draw 16 18 1)" \
    -fill "$gold" -draw "polygon 18,8 26,11 18,14"
state StateInBattle -fill "$sea" -draw "rectangle 1,14 26,18" -fill "$red" -draw "circle 14,9 14,3" \
    -fill "$gold" -draw "circle 14,9 14,6"
state StateGrappled -stroke "$white" -strokewidth 2 -draw "line 6,4 22,16 line 22,4 6,16" -stroke none \
    -fill "$gold" -draw "rectangle 5,13 9,15 rectangle 19,13 23,15"
pic "$img/AtlantisOn.png" -size 12x20 xc:"$navy" -fill "$lime" -draw "polygon 6,2 10,10 6,18 2,10" \
    -stroke "$white" -fill none -draw "rectangle 0,0 11,19"
pic "$img/AtlantisOff.png" -size 12x20 xc:"$navy" -fill "$grey" -draw "polygon 6,2 10,10 6,18 2,10" \
    -stroke '#4a5a70' -fill none -draw "rectangle 0,0 11,19"
pic "$img/AlertGold.png" -size 76x14 xc:"$gold" -font "$font" -pointsize 9 -fill "$navy" -gravity center -annotate +0+0 "GOLD LIST"
pic "$img/AlertBlack.png" -size 76x14 xc:"$red" -font "$font" -pointsize 9 -fill "$white" -gravity center -annotate +0+0 "BLACK LIST"
pic "$img/PTBCover.png" -size 36x29 xc:"$grey" -stroke '#8a9ab0' -fill none -draw "rectangle 0,0 35,28" -stroke none \
    -font "$font" -pointsize 8 -fill '#8a9ab0' -gravity center -annotate +0-5 "PTB" -annotate +0+6 "off"
button "$img/PTBGrant.png" 18 13 "$green" "+" "$white" 10
button "$img/PTBDeny.png" 18 13 "$red" "-" "$white" 10
button "$img/PTBInBattle.png" 36 16 "$wood" "Battle" "$white" 7
pic "$img/QueueRun.png" -size 20x14 xc:none -fill "$sea" -stroke "$white" -draw "roundrectangle 0,0 19,13 3,3" \
    -stroke none -fill "$white" -draw "rectangle 7,3 9,10 rectangle 11,3 13,10"
pic "$img/QueuePause.png" -size 20x14 xc:none -fill "$gold" -stroke "$white" -draw "roundrectangle 0,0 19,13 3,3" \
    -stroke none -fill "$navy" -draw "polygon 7,3 14,7 7,11"
pic "$img/UpdateCrew.png" -size 18x18 xc:none -fill "$sea" -stroke "$white" -draw "roundrectangle 0,0 17,17 3,3" \
    -fill none -strokewidth 2 -draw "arc 4,4 14,14 300,200" -stroke none -fill "$white" -draw "polygon 12,2 16,6 11,7"
pic "$img/ClearList.png" -size 18x18 xc:none -fill "$red" -stroke "$white" -draw "roundrectangle 0,0 17,17 3,3" \
    -strokewidth 2 -draw "line 5,5 12,12 line 12,5 5,12"
pic "$img/AddName.png" -size 18x16 xc:none -fill "$green" -stroke "$white" -draw "roundrectangle 0,0 17,15 3,3" \
    -strokewidth 2 -draw "line 9,3 9,12 line 4,8 13,8"
for b in Crew:Crew Trainer:Trainer Booty:Booty Planner:Planner Damage:Damage Pirates:Pirates Report:Report; do
    button "$img/${b%%:*}Button.png" 70 15 "$sea" "${b##*:}" "$white" 9
done
bar() { pic "$img/$1.png" -size 20x20 xc:none -fill "$sea" -stroke "$white" -draw "roundrectangle 0,0 19,19 3,3" -stroke none "${@:2}"; }
bar ChatButton -fill "$white" -draw "roundrectangle 3,4 16,12 2,2 polygon 6,12 6,16 10,12"
bar ChangePirateButton -fill "$sand" -draw "circle 10,7 10,3" -draw "ellipse 10,17 6,5 180,360"
bar HelpSmallButton -font "$font" -pointsize 13 -fill "$white" -gravity center -annotate +0+0 "?"
bar OptionsButton -fill "$white" -draw "circle 10,10 10,4" -fill "$sea" -draw "circle 10,10 10,8" \
    -stroke "$white" -strokewidth 2 -draw "line 10,1 10,4 line 10,16 10,19 line 1,10 4,10 line 16,10 19,10"
pic "$img/HeartyButton.png" -size 13x13 xc:none -fill "$red" -draw "circle 4,4 4,1 circle 8,4 8,1 polygon 1,5 11,5 6,11"
button "$img/AutoChatSettings.png" 17 11 "$wood" "..." "$white" 7
: >"$work/list"
for k in 1 2 3 4; do
    button "$work/m$k-up.png" 38 15 "$sea" "$k" "$white" 9
    button "$work/m$k-dn.png" 38 15 "$navy" "$k" "$sky" 9
    echo "$work/m$k-up.png $work/m$k-dn.png" >>"$work/list"
done
# shellcheck disable=SC2046
pic "$img/AutoChatMain.png" $(cat "$work/list") +append
: >"$work/list"
for k in {A..T}; do
    button "$work/l$k-up.png" 15 16 "$sea" "$k" "$white" 8
    button "$work/l$k-dn.png" 15 16 "$navy" "$k" "$sky" 8
    echo "$work/l$k-up.png $work/l$k-dn.png" >>"$work/list"
done
# shellcheck disable=SC2046
pic "$img/AutoChatLetters.png" $(cat "$work/list") +append
figures() {
    pic "$img/$1.png" -size 75x192 xc:"$navy" -stroke "$sea" -fill none -draw "rectangle 0,0 74,191" -stroke none \
        -font "$fontr" -pointsize 8 -fill "$sky" "${@:2}"
}
figures FiguresNormal -gravity northwest \
    -annotate +3+2 "Max" -annotate +3+18 "Crew" -annotate +3+34 "Sail" -annotate +3+50 "Carp" \
    -annotate +3+66 "Bilge" -annotate +3+82 "Guns" -annotate +3+98 "Ball" -annotate +40+98 "Sh" \
    -annotate +3+114 "Vol" -annotate +3+130 "Mass" -annotate +3+146 "Hits to" \
    -annotate +35+146 "S" -annotate +50+146 "M" -annotate +65+146 "L" \
    -annotate +3+162 "Max" -annotate +3+178 "Sink"
figures FiguresMonster -gravity northwest -annotate +3+2 "Beast" -annotate +3+146 "Hits to" \
    -annotate +35+146 "S" -annotate +50+146 "M" -annotate +65+146 "L" -annotate +3+162 "Max"
pic "$img/PanelBack.png" -size 185x125 gradient:"$sea"-"$navy" -stroke "$gold" -fill none -draw "rectangle 0,0 184,124 rectangle 2,2 182,122"
pic "$img/SingAlong.png" -size 150x79 gradient:"$navy"-"#2a1a4a" \
    -fill "$gold" -draw "polygon 75,4 80,18 95,18 83,27 88,41 75,32 62,41 67,27 55,18 70,18" \
    -font "$serif" -pointsize 14 -gravity south -annotate +0+18 "Sing along!" \
    -font "$fontr" -pointsize 9 -fill "$sand" -annotate +0+4 "Yo ho ho, mates"

echo "Vessel list icons"
icon() { pic "$work/icon$1.png" -size 13x14 xc:none "${@:2}"; }
letter() { icon "$1" -fill "$2" -draw "roundrectangle 0,1 12,13 3,3" -font "$font" -pointsize 8 -fill "$3" -gravity center -annotate +0+1 "$4"; }
icon 0 -fill "$black" -stroke "$red" -draw "circle 6,7 6,1" -stroke none -fill "$red" -draw "rectangle 3,6 9,8"
icon 1 -fill "$gold" -stroke "$wood" -draw "polygon 6,1 8,5 12,5 9,8 10,12 6,10 2,12 3,8 0,5 4,5"
letter 2 "$lime" "$navy" "A"
letter 3 "#1f7a7a" "$white" "BN"
letter 4 "$grey" "$white" "G"
letter 5 "$sea" "$white" "N"
letter 6 "$white" "$navy" "S"
letter 7 "$wood" "$white" "C"
letter 8 "#4a7a9a" "$white" "B"
letter 31 "$sand" "$navy" "R"
letter 32 "#a0a0a8" "$navy" "SF"
letter 33 "#8b2f2f" "$white" "Ru"
icon 34 -fill "$red" -draw "circle 4,5 4,2 circle 9,5 9,2 polygon 1,6 12,6 6,12"
ranks=(C SO FO O P CP)
for group in 0 1 2; do
    case $group in 0) fill="$gold"; tc="$navy" ;; 1) fill="$grey"; tc="$white" ;; 2) fill="$sky"; tc="$navy" ;; esac
    for r in 0 1 2 3 4 5; do
        icon $((9 + group * 6 + r)) -fill "$fill" -draw "circle 6,7 6,1" -font "$font" -pointsize 6 \
            -fill "$tc" -gravity center -annotate +0+0 "${ranks[$r]}"
    done
done
icon 27 -fill "#606670" -draw "circle 6,7 6,1" -font "$font" -pointsize 8 -fill "$white" -gravity center -annotate +0+0 "?"
icon 28 -fill "$white" -draw "circle 6,7 6,1" -font "$font" -pointsize 8 -fill "$navy" -gravity center -annotate +0+0 "I"
icon 29 -fill "#606670" -draw "rectangle 1,5 11,9"
icon 30 -fill "$sky" -draw "polygon 2,2 10,2 6,7 10,12 2,12 6,7"
pic "$img/Icons.png" $(for i in $(seq 0 34); do echo "$work/icon$i.png"; done) +append
pic "$img/IconRow.png" -size 168x14 xc:"$white" -fill '#e6edf3' -draw "rectangle 0,13 167,13"
pic "$img/IconStripBlank.png" -size 171x2791 xc:"$white"

echo "Damage counter"
pic "$img/SwordBoard.png" -size 25x60 xc:"#10263f" -fill none -stroke "$sea" -draw "rectangle 0,0 24,59" \
    -stroke "$gold" -draw "line 0,29 24,29"
pic "$img/RumbleBoard.png" -size 25x60 xc:"#2a1a10" -fill none -stroke "$wood" -draw "rectangle 0,0 24,59"
pic "$img/DamageBlock.png" -size 4x5 xc:"$red" -fill '#e8705f' -draw "point 0,0 point 1,0 point 0,1"
pic "$img/RowFull.png" -size 24x5 xc:"$red"
pic "$img/RowPartial.png" -size 24x5 xc:"#7a2a22" -fill "$red" -draw "rectangle 0,0 11,4"
dcb() { pic "$img/$1.png" -size 20x16 xc:none -fill "$2" -stroke "$white" -draw "roundrectangle 0,0 19,15 3,3" -stroke none "${@:3}"; }
dcb DCHit "$red" -fill "$black" -draw "circle 10,8 10,3"
dcb DCRock "$grey" -fill "#9a9aa0" -draw "polygon 3,13 7,4 12,6 17,13"
dcb DCRam "$wood" -fill "$white" -draw "polygon 3,8 12,3 12,6 17,6 17,10 12,10 12,13"
dcb DCSend "$green" -fill "$white" -draw "polygon 4,4 16,8 4,12 6,8"
dcb DCReset "$sea" -fill none -stroke "$white" -strokewidth 2 -draw "arc 4,3 16,13 20,320"
dcb DCUndo "$sea" -fill "$white" -draw "polygon 3,8 8,3 8,6 16,6 16,10 8,10 8,13"
dcb DCSword "$navy" -stroke "$white" -strokewidth 2 -draw "line 4,12 15,3 line 5,7 9,11"
dcb DCRumble "$navy" -fill "$sand" -draw "circle 10,8 10,3" -fill "$navy" -draw "rectangle 7,7 13,9"

echo "Chat log viewer"
tab() { # out, text, fill, text colour, border
    pic "$1" -size 75x20 xc:none -fill "$3" -stroke "$5" -draw "roundrectangle 0,2 74,19 4,4" -stroke none \
        -font "$font" -pointsize 9 -fill "$4" -gravity center -annotate +0+1 "$2"
}
names=("TH Log" "Say" "Tell" "Officer" "Flag" "Royalty" "Others" "Greeter")
for k in 0 1 2 3 4 5 6 7; do
    tab "$work/t$k-plain.png" "${names[$k]}" "$sea" "$white" "$sky"
    tab "$work/t$k-press.png" "${names[$k]}" "$navy" "$sky" "$sky"
    tab "$work/t$k-mark.png" "${names[$k]}" "$gold" "$navy" "$white"
    tab "$work/t$k-sel.png" "${names[$k]}" "$white" "$navy" "$gold"
done
list=()
for k in 0 1 2 3 4 5 6; do list+=("$work/t$k-plain.png" "$work/t$k-press.png"); done
for k in 0 1 2 3 4 5 6; do list+=("$work/t$k-mark.png"); done
for k in 0 1 2 3 4 5 6; do list+=("$work/t$k-sel.png"); done
list+=("$work/t7-plain.png" "$work/t7-press.png" "$work/t7-mark.png" "$work/t7-sel.png")
pic "$img/ChatTabs.png" "${list[@]}" +append
toggle() { # out, fill, draw...
    pic "$1" -size 23x20 xc:none -fill "$2" -stroke "$sky" -draw "roundrectangle 0,0 22,19 3,3" -stroke none "${@:3}"
}
list=()
n=0
for glyph in "H:rectangle 4,7 18,12" "V:rectangle 9,3 14,16" "T0:T" "T1:T" "F0:L" "F1:L" "U:@"; do
    key="${glyph%%:*}"; what="${glyph#*:}"
    for pressed in 0 1; do
        [[ $pressed == 0 ]] && fill="$sea" || fill="$navy"
        case $key in
            H | V) toggle "$work/g$n.png" "$fill" -fill "$white" -draw "$what" ;;
            T0 | F0) toggle "$work/g$n.png" "$fill" -font "$font" -pointsize 10 -fill '#8a9ab0' -gravity center -annotate +0+0 "$what" ;;
            T1 | F1) toggle "$work/g$n.png" "$fill" -font "$font" -pointsize 10 -fill "$gold" -gravity center -annotate +0+0 "$what" ;;
            U) toggle "$work/g$n.png" "$fill" -font "$font" -pointsize 11 -fill "$lime" -gravity center -annotate +0+0 "$what" ;;
        esac
        list+=("$work/g$n.png"); n=$((n + 1))
    done
done
pic "$img/ChatToggles.png" "${list[@]}" +append

echo "Hearty assist"
pic "$img/OnlineOnlyOn.png" -size 20x20 xc:none -fill "$lime" -stroke "$white" -draw "circle 10,10 10,2"
pic "$img/OnlineOnlyOff.png" -size 20x20 xc:none -fill "$grey" -stroke '#8a9ab0' -draw "circle 10,10 10,2"
pic "$img/MarkOnline.png" -size 10x10 xc:none -fill "$lime" -draw "circle 5,5 5,1"
pic "$img/MarkOffline.png" -size 10x10 xc:none -fill "$red" -draw "circle 5,5 5,1"

echo "Options window"
# gold list, black list, hearty, All Duty, then the puzzles in the vessel list's icon order
iconnums=(1 0 34 2 3 4 5 6 31 7 8 32 33)
# Row r of the Pillage tab lies at y = 22 r of the window, 3 pixels below the picture's top; the
# controls of a row cover the picture from x 49 on, so the icon stands alone at the left.
args=()
for i in "${!iconnums[@]}"; do
    y=$((22 * (i + 1) - 1))
    args+=(-fill '#14304f' -draw "rectangle 2,$((y - 3)) 178,$((y + 16))"
           -draw "image over 18,$y 13,14 '$work/icon${iconnums[$i]}.png'")
done
pic "$img/OptionsIcons.png" -size 181x304 xc:"$navy" "${args[@]}" \
    -font "$font" -pointsize 9 -fill "$sky" -gravity northwest -annotate +8+2 "Icon"
# Three framed panels, one behind each group of the "Dmg Counter" page's boxes (battle kind, display
# kind with the custom message, score format with the preview line), so no text lies under them.
pic "$img/OptionsDamage.png" -size 307x202 gradient:"$navy"-"#06101f" -stroke "$sea" -fill "#14304f" \
    -draw "roundrectangle 26,16 292,48 5,5" -draw "roundrectangle 26,72 300,158 5,5" \
    -draw "roundrectangle 6,160 300,198 5,5" -stroke none -fill "$gold" \
    -draw "rectangle 40,58 266,59" -draw "rectangle 40,62 266,62"

echo "Pirate trainer"
pic "$img/TrainerBanner.png" -size 120x120 gradient:"$sky"-"$sea" -fill "$navy" -draw "rectangle 0,90 119,119" \
    -draw "$(ship_draw 120 100 2)" -font "$serif" -pointsize 12 -fill "$gold" -gravity south -annotate +0+8 "Learn the ropes"

face() { # out, mouth draw, brow draw, eyes draw
    bmp "$1" -size 100x100 gradient:"$sky"-"$sea" \
        -fill "#e0b48a" -stroke "$wood" -draw "circle 50,58 50,26" \
        -fill "$black" -stroke none -draw "polygon 12,34 50,4 88,34 70,28 50,30 30,28" \
        -fill "$gold" -draw "circle 50,18 50,14" \
        -fill "$black" -draw "$4" -stroke "$black" -strokewidth 2 -fill none -draw "$3" -draw "$2" \
        -stroke none -fill "$red" -draw "polygon 20,44 34,40 30,50"
}
eyes='circle 40,52 40,49 circle 60,52 60,49'
face "$chars/Smile.bmp" "arc 36,62 64,80 20,160" "line 34,44 44,43 line 56,43 66,44" "$eyes"
face "$chars/Anger.bmp" "arc 38,72 62,86 200,340" "line 34,42 45,47 line 55,47 66,42" "$eyes"
face "$chars/Surprise.bmp" "ellipse 50,74 5,7 0,360" "arc 33,38 47,46 200,340 arc 53,38 67,46 200,340" "$eyes"
face "$chars/Wink.bmp" "arc 36,62 64,80 20,160" "line 34,44 44,43 line 56,43 66,44 line 36,52 44,52" 'circle 60,52 60,49'

echo "Sounds"
tone() { # out, then sox synth arguments (one or more ': synth ...' chains are allowed)
    local out="$1"; shift
    sox -R -q -n -r 11025 -b 8 -c 1 "$out" "$@" vol 0.6
}
note() { sox -R -q -n -r 11025 -b 8 -c 1 "$1" synth "$2" pluck "$3" fade 0 "$2" 0.05; }
seq_notes() { # out, length per note, notes...
    local out="$1" len="$2"; shift 2
    local parts=() i=0
    for n in "$@"; do note "$work/n$i.wav" "$len" "$n"; parts+=("$work/n$i.wav"); i=$((i + 1)); done
    sox -R -q "${parts[@]}" "$out"
}
seq_notes "$snd/Chat-TH.wav" 0.08 E5 A5
seq_notes "$snd/Chat-Say.wav" 0.07 C5
seq_notes "$snd/Chat-Tell.wav" 0.08 G5 C6
seq_notes "$snd/Chat-Officer.wav" 0.08 D5 F5
seq_notes "$snd/Chat-Flag.wav" 0.08 F5 A5
seq_notes "$snd/Chat-Royalty.wav" 0.08 C5 E5 G5
seq_notes "$snd/Chat-Others.wav" 0.06 A4
seq_notes "$snd/Chat-Greeter.wav" 0.08 E5 G5
seq_notes "$snd/GoldList.wav" 0.1 C6 E6 G6 C7
seq_notes "$snd/BlackList.wav" 0.14 A4 F4 D4
seq_notes "$snd/CrewMember.wav" 0.1 G4 D5
seq_notes "$snd/Hearty.wav" 0.1 C5 G5 E5
seq_notes "$snd/Keyword.wav" 0.09 B5 B5
seq_notes "$snd/PTB.wav" 0.09 D5 A5 D6
tone "$snd/Pursuit.wav" synth 0.6 square 600-900 tremolo 8 70 fade 0 0.6 0.1
tone "$snd/disengage.wav" synth 0.5 sine 900-400 fade 0 0.5 0.1
tone "$snd/plank.wav" synth 0.45 brownnoise lowpass 900 fade q 0.02 0.45 0.3
# The theme: a short shanty phrase.
seq_notes "$work/theme1.wav" 0.18 A4 A4 A4 A4 D4 F4 A4
seq_notes "$work/theme2.wav" 0.18 G4 G4 G4 G4 C4 E4 G4
seq_notes "$work/theme3.wav" 0.18 A4 A4 A4 A4 B4 C5 D5
seq_notes "$work/theme4.wav" 0.24 C5 A4 G4 E4 D4 D4
sox -R -q "$work/theme1.wav" "$work/theme2.wav" "$work/theme3.wav" "$work/theme4.wav" -r 8000 "$snd/Theme.wav" fade 0 0 0.4

# flash.mid: a single-track MIDI file with a brisk fanfare, written byte by byte.
midi_track="$work/track.bin"
{
    printf '\x00\xff\x51\x03\x07\xa1\x20'         # tempo 500000 us per quarter note
    printf '\x00\xc0\x38'                         # program: trumpet
    for n in 45 45 52 52 57 57 52 00 50 50 57 57 62 62 57 00 45 48 52 57 60 57 52 00 45 45 45 00; do
        if [[ $n == 00 ]]; then
            printf '\x60\x80\x00\x00'         # a quaver rest
        else
            hex=$(printf '%02x' "$n")
            printf "\\x00\\x90\\x$hex\\x64"       # note on
            printf "\\x60\\x80\\x$hex\\x40"       # quaver later, note off
        fi
    done
    printf '\x00\xff\x2f\x00'                     # end of track
} >"$midi_track"
len=$(stat -c %s "$midi_track")
{
    printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\xc0'
    printf 'MTrk'
    printf "\\x$(printf '%02x' $((len >> 24 & 255)))\\x$(printf '%02x' $((len >> 16 & 255)))"
    printf "\\x$(printf '%02x' $((len >> 8 & 255)))\\x$(printf '%02x' $((len & 255)))"
    cat "$midi_track"
} >"$snd/flash.mid"

echo "Done: $(find "$img" "$snd" "$chars" -type f | wc -l) files"

#!/usr/bin/env bash
# Loads an animdata.mul whose one animated entry has art of a colour of its
# own for each frame, opens the preview through the real context menu of the
# entry list on a real X server, and checks from screenshots that the frames'
# colours come on the preview's canvas in the order the frames play. Then it
# takes the screenshot of both windows and checks that closing the main
# window closes the preview and ends the program with exit code 0.
# Run it through tests/support/with-xvfb.
# Usage: preview_plays.sh CADRELLE PREVIEW_FILES WM_MESSAGE SCREENSHOT
set -euo pipefail

cadrelle=$1 preview_files=$2 wm_message=$3 screenshot=$4

# 20 units of 50 ms: a frame a second, slow enough for screenshots on a busy machine.
entry=0100 frame_interval=20
# The canvas shows the current frame 2x (1600 pixels of 40 x 40, shown as
# 6400); the strip shows every frame once, at most 1600 pixels each.
canvas_pixels=6400

name=preview_plays
source "$(dirname "$0")/script_common.sh"

# The colour of the current frame in a screenshot of the preview: the one of
# the frames' colours that covers the canvas and the strip's cell; "none"
# when no colour does.
current_colour() {
  local shot=$scratch/shot.png
  import -window "$1" -strip "png:$shot"
  convert "$shot" -format %c histogram:info:- | awk -v min="$canvas_pixels" -v colours="$frame_colours" '
    BEGIN { split(colours, wanted, " "); for (i in wanted) known[wanted[i]] = 1 }
    { count = $1 + 0; for (i = 1; i <= NF; ++i) if ($i in known && count >= min) found = $i }
    END { print (found == "" ? "none" : found) }'
}

# The context menu is a second shown window of the program's, without a title.
menu_shown() { [ "$(xdotool search --onlyvisible --pid "$app_pid" | wc -l)" -ge 2 ]; }

xset r off
mkdir -p "$scratch/files"
frame_colours=$("$preview_files" "$scratch/files" "$entry" "$frame_interval" | tr '\n' ' ')
read -r -a frame_order <<<"$frame_colours"

step "start the program and load animdata.mul"
start_program "$cadrelle"
window=$(wait_for_window '^Cadrelle$')
# Room on the bare server's screen for the preview beside it.
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"
keys Return
dialog=$(wait_for_window '^Open$')
xdotool windowfocus --sync "$dialog"
type_text "$scratch/files/animdata.mul"
keys Return
xdotool windowfocus --sync "$window"
keys Tab space

step "jump to entry $entry: JumpID is two Shift+Tabs back from Load"
keys shift+Tab shift+Tab
type_text "$entry"
keys Return

step "right-click the entry list and choose Preview animation"
"$wm_message" settle "$window"
xdotool mousemove --window "$window" 150 200 click 3
wait_until 10 menu_shown || fail "the right button opened no menu"
keys Down Return
preview=$(wait_for_window "^Preview - $entry")
"$wm_message" settle "$preview"

step "the frames' colours come in the order the frames play: ${frame_order[*]}"
# Screenshots for up to 40 seconds, until a colour has been seen once more
# than there are frames; a frame lasts a second.
seen=()
note_colour() {
  local colour
  colour=$(current_colour "$preview")
  [ "$colour" = none ] && fail "no frame's colour covers the canvas"
  [ "${#seen[@]}" -gt 0 ] && [ "${seen[-1]}" = "$colour" ] || seen+=("$colour")
  [ "${#seen[@]}" -gt "${#frame_order[@]}" ]
}
wait_until 40 note_colour || fail "saw only ${seen[*]}"
# The first colour seen may be any frame's; each after it is the next frame's.
for start in "${!frame_order[@]}"; do [ "${frame_order[$start]}" = "${seen[0]}" ] && break; done
for i in "${!seen[@]}"; do
  expected=${frame_order[$(((start + i) % ${#frame_order[@]}))]}
  [ "${seen[$i]}" = "$expected" ] || fail "frame colours came as ${seen[*]}, not in the order ${frame_order[*]}"
done

step "screenshot of both windows"
xdotool mousemove 0 0
"$wm_message" settle "$preview"
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/main_/')"
eval "$(xdotool getwindowgeometry --shell "$preview" | sed 's/^/preview_/')"
right=$((preview_X + preview_WIDTH > main_X + main_WIDTH ? preview_X + preview_WIDTH : main_X + main_WIDTH))
bottom=$((preview_Y + preview_HEIGHT > main_Y + main_HEIGHT ? preview_Y + preview_HEIGHT : main_Y + main_HEIGHT))
import -window root -crop "$((right - main_X))x$((bottom - main_Y))+${main_X}+${main_Y}" +repage -strip \
  "png:$screenshot"

step "closing the main window closes the preview and ends the program"
close_and_expect_exit "$window"
echo "preview_plays: passed"

#!/usr/bin/env bash
# Loads an animdata.mul whose one animated entry has art of a colour of its
# own for each frame, opens the preview through the real context menu of the
# entry list on a real X server, and checks from screenshots that the frames'
# colours come on the preview's canvas in the order the frames play. Then it
# takes the screenshot of both windows and checks that closing the main
# window closes the preview and ends the program with exit code 0.
# Run it through tests/support/with-xvfb.
# Usage: preview_plays.sh CADRELLE PREVIEW_FILES WM_MESSAGE WINDOW_COLOUR SCREENSHOT
set -euo pipefail

cadrelle=$1 preview_files=$2 wm_message=$3 window_colour=$4 screenshot=$5

# 30 units of 50 ms: a frame every 1.5 seconds. A frame that follows a late
# one is shorter by as much, so two looks at the preview count as close when
# they are done within a second.
entry=0100 frame_interval=30 close_enough_ms=1000
# The canvas shows the current frame 2x (1600 pixels of 40 x 40, shown as
# 6400); the strip shows every frame once, at most 1600 pixels each.
canvas_pixels=6400

name=preview_plays
source "$(dirname "$0")/script_common.sh"

# The colour of the current frame on the preview: the one of the frames'
# colours that covers the canvas and the strip's cell; "none" when no colour does.
current_colour() { "$window_colour" "$1" "$canvas_pixels" "${frame_order[@]}"; }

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
# Two looks begun less than a frame apart cannot both miss the frame between
# them, so the second shows the first one's colour or the next frame's. After a longer gap, as a busy machine makes, the colours seen
# start a new run. Passes once a run holds more colours than there are
# frames; looks go on for up to 60 seconds.
run=() previous_start=0
next_colour() {
  local i
  for i in "${!frame_order[@]}"; do
    [ "${frame_order[$i]}" = "$1" ] && echo "${frame_order[$(((i + 1) % ${#frame_order[@]}))]}"
  done
}
note_colour() {
  local start colour
  start=$(now_ms)
  colour=$(current_colour "$preview") || fail "the preview's colours could not be read"
  [ "$colour" = none ] && fail "no frame's colour covers the canvas"
  if [ $(($(now_ms) - previous_start)) -ge "$close_enough_ms" ]; then
    run=("$colour")
  elif [ "${run[-1]}" != "$colour" ]; then
    [ "$colour" = "$(next_colour "${run[-1]}")" ] ||
      fail "frame colours came as ${run[*]} $colour, not in the order ${frame_order[*]}"
    run+=("$colour")
  fi
  previous_start=$start
  [ "${#run[@]}" -gt "${#frame_order[@]}" ]
}
wait_until 60 note_colour || fail "saw no run of more than ${#frame_order[@]} colours; the last was ${run[*]}"

step "screenshot of both windows"
xdotool mousemove 0 0
"$wm_message" settle "$preview"
screenshot_both_windows "$window" "$preview" "$screenshot"

step "closing the main window closes the preview and ends the program"
close_and_expect_exit "$window"
echo "preview_plays: passed"

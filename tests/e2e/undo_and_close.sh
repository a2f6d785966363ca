#!/usr/bin/env bash
# Undo and the question before unsaved changes are lost, on a real X server
# by keyboard alone: an entry is changed twice and Ctrl+Z takes the second
# change back, which Save shows in the saved bytes; then another change, a
# close answered Cancel (the window stays), and a close answered Don't Save,
# after which the program ends with exit code 0 and the file is as saved.
# Run it through tests/support/with-xvfb.
# Usage: undo_and_close.sh CADRELLE GAME_FILES WM_MESSAGE SCREENSHOT
set -euo pipefail

cadrelle=$1 game_files=$2 wm_message=$3 screenshot=$4

entry=0e31 frame_count=12 frame_interval=9 frame=2 frame_value=-7 later_count=33

name=undo_and_close
source "$(dirname "$0")/script_common.sh"

# Puts into the copy of a file the byte of another at OFFSET.
copy_byte() {
  dd if="$1" of="$2" bs=1 skip="$3" seek="$3" count=1 conv=notrunc status=none
}

# The question before unsaved changes are lost: the box that the program's
# title names, shown over the main window.
wait_for_question() { wait_for_window '^Cadrelle by Quessel$'; }

xset r off
mkdir -p "$scratch/files"
"$game_files" "$scratch/files" "$entry" "$frame_count" "$frame_interval" "$frame" "$frame_value"
cp "$scratch/files/animdata.mul" "$scratch/files/original.mul"
# Entry n's bytes start after the 4-byte header of each block of eight.
entry_at=$(((16#$entry / 8) * 548 + 4 + (16#$entry % 8) * 68))
# The frame's change undone: the count and interval changed, the frame as it was.
copy_byte "$scratch/files/original.mul" "$scratch/files/expected.mul" $((entry_at + frame))

step "start the program, pick both files and change entry $entry twice"
start_program "$cadrelle"
window=$(wait_for_window '^Cadrelle$')
pick_both_files "$window" "$scratch/files/animdata.mul" "$scratch/files/tiledata.mul"
load_and_edit "$entry" "$frame_count" "$frame_interval" "$frame" "$frame_value"

step "Ctrl+Z with the focus on the right Change button takes back the frame's change"
focus "$window"
keys ctrl+z

step "save: Load and Save follow JumpID and Jump from the right Change button"
press 4 Tab
keys space
close_notice
expect_same_bytes "$scratch/files/expected.mul" "$scratch/files/animdata.mul" \
  "the saved file does not hold the entry as it was before the undone change"

step "change the frame count again: FrameCount is three Tabs on from Save"
focus "$window"
press 3 Tab
replace_field_text "$later_count"
press 3 Tab
keys space

step "close the window and answer Cancel (Escape): the window stays"
"$wm_message" close "$window"
question=$(wait_for_question)
focus "$question"
keys Escape
wait_until_gone '^Cadrelle by Quessel$'
xdotool search --onlyvisible --name '^Cadrelle$' >/dev/null || fail "the window closed after Cancel"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after Cancel"

step "close it again and answer Don't Save (Alt+N): the program ends and writes nothing"
"$wm_message" close "$window"
question=$(wait_for_question)
focus "$question"
keys alt+n
expect_clean_exit
expect_same_bytes "$scratch/files/expected.mul" "$scratch/files/animdata.mul" "Don't Save changed the file"
echo "undo_and_close: passed"

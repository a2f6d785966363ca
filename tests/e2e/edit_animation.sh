#!/usr/bin/env bash
# A new animation in one line, on a real X server by keyboard alone: both
# game files picked, Load, a jump to an entry, Ctrl+E in the entry list,
# "0-3 2 1" typed into the Edit animation dialog and Enter, then Save; the
# saved file must hold the six frames and their count in that entry, the
# frame slots past them 0, and every other byte as it was. The program must
# then end cleanly, with nothing left unsaved.
# Run it through tests/support/with-xvfb.
# Usage: edit_animation.sh CADRELLE GAME_FILES WM_MESSAGE SCREENSHOT
set -euo pipefail

cadrelle=$1 game_files=$2 wm_message=$3 screenshot=$4

entry=1a2b frames="0-3 2 1"

name=edit_animation
source "$(dirname "$0")/script_common.sh"

xset r off
mkdir -p "$scratch/files"
# The files only; the edit that e2e_game_files also writes out is not this one.
"$game_files" "$scratch/files" "$entry" 1 1 0 0
cp "$scratch/files/animdata.mul" "$scratch/files/expected.mul"
# Entry n's bytes start after the 4-byte header of each block of eight: its
# 64 frame slots, byte 64, then FrameCount. The fixture's slots hold values
# other than 0 past every count, so the slots past the six frames change too.
entry_at=$(((16#$entry / 8) * 548 + 4 + (16#$entry % 8) * 68))
{
  printf '\000\001\002\003\002\001'
  head -c 58 /dev/zero
} | dd of="$scratch/files/expected.mul" bs=1 seek="$entry_at" conv=notrunc status=none
printf '\006' | dd of="$scratch/files/expected.mul" bs=1 seek=$((entry_at + 65)) conv=notrunc status=none

step "start the program and pick both files"
start_program "$cadrelle"
window=$(wait_for_window '^Cadrelle$')
pick_both_files "$window" "$scratch/files/animdata.mul" "$scratch/files/tiledata.mul"

step "load: Tab back to the animdata.mul field and on to Load"
focus "$window"
press 2 Tab
keys space

step "jump to entry $entry, and on to the entry list: Jump, Load and Save lie between"
press 2 shift+Tab
type_text "$entry"
keys Return
press 4 Tab

step "Ctrl+E opens the dialog on the entry, its frames selected: typing replaces them"
keys ctrl+e
dialog=$(wait_for_window '^Edit animation - 1A2B ')
focus "$dialog"
type_text "$frames"
keys Return
wait_until_gone '^Edit animation - '

step "save: Save is one Shift+Tab back from the entry list, which has the focus again"
focus "$window"
keys shift+Tab space
close_notice
expect_same_bytes "$scratch/files/expected.mul" "$scratch/files/animdata.mul" \
  "the saved file does not hold the entry's new frames, or changed other bytes"

step "screenshot of the window after the save"
"$wm_message" settle "$window"
import -window "$window" -strip "png:$screenshot"

step "close the window: nothing is unsaved, so the program ends without a question"
close_and_expect_exit "$window"
echo "edit_animation: passed"

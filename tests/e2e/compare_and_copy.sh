#!/usr/bin/env bash
# Loads an animdata.mul, compares it with another one that differs in one
# entry, both picked through the real file dialogs, copies that entry into
# the table from the compare window and saves, by keyboard alone on a real X
# server. Then it checks the saved file byte for byte, that the other file was
# not written, and that the program ends cleanly when its main window is
# closed with the compare window still open.
# Run it through tests/support/with-xvfb.
# Usage: compare_and_copy.sh CADRELLE GAME_FILES WM_MESSAGE SCREENSHOT
set -euo pipefail

cadrelle=$1 game_files=$2 wm_message=$3 screenshot=$4

# The other file is the loaded one with entry 1A2B changed: 12 frames at
# interval 9, and frame 2 the value -7.
entry=1a2b

name=compare_and_copy
source "$(dirname "$0")/script_common.sh"

xset r off
mkdir -p "$scratch/files"
"$game_files" "$scratch/files" "$entry" 12 9 2 -7
mv "$scratch/files/expected.mul" "$scratch/files/other.mul"
cp "$scratch/files/other.mul" "$scratch/other-before.mul"
cp "$scratch/files/animdata.mul" "$scratch/animdata-before.mul"

step "start the program and load animdata.mul"
start_program "$cadrelle"
window=$(wait_for_window '^Cadrelle$')
focus "$window"
keys Return
choose_in_dialog "$scratch/files/animdata.mul"
focus "$window"
keys Tab space

step "in Items, two Tabs on from Load, the Menu key and M compare with another animdata.mul"
press 2 Tab
keys Menu
keys m
choose_in_dialog "$scratch/files/other.mul"

step "in the compare window, which opens on its rows with the one differing row chosen: Tab and Space copy it"
compare=$(wait_for_window '^Compare - other\.mul$')
focus "$compare"
keys Tab space

step "the loaded file is still as it was: only Save writes it"
cmp -s "$scratch/animdata-before.mul" "$scratch/files/animdata.mul" || fail "the copy wrote animdata.mul"

step "save: back in the main window, Save is one Shift+Tab from Items"
focus "$window"
keys shift+Tab space
close_notice

step "screenshot of both windows"
"$wm_message" settle "$window"
import -window root -strip "png:$screenshot"

step "close the main window, which takes the compare window along, and wait for the program to end"
close_and_expect_exit "$window"

step "compare the saved file with the other file, and the other file with what it was"
expect_same_bytes "$scratch/files/other.mul" "$scratch/files/animdata.mul" "the saved animdata.mul does not hold the copied entry, or holds more"
cmp "$scratch/other-before.mul" "$scratch/files/other.mul" || fail "the compared file was written"
echo "compare_and_copy: passed"

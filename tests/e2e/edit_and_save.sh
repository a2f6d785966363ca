#!/usr/bin/env bash
# Picks both game files through the real file dialogs, loads, edits one entry,
# finds another by its item's name and edits it, and saves, by keyboard alone on a real X server, then checks the saved file
# byte for byte and that the program ends cleanly when its window is closed.
# On the way it checks the names the window gives the window system, and at
# the end that the run left no file behind but the saved animdata.mul: the
# program starts with an empty home and configuration folder, and both are
# still empty afterwards (the caches of system libraries go elsewhere).
# With "newer" the files are a newer client's, and the edited entry lies past 3FFF.
# Run it through tests/support/with-xvfb.
# Usage: edit_and_save.sh CADRELLE GAME_FILES WM_MESSAGE SCREENSHOT [newer]
set -euo pipefail

cadrelle=$1 game_files=$2 wm_message=$3 screenshot=$4 client=${5:-}

# The edit: entry 1A2B (5A2B for a newer client) gets 12 frames at interval 9,
# and frame 2 the value -7. Then Find goes from there to the next lantern,
# 1A2D (5A2D), as the names repeat every 16 entries (e2e_game_files), and
# that entry gets 40 frames.
entry=1a2b frame_count=12 frame_interval=9 frame=2 frame_value=-7
found=1a2d found_count=40
[ "$client" = newer ] && entry=5a2b found=5a2d

name=edit_and_save
source "$(dirname "$0")/script_common.sh"

cancel_dialog() {
  local dialog
  dialog=$(wait_for_window '^Open$')
  focus "$dialog"
  keys Escape
  wait_until_gone '^Open$'
}

# Fails unless a property of a window, as xprop shows it without its type, has the value.
expect_property() {
  local shown
  shown=$(xprop -id "$1" -notype "$2")
  [ "$shown" = "$2 = $3" ] || fail "expected $2 = $3, the window has: $shown"
}

# Every file below the given folders, one a line.
files_below() { find "$@" -mindepth 1 | sort; }

# A key held down while xdotool is held up on a busy machine would repeat.
xset r off

mkdir -p "$scratch/files"
"$game_files" "$scratch/files" "$entry" "$frame_count" "$frame_interval" "$frame" "$frame_value" $client
game_files_before=$(files_below "$scratch/files")

step "start the program with no game folder to be found, and an empty home and configuration folder"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run this through tests/support/with-xvfb"
start_program "$cadrelle"
window=$(wait_for_window '^Cadrelle$')
focus "$window"

step "the caption is Cadrelle; the application title is the icon name, which task bars show, and the class"
expect_property "$window" _NET_WM_NAME '"Cadrelle"'
expect_property "$window" WM_NAME '"Cadrelle"'
expect_property "$window" _NET_WM_ICON_NAME '"Cadrelle by Quessel"'
expect_property "$window" WM_CLASS '"cadrelle", "Cadrelle by Quessel"'

step "pick animdata.mul: Enter in the focused field opens its dialog"
keys Return
choose_in_dialog "$scratch/files/animdata.mul"

step "open the tiledata.mul dialog and cancel it: Shift+Tab leads from the animdata.mul field to the tiledata.mul field"
focus "$window"
keys shift+Tab Return
cancel_dialog

step "pick tiledata.mul: Enter in the focused field opens its dialog again"
focus "$window"
keys Return
choose_in_dialog "$scratch/files/tiledata.mul"

load_and_edit "$entry" "$frame_count" "$frame_interval" "$frame" "$frame_value"

step "screenshot of the loaded window"
"$wm_message" settle "$window"
import -window "$window" -strip "png:$screenshot"

step "find the next lantern: Ctrl+F, the name and Enter in the Find box, which Escape closes"
focus "$window"
keys ctrl+f
find_box=$(wait_for_window '^Find$')
focus "$find_box"
type_text lantern
keys Return Escape
wait_until_gone '^Find$'

step "change the found entry's frame count: FrameCount is four Shift+Tabs back from the right Change button"
focus "$window"
press 4 shift+Tab
replace_field_text "$found_count"
press 3 Tab
keys space Tab
# Entry n's frame count is byte 65 of its 68, after the 4-byte header of each block of eight.
found_at=$(((16#$found / 8) * 548 + 4 + (16#$found % 8) * 68 + 65))
printf "\\$(printf %03o "$found_count")" |
  dd of="$scratch/files/expected.mul" bs=1 seek="$found_at" conv=notrunc status=none

step "save: Load and Save follow JumpID and Jump; the file fields are skipped"
press 4 Tab
keys space
close_notice

step "close the window and wait for the program to end"
close_and_expect_exit "$window"

step "compare the saved file with the expected bytes"
expect_same_bytes "$scratch/files/expected.mul" "$scratch/files/animdata.mul" "the saved animdata.mul is not the expected one"
step "no file was left behind but the saved animdata.mul"
left=$(files_below "$scratch/home" "$scratch/config" "$scratch/work")
[ -z "$left" ] || fail "the run left files behind: $left"
[ "$(files_below "$scratch/files")" = "$game_files_before" ] ||
  fail "the game files' folder changed: $(files_below "$scratch/files")"
echo "edit_and_save: passed"

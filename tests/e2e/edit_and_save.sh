#!/usr/bin/env bash
# Picks both game files through the real file dialogs, loads, edits one entry
# and saves, by keyboard alone on a real X server, then checks the saved file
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
# and frame 2 the value -7.
entry=1a2b frame_count=12 frame_interval=9 frame=2 frame_value=-7
[ "$client" = newer ] && entry=5a2b

name=edit_and_save
source "$(dirname "$0")/script_common.sh"

# Waits up to 10 seconds for no shown window's title to match.
no_window_named() { ! xdotool search --onlyvisible --name "$1" >/dev/null; }
wait_until_gone() { wait_until 10 no_window_named "$1" || fail "window '$1' did not close"; }

# The dialog opens with the focus in its file-name field; the file need not
# be in the folder it shows.
choose_in_dialog() {
  local dialog
  dialog=$(wait_for_window '^Open$')
  focus "$dialog"
  type_text "$1"
  keys Return
  wait_until_gone '^Open$'
}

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

step "save: Load and Save follow JumpID and Jump; the file fields are skipped"
press 4 Tab
keys space
notice=$(wait_for_window '^Cadrelle by Quessel$')
focus "$notice"
keys Return
wait_until_gone '^Cadrelle by Quessel$'

step "close the window and wait for the program to end"
close_and_expect_exit "$window"

step "compare the saved file with the expected bytes"
if ! cmp "$scratch/files/expected.mul" "$scratch/files/animdata.mul"; then
  echo "differing bytes (offset, expected, saved; octal):" >&2
  cmp -l "$scratch/files/expected.mul" "$scratch/files/animdata.mul" | head -n 20 >&2
  fail "the saved animdata.mul is not the expected one"
fi
step "no file was left behind but the saved animdata.mul"
left=$(files_below "$scratch/home" "$scratch/config" "$scratch/work")
[ -z "$left" ] || fail "the run left files behind: $left"
[ "$(files_below "$scratch/files")" = "$game_files_before" ] ||
  fail "the game files' folder changed: $(files_below "$scratch/files")"
echo "edit_and_save: passed"

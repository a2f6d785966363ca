#!/usr/bin/env bash
# The check window on the sample files, on a real X server by keyboard alone:
# it opens from the entry list's menu, Enter on the forge's row shows that
# entry in the main window, a Change of its frame count takes its frame
# without a picture out of the animation, and Save writes it, after which
# cadrelle-cli check finds no problem left in the saved file.
# Run it through tests/support/with-xvfb.
# Usage: check_and_fix.sh CADRELLE CADRELLE_CLI MAKE_SAMPLES WM_MESSAGE SCREENSHOT
set -euo pipefail

cadrelle=$1 cli=$2 make_samples=$3 wm_message=$4 screenshot=$5

name=check_and_fix
source "$(dirname "$0")/script_common.sh"

xset r off
"$make_samples" "$scratch/samples" >/dev/null
samples=$scratch/samples

step "before: the samples hold one problem, the forge's frame 3 without a picture"
before=$("$cli" check "$samples/animdata.mul" --names "$samples/tiledata.mul" --art "$samples" || true)
grep -q '^197A forge: problem: frame 3 shows item 197D, which has no picture$' <<<"$before" ||
  fail "the samples' check found: $before"

step "start the program and load the samples by keyboard"
start_program "$cadrelle"
window=$(wait_for_window '^Cadrelle$')
pick_both_files "$window" "$samples/animdata.mul" "$samples/tiledata.mul"
focus "$window"
press 2 Tab
keys space

step "open the check: the entry list is one Tab on from Save, its menu's Check animations has the letter H"
press 2 Tab
keys Menu h
check=$(wait_for_window '^Check - animdata.mul$')

step "Enter on the second row, the forge's problem, shows that entry in the main window"
focus "$check"
keys Down Down Return

step "change its frame count to 3: FrameCount is two Tabs on from the entry list"
focus "$window"
press 2 Tab
replace_field_text 3
press 3 Tab
keys space

step "save: Load and Save are two and one Shift+Tabs before the entry list, which is five back"
press 5 shift+Tab
press 1 shift+Tab
keys space
close_notice

step "the saved file has no problem left, and the warning of the fire pit stays"
after=$("$cli" check "$samples/animdata.mul" --names "$samples/tiledata.mul" --art "$samples") ||
  fail "cadrelle-cli check still fails: $after"
grep -q '^0FAC fire pit: warning: ' <<<"$after" || fail "the fire pit's warning is gone: $after"
"$wm_message" settle "$check"
import -window "$check" -strip "png:$screenshot"
close_and_expect_exit "$window"
echo "check_and_fix: passed"

#!/usr/bin/env bash
# The sample files as a newcomer sees them: loads them through the real file
# dialogs, opens the preview on the magic flame, types a hue into the Hue
# box, takes the screenshot of both windows, and exports the animation as a
# GIF through the real dialogs, which must write the very file that
# cadrelle-cli gif writes with the same choices. Then the program must end
# cleanly.
# The samples lie in "/opt/Ultima Online" on a tmpfs of a mount namespace of
# the script's own, which nothing outside sees, so that the screenshot shows
# a game folder rather than a temporary one; where no namespace can be made,
# in the scratch folder.
# Run it through tests/support/with-xvfb.
# Usage: preview_samples.sh CADRELLE MAKE_SAMPLES CADRELLE_CLI WM_MESSAGE SCREENSHOT
set -euo pipefail

if [ "${CADRELLE_OWN_MOUNTS:-}" != 1 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
  if unshare --mount "${as_root[@]}" true 2>/dev/null; then
    CADRELLE_OWN_MOUNTS=1 exec unshare --mount "${as_root[@]}" -- "$0" "$@"
  fi
fi

cadrelle=$1 make_samples=$2 cli=$3 wm_message=$4 screenshot=$5
entry=19ab hue=2

name=preview_samples
source "$(dirname "$0")/script_common.sh"

games="$scratch/Ultima Online"
if [ "${CADRELLE_OWN_MOUNTS:-}" = 1 ] && mount -t tmpfs -o mode=755 cadrelle-samples /opt; then
  games="/opt/Ultima Online"
fi

# The choices dialog and the file dialog after it have the same title.
shown_window_ids() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
window_gone() { ! shown_window_ids "$1" | grep -qx "$2"; }

xset r off
"$make_samples" "$games"

step "start the program and pick both sample files in $games"
start_program "$cadrelle"
window=$(wait_for_window '^Cadrelle$')
xdotool windowmove --sync "$window" 0 0
pick_both_files "$window" "$games/animdata.mul" "$games/tiledata.mul"

step "load, and jump to entry $entry: JumpID is two Shift+Tabs back from Load"
focus "$window"
press 2 Tab
keys space
press 2 shift+Tab
type_text "$entry"
keys Return

step "open the preview with Ctrl+P"
"$wm_message" settle "$window"
keys ctrl+p
preview=$(wait_for_window "^Preview - ${entry^^} magic flame$")
"$wm_message" settle "$preview"

step "type hue $hue into the Hue box: seven Tabs on from the first button, which has the focus, past the Animation flag"
focus "$preview"
press 7 Tab
keys ctrl+a
type_text "$hue"
"$wm_message" settle "$preview"

step "screenshot of both windows"
xdotool mousemove 0 0
screenshot_both_windows "$window" "$preview" "$screenshot"

step "Export as GIF: two Tabs on from the Hue box; Enter keeps the choices, which start at the preview's"
press 2 Tab
keys space
choices=$(wait_for_window '^Export as GIF$')
focus "$choices"
keys Return
wait_until 10 window_gone '^Export as GIF$' "$choices" || fail "the choices dialog did not close"
dialog=$(wait_for_window '^Export as GIF$')
focus "$dialog"
type_text "$games/magic flame"
keys Return
close_notice

step "the window's GIF is the one that cadrelle-cli gif writes"
"$cli" gif "$games/animdata.mul" "$entry" --art "$games" --names "$games/tiledata.mul" --hue "$hue" --zoom 2 \
  --background light -o "$scratch/by the command line.gif"
expect_same_bytes "$scratch/by the command line.gif" "$games/magic flame.gif" \
  "the window's GIF differs from the command line's"

step "closing the main window closes the preview and ends the program"
close_and_expect_exit "$window"
echo "preview_samples: passed"

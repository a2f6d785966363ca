#!/usr/bin/env bash
# The program reads no command line: started with Qt's own options, or with
# all of them at once, it shows the same window as when started without any,
# titled "Cadrelle" at its stored place and size, pixel for pixel, and the
# same notice box after Load (where a reversed layout would show).
# Run it through tests/support/with-xvfb.
# Usage: ignored_arguments.sh CADRELLE WM_MESSAGE FAILURE_PICTURES
set -euo pipefail

cadrelle=$1 wm_message=$2 pictures=$3

# Each row: what it tries, then the arguments.
argument_sets=(
  "title|-qwindowtitle Other"
  "geometry|-qwindowgeometry 500x500+10+10"
  "style|-style windows"
  "direction|-reverse"
  "platform|-platform offscreen"
  "all at once|-qwindowtitle Other -qwindowgeometry 500x500+10+10 -style windows -reverse -platform offscreen"
)

name=ignored_arguments
source "$(dirname "$0")/script_common.sh"

start() { start_program "$cadrelle" "$@"; }

# Prints the id of the program's shown window.
window_of_program() {
  timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n1 | grep . ||
    fail "no window appeared on the X server"
}

stop() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# Title, absolute position and size, as the X server has them.
describe() {
  local window=$1
  xprop -id "$window" -notype _NET_WM_NAME
  xwininfo -id "$window" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | paste -sd' '
}

picture() {
  "$wm_message" settle "$1" || fail "the window did not answer"
  import -window "$1" -strip "png:$2"
}

# Pictures of the main window, then of the notice box that Load shows before
# any file was chosen (the focus starts in the animdata.mul field, and Load
# follows it), into the given folder.
take_pictures() {
  local window=$1 folder=$2 notice
  mkdir -p "$folder"
  picture "$window" "$folder/window.png"
  xdotool windowfocus --sync "$window"
  xdotool key --delay 20 Tab space
  notice=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$app_pid" --name '^Cadrelle by Quessel$' |
    head -n1 | grep .) || fail "no notice box appeared after Load"
  picture "$notice" "$folder/notice.png"
}

# Fails unless both folders hold the same pictures, pixel for pixel.
compare_pictures() {
  local what=$1 differing
  for name in window notice; do
    differing=$(compare -metric AE "$scratch/plain/$name.png" "$scratch/with-arguments/$name.png" null: 2>&1) || true
    if [ "$differing" != 0 ]; then
      cp "$scratch/plain/$name.png" "$pictures-plain-$name.png"
      cp "$scratch/with-arguments/$name.png" "$pictures-${what// /-}-$name.png"
      fail "$what: $differing pixels of the $name differ from those started without arguments"
    fi
  done
}

start
window=$(window_of_program)
expected=$(describe "$window")
expected_stored=$'_NET_WM_NAME = "Cadrelle"\n271 138 393 307'
[ "$expected" = "$expected_stored" ] || fail "without arguments the window is not the stored one: $expected"
take_pictures "$window" "$scratch/plain"
stop

for row in "${argument_sets[@]}"; do
  what=${row%%|*}
  read -r -a arguments <<<"${row#*|}"
  echo "-- $what: ${arguments[*]}"
  start "${arguments[@]}"
  window=$(window_of_program)
  shown=$(describe "$window")
  [ "$shown" = "$expected" ] || fail "$what: the window is not the stored one: $shown"
  take_pictures "$window" "$scratch/with-arguments"
  stop
  compare_pictures "$what"
done
echo "ignored_arguments: passed"

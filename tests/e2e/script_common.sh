# What the end-to-end scripts share; sourced after setting name (and
# screenshot, beside which a failure leaves a picture of the whole screen).
# A scratch folder that goes at the end with the program started last, steps
# with their times, waits bounded by time, the keyboard, the walk from Load to
# the two Change buttons, our own open-file dialog and notice box, the
# comparison of a saved file with its expected bytes, and the program's end.

scratch=$(mktemp -d)
app_pid=
# A script that leaves more behind (Wine's server) defines cleanup_more.
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ "$(type -t cleanup_more)" = function ] && cleanup_more
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "$name: $*" >&2
  [ -z "${screenshot:-}" ] || import -window root "${screenshot%.png}-failure.png" 2>/dev/null || true
  exit 1
}
step() { echo "-- $(date +%T.%3N) $*"; }

# Runs the command until it succeeds, for at most SECONDS of wall time; fails
# (returns 1) when the time is up. The command runs at least once.
wait_until() {
  local deadline=$(($(now_ms) + $1 * 1000))
  shift
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The wall clock in milliseconds, without starting a process.
now_ms() {
  local micro=${EPOCHREALTIME/[.,]/}
  echo $((micro / 1000))
}

# Prints the id of the one shown window whose title matches, once it is there.
wait_for_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1 | grep . ||
    fail "no window '$1' appeared"
}

focus() { xdotool windowfocus --sync "$1"; }
keys() { xdotool key --delay 20 "$@"; }
type_text() { xdotool type --delay 10 -- "$1"; }
# Presses one key a number of times.
press() {
  local times=$1 key=$2 list=()
  for _ in $(seq 1 "$times"); do list+=("$key"); done
  keys "${list[@]}"
}
replace_field_text() {
  keys ctrl+a
  type_text "$1"
}

# From the chosen files to an edited entry, by keyboard alone, with the focus
# in the animdata.mul field of $window: Load, a jump to ENTRY, a Change of its
# count and interval, and a Change of one frame's value.
# Usage: load_and_edit ENTRY FRAME_COUNT FRAME_INTERVAL FRAME FRAME_VALUE
load_and_edit() {
  local entry=$1 frame_count=$2 frame_interval=$3 frame=$4 frame_value=$5
  step "load: Tab back to the animdata.mul field and on to Load"
  focus "$window"
  press 2 Tab
  keys space

  step "jump to entry $entry: the file fields are disabled now, so JumpID is two Shift+Tabs back"
  press 2 shift+Tab
  type_text "$entry"
  keys Return

  step "change frame count and interval: FrameCount is five Shift+Tabs back from JumpID"
  press 5 shift+Tab
  replace_field_text "$frame_count"
  keys Tab
  replace_field_text "$frame_interval"
  press 2 Tab
  keys space

  step "change frame $frame: Frames is four Shift+Tabs back from the first Change button"
  press 4 shift+Tab
  keys Home
  press "$frame" Down
  press 3 Tab
  replace_field_text "$frame_value"
  press 2 Tab
  keys space
}

# Waits up to 20 seconds for the program started last to end, and fails
# unless it ended with exit code 0.
expect_clean_exit() {
  local status=0
  timeout 20 tail --pid="$app_pid" -f /dev/null || fail "the program did not end after its window was closed"
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}

# On Linux: the built program, started as on a fresh desktop. It sees only
# the environment that such a session gives (the display, the session bus of
# tests/support/with-xvfb, a locale), so nothing of the caller's session (a
# scale factor, a style, an input method) reaches it, and its home, its
# configuration, cache and runtime folders are empty ones in the scratch folder.
# The sanitizers' settings pass, for the sanitized build's run.
# Usage: start_program PROGRAM [ARGS...]
start_program() {
  mkdir -p "$scratch/work" "$scratch/home" "$scratch/config" "$scratch/cache" "$scratch/wine" "$scratch/runtime"
  chmod 700 "$scratch/runtime"
  local passed=() variable
  for variable in DISPLAY DBUS_SESSION_BUS_ADDRESS ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!variable:-}" ] || passed+=("$variable=${!variable}")
  done
  (
    cd "$scratch/work"
    exec env -i PATH="$PATH" LANG=C.UTF-8 HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
      XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" WINEPREFIX="$scratch/wine" \
      QT_QPA_PLATFORM=xcb "${passed[@]}" "$@"
  ) &
  app_pid=$!
}

# On Linux: asks the window to close, as its close button does, and expects
# the program to end cleanly.
close_and_expect_exit() {
  "$wm_message" close "$1"
  expect_clean_exit
}

# On Linux: waits up to 10 seconds for no shown window's title to match.
# (Wine's windows are told apart by id: its script has its own.)
no_window_named() { ! xdotool search --onlyvisible --name "$1" >/dev/null; }
wait_until_gone() { wait_until 10 no_window_named "$1" || fail "window '$1' did not close"; }

# On Linux: our own open-file dialog, which opens with the focus in its
# file-name field; the file need not be in the folder it shows.
choose_in_dialog() {
  local dialog
  dialog=$(wait_for_window '^Open$')
  focus "$dialog"
  type_text "$1"
  keys Return
  wait_until_gone '^Open$'
}

# Picks animdata.mul and tiledata.mul by keyboard: Enter opens the dialog of
# the animdata.mul field, which has the focus at the start, and Shift+Tab
# leads back to the tiledata.mul field.
pick_both_files() {
  focus "$1"
  keys Return
  choose_in_dialog "$2"
  focus "$1"
  keys shift+Tab Return
  choose_in_dialog "$3"
}

# On Linux: the program's notice box, closed by Enter. (Wine's script has its
# own, as for wait_until_gone.)
close_notice() {
  local notice
  notice=$(wait_for_window '^Cadrelle by Quessel$')
  focus "$notice"
  keys Return
  wait_until_gone '^Cadrelle by Quessel$'
}

# Fails with the message, after the first differing bytes, unless the saved
# file holds the expected bytes. cmp -l exits 1 on a difference: without the
# || true, pipefail would end the script before the message.
expect_same_bytes() {
  local expected=$1 saved=$2 message=$3
  cmp "$expected" "$saved" && return
  echo "differing bytes (offset, expected, saved; octal):" >&2
  cmp -l "$expected" "$saved" | head -n 20 >&2 || true
  fail "$message"
}

# A PNG of the screen from the main window's top left to the far bottom right
# of both windows.
screenshot_both_windows() {
  local main=$1 other=$2 file=$3
  eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/main_/')"
  eval "$(xdotool getwindowgeometry --shell "$other" | sed 's/^/other_/')"
  local right=$((other_X + other_WIDTH > main_X + main_WIDTH ? other_X + other_WIDTH : main_X + main_WIDTH))
  local bottom=$((other_Y + other_HEIGHT > main_Y + main_HEIGHT ? other_Y + other_HEIGHT : main_Y + main_HEIGHT))
  import -window root -crop "$((right - main_X))x$((bottom - main_Y))+${main_X}+${main_Y}" +repage -strip "png:$file"
}

#!/usr/bin/env bash
# A Windows user's whole way with the program, under Wine on a real X server:
# the installer run silently into a fresh prefix; the program started through
# its Start-menu entry; both game files picked through Windows' own open-file
# dialog (Wine's, the common dialog of comdlg32), Load,
# a jump, a change and Save, by keyboard alone; the window closed with Alt+F4
# and the saved file checked byte for byte. Then, with the game's record in
# the registry, the dialog opens in the game's folder. Last, the
# uninstaller removes every file that the installer put there.
# Run it through tests/support/with-xvfb.
# Usage: edit_and_save_wine.sh INSTALLER GAME_FILES.exe SCREENSHOT
set -euo pipefail

installer=$1 game_files=$2 screenshot=$3
support="$(cd "$(dirname "$0")/../support" && pwd)"

# The edit: entry 1A2B gets 12 frames at interval 9, and frame 2 the value -7.
entry=1a2b frame_count=12 frame_interval=9 frame=2 frame_value=-7
game_folder='C:\Games\Ultima Online'
install_folder='C:\Program Files\Cadrelle'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Cadrelle'
game_key='HKLM\Software\Origin Worlds Online\Ultima Online\1.0'

name=edit_and_save_wine
source "$(dirname "$0")/script_common.sh"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all LC_ALL=C
cleanup_more() { wineserver -k 2>/dev/null || true; }

# A Windows path as a path of this machine, through the prefix's drive links.
unix_path() { winepath --unix "$1" 2>/dev/null; }
drive_files() { (cd "$WINEPREFIX/drive_c" && find . -type f | sort); }

# The first shown window whose title matches, if there is one. xdotool stops
# with an X error when a window goes while it looks at it, as Wine's
# short-lived windows do; such a search finds nothing and is repeated.
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# Prints the id of the window whose title matches once it is shown; waits up
# to SECONDS (30).
wait_for_window() {
  local found=
  find_shown() { found=$(find_window "$1"); [ -n "$found" ]; }
  wait_until "${2:-30}" find_shown "$1" || return 1
  echo "$found"
}

shown() { xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; }
not_shown() { ! shown "$1"; }
wait_until_gone() { wait_until 10 not_shown "$1" || fail "window $1 did not close"; }

# The system's open-file dialog, titled "Open" as the program sets no title,
# opens with the focus in its file-name field; a full path is taken as typed,
# a name without a folder from the folder that the dialog shows.
choose_in_dialog() {
  local dialog
  dialog=$(wait_for_window '^Open$') || fail "no dialog appeared"
  focus "$dialog"
  type_text "$1"
  keys Return
  wait_until_gone "$dialog"
}

# The notice box, closed by Enter.
close_notice() {
  local notice
  notice=$(wait_for_window '^Cadrelle by Quessel$') || fail "no notice appeared"
  focus "$notice"
  keys Return
  wait_until_gone "$notice"
}

# Starts the program as the Start menu does, through its shortcut, and waits
# for its window; start /wait ends with the program's exit code.
start_from_menu() {
  wine start /wait "$shortcut" &
  app_pid=$!
  window=$(wait_for_window '^Cadrelle$') || fail "no window Cadrelle appeared"
  focus "$window"
}

# Enter in the focused animdata.mul field opens its dialog. Wine makes a new
# window active a little after it has the X focus, and a key that comes
# before goes nowhere, so Enter is pressed again until the dialog is there.
open_first_dialog() {
  enter_opens_dialog() {
    focus "$window"
    keys Return
    wait_for_window '^Open$' 5 >/dev/null
  }
  wait_until 30 enter_opens_dialog || fail "Enter in the animdata.mul field opened no dialog"
}

# Returns once the window has drawn everything sent to it: two pictures of it
# in a row are the same. The last one is left in $scratch/settled.png.
settle() {
  local previous="$scratch/previous.png" current="$scratch/settled.png"
  import -window "$1" -strip "png:$previous"
  same_picture() {
    sleep 0.25
    import -window "$1" -strip "png:$current"
    cmp -s "$previous" "$current" && return 0
    cp "$current" "$previous"
    return 1
  }
  wait_until 10 same_picture "$1" || fail "the window did not settle"
}

# Alt+F4 closes the window as its close button would; the program must end with 0.
close_and_wait() {
  focus "$window"
  xdotool key --window "$window" alt+F4
  expect_clean_exit
  # Wine reports the end of the program a little before its window goes.
  wait_until_gone "$window"
}

# A key held down while xdotool is held up on a busy machine would repeat.
xset r off

step "a fresh prefix, and the installer run silently"
"$support/new-wine-prefix"
drive_files >"$scratch/before-install"
wine "$installer" /S || fail "the installer ended with exit code $?"
drive_files >"$scratch/after-install"
installed=$(unix_path "$install_folder")
expected="cadrelle-cli.exe
cadrelle.exe
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
platforms/qwindows.dll
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
styles/qwindowsvistastyle.dll
Uninstall.exe"
actual=$(cd "$installed" && find . -type f | sed 's|^\./||' | sort -f)
[ "$actual" = "$expected" ] || fail "the installed files are not the expected ones: $(diff <(echo "$expected") <(echo "$actual"))"

step "the installed cadrelle-cli.exe runs from its folder"
cli_version=$(wine "$installed/cadrelle-cli.exe" --version </dev/null 2>&1 | tr -d '\r') ||
  fail "cadrelle-cli.exe --version ended with exit code $?: $cli_version"
[[ $cli_version == "cadrelle-cli "[0-9]* ]] || fail "cadrelle-cli.exe --version printed '$cli_version'"

step "Apps and features lists the program with its uninstaller"
registered() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"; }
[ "$(registered DisplayName)" = Cadrelle ] || fail "no DisplayName Cadrelle under $uninstall_key"
[ "$(registered UninstallString)" = "\"$install_folder\\Uninstall.exe\"" ] ||
  fail "the UninstallString is '$(registered UninstallString)'"

menu=$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Cadrelle')
[ -f "$menu/Cadrelle.lnk" ] || fail "no Start-menu entry Cadrelle.lnk in $menu"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Cadrelle\Cadrelle.lnk'

game=$(unix_path "$game_folder")
mkdir -p "$game"
wine "$game_files" "$game_folder" "$entry" "$frame_count" "$frame_interval" "$frame" "$frame_value" ||
  fail "the game files could not be written"

step "start the program from the Start menu, with no game folder recorded"
start_from_menu

step "pick animdata.mul: Enter in the focused field opens its dialog"
open_first_dialog
choose_in_dialog "$game_folder\\animdata.mul"

step "pick tiledata.mul: Shift+Tab leads from the animdata.mul field to the tiledata.mul field"
focus "$window"
keys shift+Tab Return
choose_in_dialog "$game_folder\\tiledata.mul"

load_and_edit "$entry" "$frame_count" "$frame_interval" "$frame" "$frame_value"

step "screenshot of the loaded window"
settle "$window"
cp "$scratch/settled.png" "$screenshot"

step "save: Load and Save follow JumpID and Jump; the file fields are skipped"
press 4 Tab
keys space
close_notice

step "close the window and wait for the program to end"
close_and_wait

step "compare the saved file with the expected bytes"
expect_same_bytes "$game/expected.mul" "$game/animdata.mul" "the saved animdata.mul is not the expected one"

step "record the game in the registry's 32-bit view, as its installer does"
wine reg add "$game_key" /v ExePath /t REG_SZ /d "$game_folder\\client.exe" /reg:32 /f >/dev/null ||
  fail "reg add failed"
saved_file=$(stat -c %i "$game/animdata.mul")

step "start again: the dialog opens in the game folder, so the bare name finds the file there"
start_from_menu
open_first_dialog
choose_in_dialog animdata.mul
focus "$window"
keys Tab space
step "save: the file was loaded from the game folder, so Save writes it anew"
keys Tab space
close_notice
close_and_wait
[ "$(stat -c %i "$game/animdata.mul")" != "$saved_file" ] ||
  fail "Save did not write $game_folder\\animdata.mul: the dialog did not open in the game folder"
cmp -s "$game/expected.mul" "$game/animdata.mul" || fail "the second save changed animdata.mul"

step "the uninstaller, run silently, removes every file the installer put there"
wine "$installed/Uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
# It runs on from a copy of itself in the temporary folder.
install_folder_gone() { [ ! -e "$installed" ]; }
wait_until 20 install_folder_gone || true
wineserver -w
left=$(comm -12 <(comm -13 "$scratch/before-install" "$scratch/after-install") <(drive_files))
[ -z "$left" ] || fail "the uninstaller left files behind: $left"
[ ! -e "$installed" ] || fail "the uninstaller left $installed behind"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left $uninstall_key behind"
echo "edit_and_save_wine: passed"

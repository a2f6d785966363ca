#!/usr/bin/env bash
# The installer's PATH page, under Wine on an X server: a silent install
# leaves the PATH as it was; "Add Cadrelle to the PATH for the current user",
# chosen on the page by keyboard, puts the program's folder on the user's
# PATH, so that a console started afterwards finds cadrelle-cli by its name;
# the uninstaller takes it off again.
# Run it through tests/support/with-xvfb.
# Usage: installer_path_wine.sh INSTALLER
set -euo pipefail

installer=$1
install_folder='C:\Program Files\Cadrelle'
user_environment='HKCU\Environment'
system_environment='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'

name=installer_path_wine
source "$(dirname "$0")/script_common.sh"
support="$(cd "$(dirname "$0")/../support" && pwd)"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all LC_ALL=C
cleanup_more() { wineserver -k 2>/dev/null || true; }

# A PATH value of the registry, or nothing where there is none.
path_in() { { wine reg query "$1" /v PATH 2>/dev/null || true; } | tr -d '\r' | sed -n 's/^ *PATH *REG_[A-Z_]* *//p'; }
installed() { [ -f "$(winepath --unix "$install_folder\\Uninstall.exe" 2>/dev/null)" ]; }
uninstall() {
  wine "$install_folder\\Uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
  # It runs on from a copy of itself in the temporary folder.
  not_installed() { ! installed; }
  wait_until 20 not_installed || fail "the uninstaller left the program behind"
  wineserver -w
}

xset r off
step "a fresh prefix"
"$support/new-wine-prefix"
user_before=$(path_in "$user_environment")
system_before=$(path_in "$system_environment")

step "a silent install leaves both PATHs as they were"
wine "$installer" /S || fail "the installer ended with exit code $?"
installed || fail "the silent install installed nothing"
[ "$(path_in "$user_environment")" = "$user_before" ] || fail "the user's PATH is now '$(path_in "$user_environment")'"
[ "$(path_in "$system_environment")" = "$system_before" ] ||
  fail "the system's PATH is now '$(path_in "$system_environment")'"
uninstall

step "the installer's pages by keyboard: Welcome, the licence, the PATH page with Alt+C, the folder, the Start menu"
wine "$installer" &
app_pid=$!
focus "$(wait_for_window '^Cadrelle Setup')"
keys Return Return alt+c Return Return Return
wait_until 60 installed || fail "the installer installed nothing"
# The last page comes once the files are in place, in a window of its own;
# Enter on it ends the installer.
finish() {
  focus "$(wait_for_window '^Cadrelle Setup')"
  keys Return
  ! kill -0 "$app_pid" 2>/dev/null
}
wait_until 30 finish || fail "the installer did not end"
wait "$app_pid" || fail "the installer ended with exit code $?"
app_pid=
wineserver -w

step "the folder is on the user's PATH, and a console finds cadrelle-cli"
user_path=$(path_in "$user_environment")
[[ ";$user_path;" == *";$install_folder;"* ]] || fail "the user's PATH is '$user_path'"
[ "$(path_in "$system_environment")" = "$system_before" ] ||
  fail "the system's PATH is now '$(path_in "$system_environment")'"
version=$(wine cmd /c 'cd /d C:\ && cadrelle-cli --version' </dev/null 2>&1 | tr -d '\r') ||
  fail "cadrelle-cli --version from the PATH ended with exit code $?: $version"
[[ $version == "cadrelle-cli "[0-9]* ]] || fail "cadrelle-cli --version from the PATH printed '$version'"

step "the uninstaller takes the folder off the PATH"
uninstall
user_path=$(path_in "$user_environment")
[[ ";$user_path;" != *";$install_folder;"* ]] || fail "the user's PATH still holds the folder: '$user_path'"
echo "installer_path_wine: passed"

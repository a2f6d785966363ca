# What the Windows builds of libraries share: apt, and Debian's own source
# package of a library installed here. Sourced by build-qt-windows and
# build-giflib-windows, which set `set -euo pipefail` themselves.

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# Another engineer's apt may hold the lock for a while.
apt_get() {
  for _ in $(seq 1 60); do
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=60 "$@" && return 0
    sleep 10
  done
  return 1
}

# apt-get source needs a deb-src entry: one is added beside the entries of the
# Debian archive that provides PACKAGE at VERSION, when there is none.
# Usage: add_source_entry PACKAGE VERSION
add_source_entry() {
  local package=$1 version=$2 archive entries=/etc/apt/sources.list.d/cadrelle-deb-src
  archive=$(apt-cache madison "$package" | awk -F' [|] ' -v v="$version" '$2 == v { split($3, a, " "); print a[1]; exit }')
  [ -n "$archive" ] || { echo "debian-source: no archive provides $package $version" >&2; exit 1; }
  echo "debian-source: adding a deb-src entry for $archive"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] && grep -q "^URIs:.*$archive" "$file" || continue
    sed 's/^Types:.*/Types: deb-src/' "$file"
    echo
  done | "${as_root[@]}" tee "$entries.sources" >/dev/null
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n "s|^deb \(.*$archive.*\)|deb-src \1|p" "$file"
  done | "${as_root[@]}" tee "$entries.list" >/dev/null
  [ -s "$entries.sources" ] || "${as_root[@]}" rm "$entries.sources"
  [ -s "$entries.list" ] || "${as_root[@]}" rm "$entries.list"
  apt_get update -qq
}

# Unpacks the source package SOURCE at VERSION, that of the installed
# PACKAGE, into FOLDER, once: FOLDER/unpacked marks a finished one.
# Usage: fetch_debian_source SOURCE PACKAGE VERSION FOLDER
fetch_debian_source() {
  local source=$1 package=$2 version=$3 folder=$4
  [ -e "$folder/unpacked" ] && return
  apt-get source --print-uris "$source=$version" >/dev/null 2>&1 || add_source_entry "$package" "$version"
  rm -rf "$folder"
  mkdir -p "$folder"
  (cd "$folder" && apt-get source -qq "$source=$version")
  touch "$folder/unpacked"
}

#!/usr/bin/env bash
# The Windows installer under wine: it lays the program out where it should, fills in the
# uninstall entry, and its uninstaller removes the program's files and nothing of the user's.
#   windows_installer.sh BUILD_DIR QT_DIR VERSION
# Runs in $WINEPREFIX when one is set (script/test-windows makes one per run), else in a prefix
# of its own. Exits 77 (skipped) when NSIS is not installed.
set -euo pipefail
build=$1
qt=$2
version=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wine=/usr/lib/wine/wine64
command -v makensis >/dev/null || { echo "makensis is not installed"; exit 77; }

work=$(mktemp -d)
own_prefix=
cleanup() {
  if [ -n "$own_prefix" ]; then
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${WINEPREFIX:-}" ]; then
  own_prefix=1
  export WINEPREFIX=$work/prefix
  "$wine" wineboot -i >/dev/null 2>&1
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
c=$WINEPREFIX/drive_c
start_menu="$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Clearloft'

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect_file() { [ -f "$1" ] || fail "missing: ${1#"$c"/}"; }
expect_gone() { [ ! -e "$1" ] || fail "left behind: ${1#"$c"/}"; }
reg_value() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

app=$work/Clearloft
"$root/packaging/windows/lay-out" "$build" "$qt" "$app"
installer=$work/clearloft-$version-setup.exe
"$root/packaging/windows/make-installer" "$app" "$version" "$build/clearloft.ico" "$installer"
cp "$installer" "$c/clearloft-setup.exe"
mapfile -t program_files < <(cd "$app" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)

# The uninstaller as it runs itself: copied out of the install folder and told where that is, so
# that it can delete its own file; wine returns once it has ended.
uninstall() {
  cp "$c/$1/uninstall.exe" "$c/un.exe"
  "$wine" 'C:\un.exe' /S "_?=C:\\${1//\//\\}"
  rm -f "$c/un.exe"
}

# A folder that already holds the user's files: the program goes into Clearloft inside it.
mkdir -p "$c/MyTools/other-tool"
echo "my notes" >"$c/MyTools/notes.txt"
echo "another program" >"$c/MyTools/other-tool/tool.exe"
"$wine" 'C:\clearloft-setup.exe' /S '/D=C:\MyTools'
for file in "${program_files[@]}" uninstall.exe; do expect_file "$c/MyTools/Clearloft/$file"; done
expect_gone "$c/MyTools/clearloft.exe"
[ "$(reg_value InstallLocation)" = 'C:\MyTools\Clearloft' ] || fail "InstallLocation: $(reg_value InstallLocation)"
[ "$(reg_value DisplayVersion)" = "$version" ] || fail "DisplayVersion: $(reg_value DisplayVersion)"
[ "$(reg_value Publisher)" = "The Clearloft developers" ] || fail "Publisher: $(reg_value Publisher)"
[ "$(reg_value DisplayIcon)" = 'C:\MyTools\Clearloft\clearloft.exe,0' ] || fail "DisplayIcon: $(reg_value DisplayIcon)"
size=$(reg_value EstimatedSize)
[ $((size)) -ge 1024 ] || fail "EstimatedSize: $size"
expect_file "$start_menu/Clearloft.lnk"

# Files the user put beside the program and among its folders stay; the program's go.
echo "mine" >"$c/MyTools/Clearloft/todo.txt"
echo "mine" >"$c/MyTools/Clearloft/translations/my_language.qm"
uninstall MyTools/Clearloft
for file in "${program_files[@]}" uninstall.exe; do expect_gone "$c/MyTools/Clearloft/$file"; done
expect_gone "$c/MyTools/Clearloft/platforms"
for file in notes.txt other-tool/tool.exe Clearloft/todo.txt Clearloft/translations/my_language.qm; do
  expect_file "$c/MyTools/$file"
done
[ "$(cat "$c/MyTools/notes.txt")" = "my notes" ] || fail "notes.txt changed"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left"
expect_gone "$start_menu/Clearloft.lnk"

# A new folder is used as it is; installing again goes over the program, not into a folder
# inside it; uninstalling then leaves nothing.
"$wine" 'C:\clearloft-setup.exe' /S '/D=C:\Fresh'
"$wine" 'C:\clearloft-setup.exe' /S '/D=C:\Fresh'
expect_file "$c/Fresh/clearloft.exe"
expect_gone "$c/Fresh/Clearloft"
uninstall Fresh
expect_gone "$c/Fresh"

# Over an earlier version, that version's files go first: none the new one lacks stays behind.
cp -r "$app" "$work/Older"
echo "gone since" >"$work/Older/platforms/older.dll"
"$root/packaging/windows/make-installer" "$work/Older" "$version" "$build/clearloft.ico" \
  "$c/older-setup.exe" >/dev/null
"$wine" 'C:\older-setup.exe' /S '/D=C:\Upgrade'
expect_file "$c/Upgrade/platforms/older.dll"
"$wine" 'C:\clearloft-setup.exe' /S '/D=C:\Upgrade'
expect_gone "$c/Upgrade/platforms/older.dll"
expect_file "$c/Upgrade/clearloft.exe"
expect_file "$c/Upgrade/uninstall.exe"
expect_gone "$c/Upgrade/Clearloft"
uninstall Upgrade
expect_gone "$c/Upgrade"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed, and uninstalled leaving the user's files"

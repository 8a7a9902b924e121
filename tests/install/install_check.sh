#!/usr/bin/env bash
# tests/install/install_check.sh BUILD_DIR WORK_DIR [--deb]
# Installs the build into a temporary prefix, moves the prefix elsewhere and
# plays the installed game headless from another folder with a fresh HOME: it
# must find its assets beside itself and save into that HOME's data folder,
# never beside the binary or in the folder it ran from. Checks the desktop
# entry and the metainfo with their validators where they are installed, and
# that a prefix without its assets fails to start with one line naming them.
# With --deb, builds the Debian package with CPack and checks its fields and
# files too.
set -euo pipefail
build="$1"; work="$2"; with_deb="${3:-}"
fail() { echo "install check: $*" >&2; exit 1; }

rm -rf "$work"; mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install failed (see $work/install.log)"
mv "$work/prefix" "$work/moved"
prefix="$work/moved"
app_id="$(sed -n 's/^SHOPFLOOR_APP_ID:STRING=//p' "$build/CMakeCache.txt")"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$app_id" ] && [ -n "$version" ] || fail "no SHOPFLOOR_APP_ID or project version in $build/CMakeCache.txt"

expected=(bin/shopfloor share/shopfloor/scenes/MainGameScene.json share/shopfloor/scenes/BootScene.json
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg" share/man/man6/shopfloor.6.gz)
for size in 16 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "the install lacks $f"; done
for size in 16 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done

# A clean environment: a fresh HOME without XDG_DATA_HOME, no display.
home="$work/home"; elsewhere="$work/elsewhere"
mkdir -p "$home" "$elsewhere"
run() { (cd "$elsewhere" && env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$prefix/bin/shopfloor" "$@"); }

out="$(run --version)" || fail "--version failed"
case "$out" in "shopfloor $version"*) ;; *) fail "--version printed \"$out\", not \"shopfloor $version ...\"" ;; esac

run --headless --seconds 2 --strict >"$work/run.out" 2>"$work/run.err" || fail "the installed game failed: $(cat "$work/run.err")"
[ ! -s "$work/run.err" ] || fail "the installed game wrote to stderr: $(head -3 "$work/run.err")"
grep -q "\"version\":\"$version\"" "$work/run.out" || fail "the summary carries no \"version\":\"$version\": $(cat "$work/run.out")"
grep -q '"errors":0' "$work/run.out" || fail "the run logged errors: $(cat "$work/run.out")"
save="$home/.local/share/shopfloor/save.db"
[ -s "$save" ] || fail "no save at $save"
leftovers="$(find "$elsewhere" "$prefix" -name 'save.db*')"
[ -z "$leftovers" ] || fail "a save landed outside the data folder: $leftovers"

# A prefix missing its assets says so in one line and starts nothing.
mv "$prefix/share/shopfloor" "$work/assets-aside"
status=0; run --headless --seconds 1 >/dev/null 2>"$work/broken.err" || status=$?
mv "$work/assets-aside" "$prefix/share/shopfloor"
[ "$status" -eq 2 ] || fail "a prefix without its assets exited with $status, not 2"
[ "$(wc -l <"$work/broken.err")" -eq 1 ] && grep -q "share/shopfloor\" does not exist" "$work/broken.err" ||
  fail "a prefix without its assets said: $(cat "$work/broken.err")"

checked="install, copy, headless run from another folder, save in the data folder, missing assets"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate refused the desktop entry"
  checked+=", desktop entry"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli refused the metainfo: $(cat "$work/appstream.log")"
  checked+=", metainfo"
fi

if [ "$with_deb" = --deb ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed (see $work/cpack.log)"
  deb="$(find "$work/deb" -maxdepth 1 -name "shopfloor_${version}_*.deb")"
  [ -s "$deb" ] || fail "cpack made no shopfloor_${version}_*.deb in $work/deb"
  depends="$(dpkg-deb -f "$deb" Depends)"
  for need in fonts-wqy-microhei libgl1 libsdl2 libsqlite3 libc6; do
    grep -q "$need" <<<"$depends" || fail "the package's Depends lacks $need: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = shopfloor ] && [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "the package is not shopfloor $version"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] && [ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Maintainer or Description"
  contents="$(dpkg-deb -c "$deb")"
  for f in "${expected[@]}"; do grep -q " \./usr/$f\$" <<<"$contents" || fail "the package lacks /usr/$f"; done
  outside="$(awk '{print $6}' <<<"$contents" | grep -v -e '^\./$' -e '^\./usr/' || true)"
  [ -z "$outside" ] || fail "the package installs outside /usr: $outside"
  checked+=", package $(basename "$deb")"
fi
echo "install check: $checked"

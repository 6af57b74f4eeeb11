#!/usr/bin/env bash
# The program as a user installs it: `cmake --install` into a temporary
# prefix, the session story with the installed binary (nothing may be written
# under the prefix), the desktop entry and icons, the installed quillet-print,
# and a .deb built by CPack with its file list and dependencies.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/session_story.sh"
BUILD="$(cd "$(dirname "$QUILLET")/../.." && pwd)"
prefix="$WORK/prefix"

cmake --install "$BUILD" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/quillet bin/quillet-print share/quillet/AppData/ShortHelp_en.xml \
    share/applications/quillet.desktop share/icons/hicolor/scalable/apps/quillet.svg \
    share/icons/hicolor/48x48/apps/quillet.png share/icons/hicolor/256x256/apps/quillet.png; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$prefix/share/applications/quillet.desktop" >"$WORK/validate.txt" 2>&1 ||
    { cat "$WORK/validate.txt" >&2; fail "desktop-file-validate"; }
grep -Eq 'error|warning' "$WORK/validate.txt" && { cat "$WORK/validate.txt" >&2; fail "desktop entry"; }
grep -qx 'Exec=quillet %f' "$prefix/share/applications/quillet.desktop" || fail "Exec line"

# Nothing below the prefix changes from here on.
sleep 1
touch "$WORK/installed"
start_x
session_story "$prefix/bin/quillet"
close_window "$STORY_WIN"
wait_for_exit "$STORY_PID" || fail "the last close"
"$prefix/bin/quillet-print" "$WORK/docs/a.php" "$WORK/a.pdf" || fail "installed quillet-print"
pdftotext "$WORK/a.pdf" - | grep -qx 'line 4Z' || fail "quillet-print's PDF"
changed=$(find "$prefix" -newer "$WORK/installed")
[ -z "$changed" ] || fail "written under the prefix: $changed"
[ -f "$HOME/.local/share/Quillet/history.xml" ] || fail "the history is not in the user's data folder"

# The package: CPack in a folder of its own, dpkg-shlibdeps for Depends.
(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/pkg" >"$WORK/cpack.txt" 2>&1) ||
    { tail -20 "$WORK/cpack.txt" >&2; fail "cpack"; }
deb=$(ls "$WORK"/pkg/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb"
dpkg-deb -c "$deb" >"$WORK/files.txt"
for f in ./usr/bin/quillet ./usr/bin/quillet-print ./usr/share/applications/quillet.desktop \
    ./usr/share/quillet/AppData/ShortHelp_en.xml ./usr/share/icons/hicolor/scalable/apps/quillet.svg; do
    grep -q " $f\$" "$WORK/files.txt" || fail "the .deb lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libqt6widgets6' || fail "Depends lacks Qt: $depends"
echo "$depends" | grep -q 'qt6-qpa-plugins' || fail "Depends lacks the platform plugins: $depends"
echo "e2e_install: all checks passed"

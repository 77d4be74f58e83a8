#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves it elsewhere, and checks that it works from
# there: every program on PATH has a manual page, answers --help and --version without a
# display and refuses unknown options; KRT2910 ends with status 2 without a display and finds its
# default files from any working folder; the desktop entry, AppStream data, MIME types, icons,
# manual pages and bash completion are sound; and the capteurs package (capteurs for Qt 6,
# capteurs-qt5 for Qt 5) builds the README's minimal host, which then runs.
#   installed_tree_test.sh BUILD_DIR SOURCE_DIR VERSION [HOST_LINK_FLAGS]
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
host_link_flags=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
# A relocated installation must work as well as the one where it was put.
mv "$work/installed" "$work/moved"
prefix="$work/moved"
# lib/, lib64/, or a multiarch lib/x86_64-linux-gnu/ for a /usr prefix as Debian's.
capteurs_dir=$(cd "$prefix" && find lib* -type d -path '*/cmake/capteurs*' -prune | head -n 1)
capteurs=$(basename "$capteurs_dir")
libdir=$(dirname "$(dirname "$capteurs_dir")")

on_path=(KRT2910 krt2910ctl krt2910-kitsim krt2910-access-code distancetest capteurs-host)
icon_sizes=(16 22 24 32 48 64 128 256)
expected=(
  libexec/krt2910/Install
  share/krt2910/defaultCM.kcm share/krt2910/defaultDM.kdm
  share/applications/example.torva.krt2910.desktop share/metainfo/example.torva.krt2910.metainfo.xml
  share/mime/packages/krt2910.xml share/bash-completion/completions/krt2910ctl
  share/icons/hicolor/scalable/apps/krt2910.svg
  "include/$capteurs/c_capteur_temp.h" "include/$capteurs/measurement_area.h" "include/$capteurs/sensor_thread.h"
  "$libdir/lib$capteurs.a" "$libdir/cmake/$capteurs/${capteurs}Config.cmake"
  "$libdir/cmake/$capteurs/${capteurs}ConfigVersion.cmake"
)
for program in "${on_path[@]}"; do
  expected+=("bin/$program" "share/man/man1/$program.1")
done
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x$size/apps/krt2910.png")
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
# Only the programs with a manual page are on PATH: the installer of a kit disk is not.
for program in "$prefix"/bin/*; do
  [ -f "$prefix/share/man/man1/$(basename "$program").1" ] || fail "on PATH without a manual page: $program"
done
for size in "${icon_sizes[@]}"; do
  shape=$(file -b "$prefix/share/icons/hicolor/${size}x$size/apps/krt2910.png")
  [[ $shape == "PNG image data, $size x $size,"* ]] || fail "the ${size}x$size icon is $shape"
done

# Run from an empty folder with no display, as a user in a terminal without X would.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere" "$work/config"
cd "$elsewhere"
export KRT2910_CONFIG_DIR="$work/config"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for path in "${on_path[@]/#/bin/}" libexec/krt2910/Install; do
  program=$(basename "$path")
  help=$("${no_display[@]}" "$prefix/$path" --help 2>&1) || fail "$program --help exited with $?"
  grep -q "^Usage: $program " <<<"$help" || fail "$program --help prints no usage: $help"
  long=$(awk 'length > 80' <<<"$help")
  [ -z "$long" ] || fail "$program --help has lines wider than 80 columns: $long"
  shown=$("${no_display[@]}" "$prefix/$path" --version 2>&1) || fail "$program --version exited with $?"
  case "$program" in
    Install) ;;  # the installer carries its own version
    *) [ "$shown" = "$program $version" ] || fail "$program --version says '$shown'" ;;
  esac
  # One option style: -v is no one's --version, and unknown options are usage errors.
  status=0
  QT_QPA_PLATFORM=offscreen "$prefix/$path" --no-such-option >/dev/null 2>"$work/refused" || status=$?
  [ "$status" -eq 2 ] || fail "$program --no-such-option exited with $status"
  grep -q -- "--no-such-option" "$work/refused" || fail "$program does not name the option it refuses: $(cat "$work/refused")"
  if [ "$program" != krt2910ctl ]; then
    status=0
    QT_QPA_PLATFORM=offscreen timeout 10 "$prefix/$path" -v >/dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "$program -v exited with $status"
  fi
done

# Without a display KRT2910 says so, and that alone, and ends with status 2, rather than Qt
# aborting it; also when X11 is asked for by name, and when a display is named that cannot be
# reached.
for platform in "" xcb; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$prefix/bin/KRT2910" >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "KRT2910 without a display (platform '$platform') exited with $status"
  [ "$(cat "$work/out")" = "KRT2910 needs a graphical display, and DISPLAY is not set.
Start it from a desktop session (or set DISPLAY)." ] || fail "KRT2910 without a display says: $(cat "$work/out")"
done
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="unix:$work/no-display/X0" "$prefix/bin/KRT2910" >"$work/out" 2>&1 ||
  status=$?
[ "$status" -eq 2 ] || fail "KRT2910 with a display that is not there exited with $status"
[ "$(cat "$work/out")" = "KRT2910 cannot open its window on the display unix:$work/no-display/X0." ] ||
  fail "KRT2910 with a display that is not there says: $(cat "$work/out")"

# KRT2910 opens a font or a screen named on its command line, nothing else.
for arguments in "notes.txt" "a.kcm b.kdm" "-x" "--open a.kcm"; do
  status=0
  # shellcheck disable=SC2086  # the words are the arguments
  QT_QPA_PLATFORM=offscreen "$prefix/bin/KRT2910" $arguments >/dev/null 2>"$work/refused" || status=$?
  [ "$status" -eq 2 ] || fail "KRT2910 $arguments exited with $status"
  grep -q "^Try 'KRT2910 --help'.$" "$work/refused" || fail "KRT2910 $arguments says: $(cat "$work/refused")"
done

# A program of the build finds the default files beside itself, from any working folder.
printf 'Hello\n' >"$work/hello.txt"
"$build/tools/krt2910ctl/krt2910ctl" screen-from-text "$work/hello.txt" --out "$work/hello.kdm" ||
  fail "krt2910ctl of the build cannot make a screen from another folder"
"$build/tools/krt2910ctl/krt2910ctl" render "$work/hello.kdm" --out "$work/hello.png" ||
  fail "krt2910ctl of the build does not find defaultCM.kcm from another folder"
rm -f "$work/hello.txt" "$work/hello.kdm" "$work/hello.png"

# KRT2910 looks in the working folder first, then in the installed data folder.
data=$("$prefix/bin/KRT2910" --help | sed -n '/^Default files:/,/^  /{/^  /{s/^ *//;p}}')
[ "$data" = "$prefix/share/krt2910" ] || fail "KRT2910 looks for its default files in '$data'"
for file in defaultCM.kcm defaultDM.kdm; do
  cmp -s "$data/$file" "$source/kit/data/$file" || fail "$file in the data folder differs from the source's"
done
[ -z "$(ls -A "$elsewhere")" ] || fail "running the programs left files in the working folder"

desktop="$prefix/share/applications/example.torva.krt2910.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -Eq '^Categories=.*(Development|Electronics);' "$desktop" || fail "the desktop entry has no fitting category"
grep -qx 'Exec=KRT2910 %f' "$desktop" || fail "the desktop entry does not hand KRT2910 the file it opens"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry starts '$exec_program', which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon '$icon' is not installed"
# The window's class is the program's name as Qt gives it to X11.
grep -qx 'StartupWMClass=KRT2910EVKIT' "$desktop" || fail "the desktop entry names no window class of KRT2910"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/example.torva.krt2910.metainfo.xml" >"$work/appstream" 2>&1 ||
  fail "the AppStream data does not validate: $(cat "$work/appstream")"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/example.torva.krt2910.metainfo.xml" ||
  fail "the AppStream data names another release than $version"

# The MIME types of the desktop entry exist, and a file manager tells .kcm and .kdm files by them,
# by their names and, without a name that tells, by their first lines.
mkdir -p "$work/mime/packages"
cp "$prefix/share/mime/packages/krt2910.xml" "$work/mime/packages/"
update-mime-database "$work/mime" || fail "the MIME types do not build a database"
for pair in kcm:application/x-krt2910-font kdm:application/x-krt2910-screen; do
  grep -qx "${pair#*:}:\*\.${pair%%:*}" "$work/mime/globs" || fail "no MIME type for .${pair%%:*}"
  grep -q "^MimeType=.*${pair#*:};" "$desktop" || fail "the desktop entry does not open ${pair#*:}"
done
mkdir -p "$work/sniffed"
cp "$source/kit/data/defaultCM.kcm" "$work/sniffed/font"
cp "$source/kit/data/defaultDM.kdm" "$work/sniffed/screen"
printf 'KRT2910\r\nNTSC\r\ndefaultCM.kcm\r\n' >"$work/sniffed/ntsc-screen"
printf 'KRT2910\n01010101\n' >"$work/sniffed/unix-font"
printf 'KRT2910\r\nnotes\r\n' >"$work/sniffed/other"
for pair in font:application/x-krt2910-font screen:application/x-krt2910-screen \
            ntsc-screen:application/x-krt2910-screen unix-font:application/x-krt2910-font other:text/plain; do
  type=$(XDG_DATA_DIRS="$work:/usr/share" XDG_DATA_HOME="$work/no-data" \
         gio info -a standard::content-type "$work/sniffed/${pair%%:*}" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = "${pair#*:}" ] || fail "the file ${pair%%:*} is taken for $type, not ${pair#*:}"
done

release_date=$(sed -n '1,/^ -- /s/^ -- .*>  [A-Z][a-z]*, \(.*\) [0-9:]* [+-][0-9]*$/\1/p' "$source/debian/changelog")
release_date=$(date -u -d "$release_date" +%Y-%m-%d)
for page in "$prefix"/share/man/man1/*.1; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  lint=$(mandoc -Tlint -W warning "$page" 2>&1)
  [ -z "$lint" ] || fail "$(basename "$page"): $lint"
  grep -q "^\.TH [^ ]* 1 $release_date \"krt2910 $version\" " "$page" ||
    fail "$(basename "$page") is not dated $release_date for version $version: $(head -n 1 "$page")"
  for section in NAME SYNOPSIS OPTIONS "EXIT STATUS" ENVIRONMENT EXAMPLES; do
    grep -q "^\.SH $section\$" "$page" || fail "$(basename "$page") has no $section section"
  done
done

# Bash completes krt2910ctl's commands, options, the files each command takes, and ports.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  mkdir -p "$work/completion/folder"
  touch "$work/completion/"{font.kcm,screen.KDM,sheet.png,notes.txt,serif.ttf}
  completions=$(cd "$work/completion" && KRT2910_PORTS="$work/kit-port" bash "$source/tests/packaging/complete_krt2910ctl.sh" \
    "$prefix/share/bash-completion/completions/krt2910ctl" "krt2910ctl " "krt2910ctl up" "krt2910ctl upload-font " \
    "krt2910ctl render " "krt2910ctl upload-font f.kcm --" "krt2910ctl render s.kdm --" "krt2910ctl render s.kdm --out " \
    "krt2910ctl font-import " "krt2910ctl font-from-ttf " "krt2910ctl font-from-ttf s.ttf --out " \
    "krt2910ctl screen-from-text " "krt2910ctl --port $work/k" 2>&1)
  expected_completions="krt2910ctl |detect font-export font-from-ttf font-import read render screen-from-text upload-display upload-font write
krt2910ctl up|upload-display upload-font
krt2910ctl upload-font |folder font.kcm
krt2910ctl render |folder screen.KDM
krt2910ctl upload-font f.kcm --|--codes --help --port --verbose --version
krt2910ctl render s.kdm --|--background --font --help --out --scale --verbose --version
krt2910ctl render s.kdm --out |folder sheet.png
krt2910ctl font-import |folder sheet.png
krt2910ctl font-from-ttf |folder serif.ttf
krt2910ctl font-from-ttf s.ttf --out |folder font.kcm
krt2910ctl screen-from-text |folder notes.txt
krt2910ctl --port $work/k|$work/kit-port"
  [ "$completions" = "$expected_completions" ] || fail "bash completes krt2910ctl as
$completions"
else
  fail "bash-completion is not installed"
fi

# The README's minimal host, exactly as written there, against the installed package; a Qt 5
# build's package is capteurs-qt5.
host="$work/host"
mkdir -p "$host"
readme="$source/capteurs/README.md"
block() {
  awk -v lang="$1" '
    /^### A complete minimal host/ || /^## Linking it into a board application/ { inside = 1 }
    /^## Writing a host/ { inside = 0 }
    inside && $0 == "```" lang { copying = 1; next }
    copying && $0 == "```" { exit }
    copying { print }' "$readme"
}
block cmake | sed "s/^find_package(capteurs /find_package($capteurs /" >"$host/CMakeLists.txt"
block cpp >"$host/main.cpp"
[ -s "$host/CMakeLists.txt" ] && [ -s "$host/main.cpp" ] || fail "the README holds no minimal host"
if cmake -S "$host" -B "$host/build" -DCMAKE_PREFIX_PATH="$prefix" \
     -DCMAKE_EXE_LINKER_FLAGS="$host_link_flags" >"$work/host-configure.log" 2>&1 &&
   cmake --build "$host/build" >"$work/host-build.log" 2>&1; then
  # The segment's system key comes from a file in TMPDIR: a folder of the test's own.
  mkdir -p "$work/tmp"
  output=$(TMPDIR="$work/tmp" timeout 30 "$host/build/temperature_host" 2>&1) || fail "the minimal host exited with $?: $output"
  grep -qx "sensor 0: true temperature probe" <<<"$output" || fail "the minimal host got no sigAnalyse: $output"
  grep -Eqx "temperature: 27\.[0-8]0" <<<"$output" || fail "the minimal host read no temperature: $output"
else
  cat "$work"/host-*.log
  fail "the README's minimal host does not build against the installed package"
fi

echo "$failures failures"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves it elsewhere, and checks that it works from
# there: every program answers --help and --version without a display, KRT2910 finds its
# default files from any working folder, the desktop entry and the manual pages are sound, and
# the capteurs package builds the README's minimal host, which then runs.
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
libdir=$(cd "$prefix" && ls -d lib*/cmake/capteurs | head -n 1 | sed 's|/cmake/capteurs||')

expected=(
  bin/KRT2910 bin/krt2910ctl bin/krt2910-kitsim bin/krt2910-access-code bin/Install bin/distancetest
  bin/capteurs-host
  share/krt2910/defaultCM.kcm share/krt2910/defaultDM.kdm
  share/applications/krt2910.desktop share/icons/hicolor/scalable/apps/krt2910.svg
  share/man/man1/KRT2910.1 share/man/man1/krt2910ctl.1 share/man/man1/krt2910-kitsim.1
  include/capteurs/c_capteur_temp.h include/capteurs/measurement_area.h include/capteurs/sensor_thread.h
  "$libdir/libcapteurs.a" "$libdir/cmake/capteurs/capteursConfig.cmake"
  "$libdir/cmake/capteurs/capteursConfigVersion.cmake"
)
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done

# Run from an empty folder with no display, as a user in a terminal without X would.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere" "$work/config"
cd "$elsewhere"
export KRT2910_CONFIG_DIR="$work/config"
for program in KRT2910 krt2910ctl krt2910-kitsim krt2910-access-code Install distancetest capteurs-host; do
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --help 2>&1) ||
    fail "$program --help exited with $?"
  grep -qi "usage" <<<"$help" || fail "$program --help prints no usage: $help"
  shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version 2>&1) ||
    fail "$program --version exited with $?"
  case "$program" in
    Install) ;;  # the installer carries its own version
    *) [ "$shown" = "$program $version" ] || fail "$program --version says '$shown'" ;;
  esac
done

# KRT2910 looks in the working folder first, then in the installed data folder.
data=$("$prefix/bin/KRT2910" --help | sed -n '/^Default files:/,/^  /{/^  /{s/^ *//;p}}')
[ "$data" = "$prefix/share/krt2910" ] || fail "KRT2910 looks for its default files in '$data'"
for file in defaultCM.kcm defaultDM.kdm; do
  cmp -s "$data/$file" "$source/kit/data/$file" || fail "$file in the data folder differs from the source's"
done
[ -z "$(ls -A "$elsewhere")" ] || fail "running the programs left files in the working folder"

desktop="$prefix/share/applications/krt2910.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -Eq '^Categories=.*(Development|Electronics);' "$desktop" || fail "the desktop entry has no fitting category"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry starts '$exec_program', which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon '$icon' is not installed"

for page in "$prefix"/share/man/man1/*.1; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  for section in NAME SYNOPSIS OPTIONS "EXIT STATUS" ENVIRONMENT EXAMPLES; do
    grep -q "^\.SH $section\$" "$page" || fail "$(basename "$page") has no $section section"
  done
done

# The README's minimal host, exactly as written there, against the installed package.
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
block cmake >"$host/CMakeLists.txt"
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

#!/usr/bin/env bash
# Builds the Debian packages of the kit software in a release build folder of their own
# (PACKAGE_BUILD_DIR, default build-package), installed under /usr, and prints their paths:
#   krt2910              KRT2910, krt2910ctl, krt2910-kitsim, krt2910-access-code, and Install
#                        in /usr/lib/krt2910
#   krt2910-board-tools  distancetest and capteurs-host
#   libcapteurs-dev      the capteurs library, its headers and CMake package
# The programs carry the hardening flags of dpkg-buildflags. Dates and file times are those of
# the last commit (SOURCE_DATE_EPOCH), and no path of the checkout reaches the programs, so two
# checkouts make the same bytes. JOBS sets the build's parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)
scripts/install-deps.sh
build=$(realpath -m "${PACKAGE_BUILD_DIR:-build-package}")
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all

flags() { dpkg-buildflags --get "$1"; }
prefix_maps="-ffile-prefix-map=$source=. -ffile-prefix-map=$build=."
# No compiler launcher: a cache such as ccache may hand back objects with another build's
# __DATE__ and __TIME__, or with relative source paths.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
  -DKRT_QT_MAJOR=6 -DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER= \
  -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS) $prefix_maps" \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS) $prefix_maps" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" >/dev/null

# The development package needs the Qt development package the library was built with.
qt_config=$(sed -n 's/^Qt[0-9]*Core_DIR:PATH=//p' "$build/CMakeCache.txt" | head -n 1)
qt_dev=$(dpkg-query -S "$(realpath "$qt_config")" | head -n 1 | cut -d: -f1)

debian="$build/debian"
rm -rf "$debian" "$build/package"
mkdir -p "$debian" "$build/package"
cp packaging/debian/control packaging/debian/changelog "$debian/"

is_elf() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = "177ELF" ]; }

# Makes one package from one install component.
package() {
  local name=$1 component=$2 root="$debian/$1"
  DESTDIR="$root" cmake --install "$build" --component "$component" >/dev/null
  local doc="$root/usr/share/doc/$name"
  mkdir -p "$doc"
  cp packaging/debian/copyright "$doc/copyright"
  gzip -9n <packaging/debian/changelog >"$doc/changelog.gz"
  if [ -d "$root/usr/share/man" ]; then
    find "$root/usr/share/man" -type f -name '*.[0-9]' -exec gzip -9n {} +
  fi
  local elves=()
  while IFS= read -r -d '' file; do
    if is_elf "$file"; then
      strip --remove-section=.comment --remove-section=.note "$file"
      elves+=("$file")
    elif [[ $file == *.a ]]; then
      strip --strip-debug --remove-section=.comment --remove-section=.note \
        --enable-deterministic-archives "$file"
    fi
  done < <(find "$root" -type f -print0)
  # Every file dated the last commit, whatever the checkout's own file times.
  find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
  find "$root" -type d -exec chmod 0755 {} +
  find "$root" -type f -exec chmod go-w,u+rw,a+r {} +
  local substvars="$debian/$name.substvars"
  echo "misc:Depends=" >"$substvars"
  [ "$name" != libcapteurs-dev ] || echo "qt:Dev=$qt_dev" >>"$substvars"
  if [ ${#elves[@]} -gt 0 ]; then
    (cd "$build" && dpkg-shlibdeps -T"$substvars" "${elves[@]#"$build"/}")
  fi
  mkdir -p "$root/DEBIAN"
  (cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
  (cd "$build" && dpkg-gencontrol -p"$name" -P"$root" -T"$substvars" -f"$debian/files")
  dpkg-deb --root-owner-group -Zxz --build "$root" "$build/package" >/dev/null
}

package krt2910 kit
package krt2910-board-tools board
package libcapteurs-dev dev
ls "$build"/package/*.deb

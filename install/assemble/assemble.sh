#!/usr/bin/env bash
# Assembles an installation folder: the given files, and the manifest template as UNINST.INI
# with its [Size] and [Checksum] sections computed. A file that is not there (a program not
# built yet) is left out of the folder and of the manifest, and said so.
#
#   assemble.sh OUT_DIR SUMS_TOOL MANIFEST_TEMPLATE FILE...
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 OUT_DIR SUMS_TOOL MANIFEST_TEMPLATE FILE..." >&2
  exit 2
fi
out=$1 sums=$2 template=$3
shift 3

# An earlier assembly is replaced; any other non-empty folder is left alone.
if [ -d "$out" ] && [ -n "$(ls -A "$out")" ]; then
  if [ ! -f "$out/UNINST.INI" ]; then
    echo "assemble: $out is not empty and holds no installation folder; not touching it" >&2
    exit 1
  fi
  find "$out" -mindepth 1 -maxdepth 1 -type f -delete
fi
mkdir -p "$out"

for file in "$@"; do
  if [ -f "$file" ]; then
    cp -p "$file" "$out/"
  else
    echo "assemble: $(basename "$file") is not there ($file); left out" >&2
  fi
done

# File entries ("FILE..." keys of [Main]) whose file is missing are left out of the manifest.
awk -v out="$out" '
  /^[ \t]*\[/ { section = tolower($0); gsub(/[ \t\[\]]/, "", section) }
  section == "main" && toupper($0) ~ /^[ \t]*FILE[^=]*=/ {
    name = $0; sub(/^[^=]*=/, "", name); sub(/,.*/, "", name)
    if (system("test -f \"" out "/" name "\"") != 0) {
      print "assemble: " name " left out of UNINST.INI" > "/dev/stderr"
      next
    }
  }
  { print }
' "$template" > "$out/UNINST.INI"

"$sums" "$out"
echo "assemble: installation folder ready in $out"

#!/usr/bin/env bash
# Each program's --help and its manual page name the same options: every long option the help
# shows is described in the manual page's OPTIONS section (or, for a program with commands, its
# COMMANDS section), and every option described there is in the help. A program with commands
# lists the same ones in its help's "Commands:" and its manual page's COMMANDS.
# Arguments: the folder of the manual pages, then NAME=PROGRAM pairs.
set -euo pipefail
man_folder=$1
shift
failed=0

# The long options a text names, one a line, sorted.
long_options() { grep -oE -- '--[a-z][a-z0-9-]*[a-z0-9]' | sort -u; }

for pair in "$@"; do
  name=${pair%%=*}
  program=${pair#*=}
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" --help)
  # The sections that describe options, with the roff escapes of fonts and dashes taken out.
  manual=$(sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$man_folder/$name.1.in" |
    awk '/^\.SH/ { keep = ($2 == "OPTIONS" || $2 == "COMMANDS") } keep')
  only_in_help=$(comm -23 <(long_options <<<"$help") <(long_options <<<"$manual"))
  only_in_manual=$(comm -13 <(long_options <<<"$help") <(long_options <<<"$manual"))
  if [ -n "$only_in_help" ]; then
    echo "$name: --help names options its manual page does not describe:" $only_in_help
    failed=1
  fi
  if [ -n "$only_in_manual" ]; then
    echo "$name: the manual page describes options --help does not name:" $only_in_manual
    failed=1
  fi
  help_commands=$(awk '/^Commands:$/ { inside = 1; next } /^$/ { inside = 0 } inside && /^  [a-z]/ { print $1 }' \
    <<<"$help" | sort)
  manual_commands=$(awk '/^\.SH/ { inside = ($2 == "COMMANDS") } inside && tagged { print $2 } { tagged = ($1 == ".TP") }' \
    <<<"$manual" | sort)
  if [ "$help_commands" != "$manual_commands" ]; then
    echo "$name: --help lists the commands" $help_commands "and the manual page" $manual_commands
    failed=1
  fi
done
exit $failed

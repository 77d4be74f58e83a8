#!/usr/bin/env bash
# krt2910ctl's bash completion and its help name the same commands and options, both ways: the
# commands of `krt2910ctl --help`, its options, and each command's options in
# `krt2910ctl COMMAND --help`. An option that takes a value may come before the command, so the
# completion must step over that value to find the command.
#   completion_matches_help_test.sh COMPLETION_FILE KRT2910CTL
set -euo pipefail
completion=$(realpath "$1")
program=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
failed=0

# Bash completes in an empty folder, so that no file name is offered; all the lines at once, as
# starting bash with bash-completion takes a while.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
declare -A completions
complete_lines() {
  local line
  while IFS= read -r line; do
    completions[${line%%|*}]=${line#*|}
  done < <(cd "$folder" && bash "$here/complete_krt2910ctl.sh" "$completion" "$@")
}
completed() { echo "${completions[$1]-}"; }

# The long options of a help's "Options:" section, on one line; with "value" as the second
# argument, only those that take a value.
help_options() {
  awk -v kind="${2-}" '/^Options:$/ { inside = 1; next } /^$/ { inside = 0 }
    inside && match($0, /^ +(-[a-zA-Z], )?--[a-z][a-z0-9-]*/) {
      option = substr($0, RSTART, RLENGTH); sub(/.* /, "", option)
      if (kind != "value" || substr($0, RSTART + RLENGTH, 2) == " <") printf "%s ", option
    }' <<<"$1"
}

# Two lists of words name the same ones, or what differs is told.
same() {
  local what=$1 help=$2 completion=$3 word only_in_help="" only_in_completion=""
  local -A in_help=() in_completion=()
  for word in $help; do in_help[$word]=1; done
  for word in $completion; do in_completion[$word]=1; done
  for word in $help; do [ -n "${in_completion[$word]-}" ] || only_in_help+=" $word"; done
  for word in $completion; do [ -n "${in_help[$word]-}" ] || only_in_completion+=" $word"; done
  if [ -n "$only_in_help" ]; then
    echo "$what: the help names what bash does not complete:$only_in_help"
    failed=1
  fi
  if [ -n "$only_in_completion" ]; then
    echo "$what: bash completes what the help does not name:$only_in_completion"
    failed=1
  fi
}

help=$("$program" --help)
commands=$(awk '/^Commands:$/ { inside = 1; next } /^$/ { inside = 0 } inside && /^  [a-z]/ { print $1 }' <<<"$help")
[ -n "$commands" ] || { echo "krt2910ctl --help lists no commands"; exit 1; }
declare -A options value_options
lines=("krt2910ctl " "krt2910ctl --")
for command in $commands; do
  command_help=$("$program" "$command" --help)
  options[$command]=$(help_options "$command_help")
  value_options[$command]=$(help_options "$command_help" value)
  lines+=("krt2910ctl $command --")
  for option in ${value_options[$command]}; do
    lines+=("krt2910ctl $option VALUE $command --")
  done
done
complete_lines "${lines[@]}"

same "commands" "$commands" "$(completed "krt2910ctl ")"
same "options before a command" "$(help_options "$help")" "$(completed "krt2910ctl --")"
for command in $commands; do
  same "$command's options" "${options[$command]}" "$(completed "krt2910ctl $command --")"
  for option in ${value_options[$command]}; do
    same "$command after $option VALUE" "${options[$command]}" "$(completed "krt2910ctl $option VALUE $command --")"
  done
done
exit $failed

#!/usr/bin/env bash
# Prints what bash completes for krt2910ctl command lines, one line each:
# "LINE|COMPLETIONS", the completions sorted and separated by blanks.
#   complete_krt2910ctl.sh COMPLETION_FILE LINE...
source /usr/share/bash-completion/bash_completion
source "$1"
shift
complete_line() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _krt2910ctl krt2910ctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local sorted
  sorted=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
  echo "$line|$sorted"
}
for line in "$@"; do
  complete_line "$line"
done

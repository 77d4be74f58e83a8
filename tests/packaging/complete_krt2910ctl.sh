#!/usr/bin/env bash
# Prints what bash completes for a few krt2910ctl command lines, one line each:
# "LINE|COMPLETIONS", the completions sorted and separated by blanks.
#   complete_krt2910ctl.sh COMPLETION_FILE
source /usr/share/bash-completion/bash_completion
source "$1"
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
complete_line "krt2910ctl "
complete_line "krt2910ctl up"
complete_line "krt2910ctl upload-font "
complete_line "krt2910ctl render "
complete_line "krt2910ctl upload-font f.kcm --"
complete_line "krt2910ctl render s.kdm --"
complete_line "krt2910ctl render s.kdm --out "
complete_line "krt2910ctl font-import "
complete_line "krt2910ctl font-from-ttf "
complete_line "krt2910ctl font-from-ttf s.ttf --out "
complete_line "krt2910ctl screen-from-text "
complete_line "krt2910ctl --port ${KRT2910_PORTS%/*}/k"

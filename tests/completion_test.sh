#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the shell completions of quomira on partial command lines: bash's
# completion function and fish's completer on one table of cases, and zsh's
# completion system, typing into an interactive zsh, on the cases that leave
# at most one choice (so that Tab completes the line or leaves it).
# Usage: completion_test.sh COMPLETIONS_DIR
set -u
dir=$1
failures=0

# Each case: the command line up to the cursor (a trailing space starts a new
# word), then the offers expected, sorted, separated by spaces ("" for none).
cases=(
  "quomira |"
  "quomira -|--               --help --table --version"
  "quomira --t|--table"
  "quomira --v|--version"
  "quomira --h|--help"
  "quomira --x|"
  "quomira --table |"
  "quomira --table -|--             --help --version"
  "quomira --table 0.05 --|--       --help --version"
  "quomira -- |"
  "quomira -- -|"
  "quomira --help -|"
  "quomira --version --|"
  "quomira -? -|"
  "quomira /? --|"
  "quomira 6 |"
  "quomira 6 0.1 -|--             --help --table --version"
)

# bash: the function that `complete` names for quomira, as bash calls it.
. "$dir/quomira.bash"
function=$(complete -p quomira | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "quomira.bash names no completion function"; exit 1; }
bash_offers() {
  read -r -a COMP_WORDS <<< "$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$1 COMP_POINT=${#1}
  COMPREPLY=()
  "$function" quomira "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}

# fish: its own completer; "--" itself is no option to fish, so it is left
# out of what fish is expected to offer.
fish_offers() {
  fish --no-config -c "source $dir/quomira.fish; complete -C '$1'" |
    cut -f 1 | sort | tr '\n' ' ' | sed 's/ $//'
}

for entry in "${cases[@]}"; do
  line=${entry%%|*}
  expected=$(echo "${entry#*|}" | tr -s ' ' '\n' | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
  got=$(bash_offers "$line")
  if [ "$got" != "$expected" ]; then
    echo "bash: '$line' offers '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
  expected_fish=$(echo "$expected" | tr ' ' '\n' | grep -vx -- '--' | tr '\n' ' ' | sed 's/ $//')
  got=$(fish_offers "$line")
  if [ "$got" != "$expected_fish" ]; then
    echo "fish: '$line' offers '$got', expected '$expected_fish'"
    failures=$((failures + 1))
  fi
done

# zsh: the line as Tab leaves it, from the cases with at most one offer.
zsh_lines=()
zsh_expected=()
for entry in "${cases[@]}"; do
  line=${entry%%|*}
  read -r -a offers <<< "${entry#*|}"
  [ "${#offers[@]}" -le 1 ] || continue
  # zsh takes an unquoted ? as a pattern, and a line without a match is not run.
  [[ $line != *\?* ]] || continue
  zsh_lines+=("$line")
  completed=$line
  [ "${#offers[@]}" -eq 0 ] || completed="${line% *} ${offers[0]}"
  words=${completed#quomira}
  read -r -a words <<< "$words"
  zsh_expected+=("$line|${words[*]}")
done
head -n 1 "$dir/_quomira" | grep -qx '#compdef quomira' || { echo "_quomira is not bound to quomira"; failures=$((failures + 1)); }
mapfile -t zsh_got < <(timeout 60 zsh -f "$(dirname "$0")/zsh_complete.zsh" "$dir" "${zsh_lines[@]}")
for i in "${!zsh_expected[@]}"; do
  if [ "${zsh_got[i]:-}" != "${zsh_expected[i]}" ]; then
    echo "zsh: got '${zsh_got[i]:-nothing}', expected '${zsh_expected[i]}'"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures completion cases failed"; exit 1; }
echo "bash and fish complete quomira's options in all ${#cases[@]} cases, zsh in ${#zsh_lines[@]}"

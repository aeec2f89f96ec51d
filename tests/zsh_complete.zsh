# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types each LINE, then Tab and Enter, into an interactive zsh that loads the
# completions of COMPLETIONS_DIR, and prints "LINE|WORDS": the words that
# quomira (a function here) was called with after zsh completed the line.
# Usage: zsh -f zsh_complete.zsh COMPLETIONS_DIR LINE...
zmodload zsh/zpty
dir=$1
shift
zpty shell 'zsh -f -i'
zpty -w shell "PROMPT='> '; unsetopt beep; fpath=(${(q)dir} \$fpath); autoload -Uz compinit; compinit -u -D"
# The marker is split in the definition so that the echo of this line does
# not match it.
zpty -w shell "quomira() { print -r -- \"CALLED\"\"WITH:[\$*]\" }"
for line in "$@"; do
  zpty -w -n shell "$line"$'\t\r'
  zpty -r shell out '*CALLEDWITH:\[*\]*' || { print -r -- "$line|no answer"; exit 1; }
  out=${out//$'\r'/}
  words=${${(M)out##*CALLEDWITH:\[*\]}##*CALLEDWITH:\[}
  print -r -- "$line|${words%\]}"
done
zpty -d shell

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for quomira: its options, until "--" ends them or --help,
# --version, -? or /? leaves nothing to follow. YEARS, RATE and AMOUNT are numbers, so
# nothing else is offered (no file names).

_quomira()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local word i table=""
    COMPREPLY=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --) return 0 ;;
            --help | --version | '-?' | '/?') return 0 ;;
            --table) table=1 ;;
        esac
    done
    [[ $cur == -* ]] || return 0
    local options="--help --version --"
    [[ -n $table ]] || options="--table $options"
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _quomira quomira

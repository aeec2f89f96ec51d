# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for quomira: its options, none after --help, --version, -?
# or /?; YEARS, RATE and AMOUNT are numbers, so no file names are offered.

complete -c quomira -f
complete -c quomira -n "not __fish_seen_subcommand_from -- --help --version --table '-?' '/?'" -l table -d 'One line for every year from 1 to 100'
complete -c quomira -n "not __fish_seen_subcommand_from -- --help --version '-?' '/?'" -l help -d 'Print the usage with examples'
complete -c quomira -n "not __fish_seen_subcommand_from -- --help --version '-?' '/?'" -l version -d 'Print the version and the licence'

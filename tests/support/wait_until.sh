# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts, which define fail MESSAGE themselves.

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds, 20 s at most.
wait_until() {
  what=$1
  shift
  deadline=$(($(date +%s) + 20))
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "timed out waiting until $what"
    sleep 0.05
  done
}

# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that drive the real program on a virtual X
# server. The test defines fail MESSAGE, which prints and exits, and sets
# pids="" before it sources this file; every process started here is added
# to $pids for the test's trap to end.

# need TOOL PACKAGE...: fails naming the Debian package of each tool missing.
need() {
  while [ $# -ge 2 ]; do
    command -v "$1" >/dev/null 2>&1 || fail "$1 is missing; make test-deps installs $2"
    shift 2
  done
}

# in_xvfb COMMAND...: runs COMMAND, the test again, in a virtual X server of
# its own, unless the test already runs in one, and exits with its status.
# The server takes a display number that is free as it binds it
# (-displayfd), so that servers started at once, by this suite or by anything
# else on the machine, never take the same one (xvfb-run -a looks first and
# takes later); only a client with its cookie may connect. Its screen is
# $x_screen if the test sets it, else 800x600 at 24 bits.
in_xvfb() {
  need Xvfb xvfb xauth xauth od coreutils
  [ -n "${QUOMIRA_IN_XVFB:-}" ] && return 0
  x_dir=$(mktemp -d)
  # One MIT-MAGIC-COOKIE-1 for any display number (family and number left
  # open), as the number is known only once the server runs.
  printf 'ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' \
    "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')" | xauth -q -f "$x_dir/auth" nmerge - ||
    fail "xauth could not write $x_dir/auth"
  Xvfb -displayfd 3 -auth "$x_dir/auth" -nolisten tcp -noreset -screen 0 "${x_screen:-800x600x24}" \
    3>"$x_dir/display" 2>"$x_dir/xvfb.log" &
  x_server=$!
  # The server writes the number, and a new line, once it takes connections.
  x_deadline=$(($(date +%s) + 20))
  until grep -q '^[0-9][0-9]*$' "$x_dir/display" 2>/dev/null; do
    kill -0 "$x_server" 2>/dev/null ||
      fail "Xvfb ended before it took connections: $(tail -n 5 "$x_dir/xvfb.log")"
    [ "$(date +%s)" -lt "$x_deadline" ] || fail "Xvfb took no connections within 20 s"
    sleep 0.05
  done
  x_status=0
  DISPLAY=":$(cat "$x_dir/display")" XAUTHORITY="$x_dir/auth" QUOMIRA_IN_XVFB=1 "$@" || x_status=$?
  kill "$x_server" 2>/dev/null || true
  wait "$x_server" 2>/dev/null || true
  rm -rf "$x_dir"
  exit "$x_status"
}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds, 20 s at most.
# Once the program has been started it must keep running meanwhile: if it
# ends, the wait stops at once and says so.
wait_until() {
  what=$1
  shift
  deadline=$(($(date +%s) + 20))
  until "$@"; do
    if [ -n "${app:-}" ] && ! kill -0 "$app" 2>/dev/null; then
      status=0
      wait "$app" || status=$?
      app=""
      fail "the program ended with exit status $status while waiting until $what;" \
        "its last output: $(tail -n 10 "$app_log")"
    fi
    [ "$(date +%s)" -lt "$deadline" ] || fail "timed out after 20 s waiting until $what"
    sleep 0.05
  done
}

# start_program PROGRAM LOG: starts the program with its output in LOG, as
# $app, and waits until its first window is shown, as $window.
start_program() {
  need xdotool xdotool
  app_log=$2
  env -u QT_QPA_PLATFORM "$1" >"$app_log" 2>&1 &
  app=$!
  pids="$pids $app"
  wait_until "the program's window is shown" main_window_shown
}

main_window_shown() {
  window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}

# viewable TITLE: prints the X window of the window with this title once it
# is viewable; 30 s at most.
viewable() {
  for _ in $(seq 1 300); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk '{ print $1; exit }')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "the window '$1' never appeared" >&2
  return 1
}

# share PICTURE COLOUR FUZZ: the share of the picture's pixels within FUZZ of
# the colour: those that differ from a picture of that colour alone,
# counted, and the rest.
share() {
  size=$(identify -format '%wx%h' "$1")
  differ=$(compare -metric AE -fuzz "$3" "$1" -size "$size" "xc:$2" null: 2>&1 || true)
  awk -v differ="$differ" -v size="$size" 'BEGIN { split(size, s, "x"); print 1 - differ / (s[1] * s[2]) }'
}

# tab_keys FROM TO [back]: the keys for xdotool that move the focus from the
# control FROM to the control TO of Form1, Tab (shift+Tab with back) as many
# times as Form1's tab order takes, round from its last control to its
# first; the order is form_texts' Form1_tab_order.
tab_keys() {
  echo "${Form1_tab_order:?eval form_texts first}" | awk -v from="$1" -v to="$2" -v back="${3:-}" '{
    for (i = 1; i <= NF; i++) at[$i] = i
    if (!(from in at) || !(to in at)) {
      print "tab_keys: " from " or " to " is not in the tab order " $0 > "/dev/stderr"
      exit 1
    }
    n = back ? at[from] - at[to] : at[to] - at[from]
    if (n <= 0) n += NF
    for (i = 0; i < n; i++) printf "%s%s", (i ? " " : ""), (back ? "shift+Tab" : "Tab")
  }'
}

#!/bin/sh
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader Orca speaks. The real program runs in a virtual X
# server on a private session bus with the accessibility bus; Orca runs with
# its speech off, which still logs every utterance as a "SPEECH OUTPUT:" line.
# The test's Orca is its own: its own home, runtime folder, session bus,
# accessibility bus and X server, so that an Orca the user runs, or this test
# run from another build, changes nothing here, and nothing here changes
# theirs.
# The inputs are typed with real keys, Calculate is pressed from the keyboard
# and Shift+Tab goes back to the output box. The utterances are checked in
# the log that Orca leaves when it has ended.
# Usage: QUOMIRA_FORM_TEXTS=form_texts orca_test.sh PROGRAM
set -eu
program=$1

fail() {
  echo "orca_test: $*"
  if [ -s "${log:-}" ]; then
    echo "Orca said:"
    spoken | sed 's/^/  /'
  fi
  exit 1
}

. "$(dirname "$0")/support/x_program.sh"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
  /usr/lib/*/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "at-spi-bus-launcher is missing; make test-deps installs at-spi2-core"
need dbus-run-session dbus-daemon dbus-send dbus-bin orca orca xdotool xdotool
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
  || fail "python3-pyatspi is missing; make test-deps installs it"

# A home of its own, made before the X server and the session bus start, so
# that they and everything in them use it: default settings, nothing of the
# user's, and a runtime folder (where the accessibility bus puts its socket)
# that no other session shares.
if [ -z "${QUOMIRA_ORCA_WORK:-}" ]; then
  QUOMIRA_ORCA_WORK=$(mktemp -d)
  export QUOMIRA_ORCA_WORK
fi
work=$QUOMIRA_ORCA_WORK
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Nothing of the user's session: its buses are not this test's. (In the
# virtual X server the session bus is the test's own.)
[ -n "${QUOMIRA_IN_XVFB:-}" ] || unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
in_xvfb dbus-run-session -- sh "$0" "$@"

# The captions and the warning Orca is to speak, as the program has them:
# Form1 (the window's caption), Label1 to Label4, Command1, amount_title and
# amount_prompt.
[ -x "${QUOMIRA_FORM_TEXTS:-}" ] \
  || fail "QUOMIRA_FORM_TEXTS names no program that prints the form's texts (ctest sets it)"
eval "$("$QUOMIRA_FORM_TEXTS")"

line='$177.15609999999998'
log=$work/orca.log
pids=""
orca=""
# Orca is killed outright on a failure.
trap 'for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  kill -KILL "$orca" 2>/dev/null || true
  rm -rf "$work"' EXIT
# Orca runs this file from its settings at start. Writing its log line by line
# lets the test wait for each utterance instead of sleeping. Python runs
# Orca's signal handlers only when Orca's main loop calls into Python, so a
# tick lets SIGINT end Orca even when no event comes.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
from gi.repository import GLib
import orca.debug
orca.debug.debugFile.reconfigure(line_buffering=True)
GLib.timeout_add(50, lambda: True)
EOF
# Qt joins the accessibility bus only when it finds it itself.
unset AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM

"$launcher" --launch-immediately >"$work/launcher.out" 2>&1 &
pids="$pids $!"
bus_is_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until "the accessibility bus is up" bus_is_up

# The utterances so far, one a line, and where the test has got to in them.
spoken() {
  sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*\$/\1/p" "$log"
}
heard=0
said_after_heard() {
  kill -0 "$orca" 2>/dev/null || fail "Orca has stopped: $(cat "$work/orca.out")"
  spoken | tail -n "+$((heard + 1))" | grep -qxF -- "$1"
}
# hear UTTERANCE: waits until Orca says it after what was heard before, and
# sets $heard to its place.
hear() {
  wait_until "Orca says '$1'" said_after_heard "$1"
  heard=$((heard + $(spoken | tail -n "+$((heard + 1))" | grep -nxF -m 1 -- "$1" | cut -d: -f1)))
}
# Orca itself refuses to start while any process of the user is named
# "orca", on whatever display and bus it runs, and names itself so. This
# test's Orca is Orca's own program with two changes: it looks for other
# Orcas in this test's session only (there are none), and it is named
# "quomira-orca", so that the user's Orca neither keeps it from starting nor
# counts it as theirs (Orca's --replace ends every "orca" of the user).
orca_program=$(command -v orca)
cat >"$work/own_orca.py" <<'EOF'
import runpy
import sys

orca = runpy.run_path(sys.argv[1], run_name="own_orca")
names = orca["main"].__globals__
set_name = names["setProcessName"]
names["setProcessName"] = lambda name: set_name("quomira-orca")
names["otherOrcas"] = lambda: []
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(orca["main"]())
EOF
/usr/bin/python3 "$work/own_orca.py" "$orca_program" --debug-file "$log" -d speech \
  >"$work/orca.out" 2>&1 &
orca=$!
orca_is_ready() {
  kill -0 "$orca" 2>/dev/null \
    || fail "the test could not start an Orca of its own: it ended saying: $(cat "$work/orca.out")"
  grep -qF 'ORCA: Starting ATSPI registry.' "$log" 2>/dev/null
}
# Orca loads for seconds; on a busy machine for many.
orca_deadline=$(($(date +%s) + 90))
until orca_is_ready; do
  [ "$(date +%s)" -lt "$orca_deadline" ] || fail "the test's own Orca was not ready after 90 s"
  sleep 0.05
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program" "$work/program.out"
xdotool windowfocus --sync "$window"
hear "$Label1 text."

# Each move is heard only once the text typed before it is in its field; the
# Tabs that make it are counted from the description (tab_keys).
# Orca speaks a move only while it is still where the focus is: on a busy
# machine it may reach a move's event only after the next move, and then says
# only where the focus ended. So each move is heard before the next, or a move
# back to where Orca last spoke would be heard as nothing.
xdotool type --delay 10 6
xdotool key $(tab_keys Y R)
hear "$Label2 text."
xdotool type --delay 10 0.1
xdotool key $(tab_keys R A)
hear "$Label3 text."
xdotool type --delay 10 100
xdotool key $(tab_keys A Picture1)
hear "$Label4 read only text."
empty_focus=$heard
xdotool key $(tab_keys Picture1 Command1)
hear "$Command1 push button."
button_focus=$heard

xdotool key space
hear "notification $Label4."
notice=$heard
hear "$line."

xdotool key $(tab_keys Command1 Picture1 back)
hear "$Label4 read only text."
line_focus=$heard
hear "$line."

# What the box offers from outside, to any AT-SPI client.
/usr/bin/python3 - "$line" "$Label4" <<'EOF' || fail "the output box is not read-only text holding the line"
import sys
import pyatspi

desktop = pyatspi.Registry.getDesktop(0)
app = next(a for a in desktop if a is not None and a.name == "Quomira100")
box = pyatspi.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_TEXT and o.name == sys.argv[2])
states = box.getState()
text = box.queryText()
problems = []
if text.getText(0, -1) != sys.argv[1]:
    problems.append("its text is %r" % text.getText(0, -1))
if not states.contains(pyatspi.STATE_READ_ONLY) or states.contains(pyatspi.STATE_EDITABLE):
    problems.append("it is not read-only")
if not states.contains(pyatspi.STATE_FOCUSABLE):
    problems.append("it takes no focus")
try:
    box.queryEditableText()
    problems.append("it can be edited")
except NotImplementedError:
    pass
for problem in problems:
    print("output box: " + problem)
sys.exit(1 if problems else 0)
EOF

# A press with an amount that is no number: its warning is spoken as a
# message box, its title and then its prompt, then the line. No window manager gives the focus back when
# the box closes, so the test does.
xdotool key $(tab_keys Picture1 A back)
hear "$Label3 text."
xdotool key ctrl+a
xdotool type --delay 10 lots
xdotool key $(tab_keys A Command1)
hear "$Command1 push button."
warned_press=$heard
xdotool key space
hear "alert $amount_title."
warning=$heard
hear "$amount_prompt."
xdotool key Return
hear "notification $Label4."
warned_notice=$heard
xdotool windowfocus --sync "$window"
hear "$Form1 frame."
hear "$Command1 push button."

# A press that prints nothing: back to the years field, "05" for the year.
xdotool key $(tab_keys Command1 Y back)
hear "$Label1 text."
xdotool key ctrl+a
xdotool type --delay 10 05
xdotool key $(tab_keys Y Command1)
hear "$Command1 push button."
quiet_press=$heard
xdotool key space $(tab_keys Command1 Picture1 back)
hear "$Label4 read only text."
quiet_focus=$heard
xdotool key $(tab_keys Picture1 Command1)
hear "$Command1 push button."
last=$heard

# Orca writes the rest of its log as it ends.
kill -INT "$orca"
deadline=$(($(date +%s) + 20))
while kill -0 "$orca" 2>/dev/null; do
  [ "$(date +%s)" -lt "$deadline" ] || fail "Orca did not end after SIGINT"
  sleep 0.05
done
wait "$orca" || true
orca=""
spoken >"$work/spoken"
echo "Orca said:"
sed 's/^/  /' "$work/spoken"

utterance() { sed -n "${1}p" "$work/spoken"; }
# between FIRST LAST: the utterances strictly between two places.
between() { sed -n "$(($1 + 1)),$(($2 - 1))p" "$work/spoken"; }
# Key echo ends in a space ("tab ", "space "); the rest is what Orca presents.
presented_after() { tail -n "+$(($1 + 1))" "$work/spoken" | grep -v ' $' | head -n 1; }

[ "$(utterance "$empty_focus")" = "$Label4 read only text." ] || fail "the log changed after Orca ended"
[ "$(utterance "$last")" = "$Command1 push button." ] || fail "the log changed after Orca ended"
! between "$empty_focus" "$button_focus" | grep -q '^\$' \
  || fail "the empty output box was spoken with a line"
[ "$(presented_after "$notice")" = "$line." ] \
  || fail "the press from the keyboard did not speak '$line' after its notification"
[ "$(presented_after "$line_focus")" = "$line." ] \
  || fail "Shift+Tab to the output box did not speak '$line' after its caption"
[ "$(presented_after "$((line_focus + 1))")" != "$line." ] \
  || fail "Shift+Tab to the output box spoke '$line' twice"
! between "$warned_press" "$warning" | grep -q '^notification' \
  || fail "a notification was spoken before the warning"
[ "$(presented_after "$warned_notice")" = '$0.' ] \
  || fail "the press after the warning did not speak '\$0' after its notification"
! between "$quiet_press" "$quiet_focus" | grep -q 'notification\|^\$' \
  || fail "a press that printed nothing was spoken"
! between "$quiet_focus" "$last" | grep -q '^\$' \
  || fail "the output box emptied by a press was spoken with a line"
echo "orca_test: Orca spoke the caption and '$line' on focus and after the press, and nothing stale"

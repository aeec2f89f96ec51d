#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows quomira.exe under Wine against the native quomira: for each
command line of the table, the same standard output, the same standard error
and the same exit status. Windows writes its lines ending in CR LF; each line
must so end, and is then compared with the native line.

Usage: cli_compare.py NATIVE_QUOMIRA QUOMIRA_EXE WINE_RUN
"""
import os
import subprocess
import sys

CASES = [
    ("year 1", ["1", "0.1", "100"]),
    ("year 6", ["6", "0.1", "100"]),
    ("year 7, the first of the chain", ["7", "0.1", "100"]),
    ("year 100", ["100", "0.05", "1000"]),
    ("year 100 at the highest rate", ["100", "2", "1"]),
    ("year 3 at 5%", ["3", "0.05", "1000"]),
    ("tiny amount", ["50", "0.001", "1e-300"]),
    ("amount with exponent", ["12", "0.125", "2.5E3"]),
    ("year that names no year", ["05", "0.1", "100"]),
    ("year with a space", [" 5", "0.1", "100"]),
    ("year past 100", ["101", "0.1", "100"]),
    ("empty texts", ["", "", ""]),
    ("texts that are no numbers", ["x", "y", "z"]),
    ("rate out of range", ["5", "3", "100"]),
    ("comma as decimal sign", ["5", "0,1", "100"]),
    ("amount with a space inside", ["5", "0.1", "1 00"]),
    ("letter outside ASCII", ["5", "0.1", "1\u00e9"]),
    # Full-width digits are no digits: the Windows build must not read them
    # through a code page that maps them to ASCII ones.
    ("full-width year", ["\uff16", "0.1", "100"]),
    ("full-width digit in the rate", ["6", "\uff10.1", "100"]),
    ("full-width digit in the amount", ["6", "0.1", "\uff1100"]),
    ("full-width table", ["--table", "\uff10.05", "1000"]),
    ("Greek and astral letters", ["6", "0.1", "\u03a9\U0001f600"]),
    ("quote and backslash", ["5", 'a"b', "c\\d"]),
    ("patterns are texts, not file names", ["*", "?", "C*"]),
    ("trailing backslash", ["5", "0.1\\", "100"]),
    ("overflow after a line", ["7", "2", "1e300"]),
    ("overflow before any line", ["100", "2", "1e300"]),
    ("negative rate after --", ["--", "5", "-0.5", "100"]),
    ("negative rate without --", ["5", "-0.5", "100"]),
    ("too few", ["5", "0.1"]),
    ("too many", ["5", "0.1", "100", "7"]),
    ("unknown option", ["--rate", "5", "0.1", "100"]),
    ("table", ["--table", "0.05", "1000"]),
    ("table with bad texts", ["--table", "", "abc"]),
    ("table that overflows", ["--table", "2", "1e290"]),
    ("table with three texts", ["--table", "5", "0.1", "100"]),
    ("help", ["--help"]),
    ("help, Windows style", ["/?"]),
    ("help, short", ["-?"]),
    ("/? after --", ["--", "/?", "0.1", "100"]),
    ("version", ["--version"]),
]


# Wine reads its command line in the Unix locale's character set: UTF-8, so
# that every argument reaches quomira.exe as it was given.
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8")


def run(command):
    done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, timeout=60,
                          env=ENVIRONMENT)
    return done.stdout, done.stderr, done.returncode


def unix_lines(name, stream, text):
    """The text with CR LF line ends made LF; a line ending in a bare LF is a
    fault of the Windows build."""
    if text.replace(b"\r\n", b"").count(b"\n"):
        raise ValueError(f"{name}: {stream} has a line ending without CR")
    return text.replace(b"\r\n", b"\n")


def main():
    native, exe, wine_run = sys.argv[1:4]
    if not os.access(native, os.X_OK):
        print(f"No native quomira at {native}: build it with  make windows")
        return 1
    failures = 0
    for name, arguments in CASES:
        want = run([native] + arguments)
        got = run([wine_run, exe] + arguments)
        try:
            got = (unix_lines(name, "stdout", got[0]), unix_lines(name, "stderr", got[1]), got[2])
        except ValueError as error:
            print(error)
            failures += 1
            continue
        for stream, w, g in zip(("stdout", "stderr", "exit status"), want, got):
            if w != g:
                print(f"{name}: {stream} differs\n  native:  {w!r}\n  Windows: {g!r}")
                failures += 1
        if want[2] not in (0, 1, 2, 3):
            print(f"{name}: native exit status {want[2]}")
            failures += 1
    print(f"{len(CASES)} command lines, {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

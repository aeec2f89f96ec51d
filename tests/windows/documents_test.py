# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The documents of the Windows release, as the .zip carries them: README.txt
and LICENSE.txt with CR LF line ends, the licence's text unchanged, and a
README written for Windows users that names what they need.

Usage: documents_test.py ZIP LICENSE MANUAL
  LICENSE  the licence as the source tree has it
  MANUAL   cli/quomira.1, whose exit statuses the README must list
"""

import re
import sys
import zipfile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def crlf_only(name, data):
    check(data.count(b"\n") == data.count(b"\r\n") and data.count(b"\r") == data.count(b"\r\n"),
          f"{name}: a line ends otherwise than in CR LF")
    check(data.endswith(b"\r\n"), f"{name}: the last line has no CR LF")


def main(zip_path, licence_path, manual_path):
    with zipfile.ZipFile(zip_path) as archive:
        names = archive.namelist()
        folder = names[0].split("/")[0]
        expected = [f"{folder}/{name}" for name in
                    ("Quomira100.exe", "quomira.exe", "README.txt", "LICENSE.txt")]
        check(names == expected, f"the .zip holds {names}, not {expected}")
        readme = archive.read(f"{folder}/README.txt")
        licence = archive.read(f"{folder}/LICENSE.txt")

    crlf_only("README.txt", readme)
    crlf_only("LICENSE.txt", licence)
    with open(licence_path, "rb") as source:
        check(licence == source.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"),
              "LICENSE.txt is not the licence's text")

    text = readme.decode("ascii")
    lines = text.split("\r\n")
    check(all(len(line) <= 79 for line in lines), "README.txt has lines over 79 characters")
    check(not text.startswith("#") and "SPDX" not in text and "```" not in text,
          "README.txt carries the template's comments or Markdown")
    required = {
        "the window": "Quomira100.exe",
        "the command line": "quomira.exe",
        "how to start the window when installed": "Start menu",
        "how to start it from the .zip": "double-click Quomira100.exe",
        "an example of the command line": "quomira 6 0.1 100",
        "its output": "$177.15609999999998",
        "the options": "--table",
        "the PATH option": "/NOPATH",
        "how to uninstall": "Uninstall.exe",
        "the licence": "GNU General Public License",
        "the licence's file": "LICENSE.txt",
        "where the source is": "source code",
    }
    for what, phrase in required.items():
        check(phrase in text, f"README.txt does not name {what} ({phrase!r})")

    # Every exit status of the manual page, in the README's list of them.
    with open(manual_path, encoding="utf-8") as manual:
        page = manual.read()
    section = page.split(".SH EXIT STATUS", 1)[1].split(".SH", 1)[0]
    statuses = re.findall(r"^\.TP\n\.B (\d+)$", section, re.M)
    check(len(statuses) >= 2, "no exit statuses found in the manual page")
    listed = re.findall(r"^  (\d)  \S", text, re.M)
    check(listed == statuses, f"README.txt lists exit codes {listed}, the manual {statuses}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The PE headers of the Windows programs, as built and as stripped for the
release: 64-bit, relocatable at a random base with high entropy, no code run
from the stack or the heap, no link time stamp; and the stack protector
linked in.

Usage: pe_header_test.py NM STRIP PROGRAM...
"""
import os
import struct
import subprocess
import sys
import tempfile

HIGH_ENTROPY_VA = 0x0020
DYNAMIC_BASE = 0x0040
NX_COMPAT = 0x0100


def header(path):
    """The COFF time stamp and the optional header's DllCharacteristics."""
    with open(path, "rb") as file:
        data = file.read(4096)
    if data[:2] != b"MZ":
        raise ValueError(f"{path}: no MZ header")
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError(f"{path}: no PE signature")
    (stamp,) = struct.unpack_from("<I", data, pe + 8)
    optional = pe + 24
    (magic,) = struct.unpack_from("<H", data, optional)
    if magic != 0x20B:
        raise ValueError(f"{path}: not PE32+ (magic {magic:#x})")
    (characteristics,) = struct.unpack_from("<H", data, optional + 70)
    return stamp, characteristics


def check(name, path):
    stamp, characteristics = header(path)
    problems = []
    for flag, what in ((HIGH_ENTROPY_VA, "high-entropy VA"), (DYNAMIC_BASE, "dynamic base"),
                       (NX_COMPAT, "NX compat")):
        if not characteristics & flag:
            problems.append(f"{name}: not marked {what} (DllCharacteristics {characteristics:#06x})")
    if stamp != 0:
        problems.append(f"{name}: time stamp {stamp} in the PE header")
    return problems


def main():
    nm, strip = sys.argv[1:3]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for program in sys.argv[3:]:
            name = os.path.basename(program)
            found = check(name, program)
            problems += found
            symbols = subprocess.run([nm, program], capture_output=True, text=True, check=True).stdout
            if " T __stack_chk_fail" not in symbols:
                problems.append(f"{name}: no stack protector (__stack_chk_fail) linked in")
            # Stripped as the release strips it: the time stamp stays 0.
            stripped = os.path.join(folder, name)
            subprocess.run([strip, "-o", stripped, program], check=True)
            found = check(f"{name} stripped", stripped)
            problems += found
    for problem in problems:
        print(problem)
    if problems:
        print("(The flags are the toolchain file's first values for a build folder: one"
              " configured before them keeps its own; configure it afresh.)")
    print(f"{len(sys.argv) - 3} programs, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

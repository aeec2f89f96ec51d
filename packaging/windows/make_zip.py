# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs files into a .zip that depends on nothing but their contents: the
entries in the order given, each with the same time (SOURCE_DATE_EPOCH, in
UTC), no owner, no Unix permissions and no extra fields.

Usage: make_zip.py OUTPUT EPOCH FOLDER NAME...
  each NAME is a file in FOLDER, stored as FOLDER's last part/NAME
"""

import os
import sys
import time
import zipfile


def main(argv):
    output, epoch, folder, names = argv[1], int(argv[2]), argv[3], argv[4:]
    # A zip's times start in 1980 and have two-second steps.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    prefix = os.path.basename(os.path.normpath(folder))
    with zipfile.ZipFile(output + ".part", "w") as archive:
        for name in names:
            entry = zipfile.ZipInfo(prefix + "/" + name, date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0
            entry.external_attr = 0x20  # the archive attribute of a plain file
            with open(os.path.join(folder, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main(sys.argv)

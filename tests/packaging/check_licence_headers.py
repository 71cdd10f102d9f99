"""Every source, build and script file of the repository states its licence in its first
lines, as "SPDX-License-Identifier: GPL-3.0-or-later".

usage: check_licence_headers.py SOURCE_DIR
"""

import os
import sys

from release import fail

IDENTIFIER = "SPDX-License-Identifier: GPL-3.0-or-later"
SUFFIXES = (".cpp", ".h", ".h.in", ".py", ".sh", ".cmake")
NAMES = ("CMakeLists.txt", "build.sh")


def licensed_files(root):
    yield os.path.join(root, ".ci", "run")
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
        for name in sorted(files):
            if name.endswith(SUFFIXES) or name in NAMES:
                yield os.path.join(folder, name)


def main():
    root = sys.argv[1]
    missing = []
    count = 0
    for path in licensed_files(root):
        count += 1
        with open(path, encoding="utf-8") as source:
            head = [source.readline() for _ in range(2)]
        if not any(IDENTIFIER in line for line in head):
            missing.append(os.path.relpath(path, root))
    if missing:
        fail("no '%s' line at the top of:\n  %s" % (IDENTIFIER, "\n  ".join(missing)))
    print("all %d source, build and script files state their licence" % count)


main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page renders without warnings and documents exactly the options that its
program lists in its --help.

usage: check_manpage.py MANPAGE PROGRAM
"""

import re
import subprocess
import sys

from release import fail, run


def section(text, title):
    m = re.search(r"^\.SH %s\n(.*?)(?=^\.SH |\Z)" % re.escape(title), text, re.M | re.S)
    if not m:
        fail("the manual page has no %s section" % title)
    return m.group(1)


def main():
    manpage, program = sys.argv[1], sys.argv[2]
    done = subprocess.run(["groff", "-man", "-t", "-ww", "-z", "-Tutf8", manpage],
                          capture_output=True, text=True)
    if done.returncode != 0 or done.stderr:
        fail("groff reports:\n" + done.stderr)

    text = open(manpage, encoding="utf-8").read()
    # The options as the page sets them in its item tags: .B \-\-name or .BI \-\-name " X".
    documented = set(re.findall(r"^\.TP\n\.BI? \\-\\-([a-z][a-z\\-]*)", section(text, "OPTIONS"), re.M))
    documented = {name.replace("\\-", "-") for name in documented}
    accepted = set(re.findall(r"^\s+--([a-z][a-z-]*)", run([program, "--help"]), re.M))
    if not accepted:
        fail("%s --help lists no options" % program)
    if documented != accepted:
        fail("options of %s not in the manual page: %s; in the manual page only: %s"
             % (program, sorted(accepted - documented) or "none",
                sorted(documented - accepted) or "none"))

    print("the manual page documents the %d options of %s" % (len(accepted), program))


main()

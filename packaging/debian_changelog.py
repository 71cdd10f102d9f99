#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes CHANGELOG.md as a Debian changelog, the form Debian's tools read in a package's
usr/share/doc/<package>/changelog.gz.

usage: debian_changelog.py CHANGELOG.md PACKAGE MAINTAINER OUTPUT

CHANGELOG.md has one "## VERSION (YYYY-MM-DD)" heading a release, newest first, each followed
by "- " items that may go on over indented lines.
"""

import datetime
import re
import sys
import textwrap


def releases(text):
    found = []
    current = None
    for line in text.splitlines():
        heading = re.fullmatch(r"## (\S+) \((\d{4}-\d{2}-\d{2})\)\s*", line)
        if heading:
            current = {"version": heading[1], "date": heading[2], "items": []}
            found.append(current)
        elif current is not None and line.startswith("- "):
            current["items"].append(line[2:].strip())
        elif current is not None and line.startswith("  ") and current["items"]:
            current["items"][-1] += " " + line.strip()
    return found


def main():
    source, package, maintainer, output = sys.argv[1:5]
    entries = []
    for release in releases(open(source, encoding="utf-8").read()):
        if not release["items"]:
            sys.exit("%s: release %s lists no changes" % (source, release["version"]))
        date = datetime.datetime.strptime(release["date"], "%Y-%m-%d").replace(
            tzinfo=datetime.timezone.utc)
        items = "\n".join(textwrap.fill(item.replace("`", ""), width=78, initial_indent="  * ",
                                        subsequent_indent="    ", break_on_hyphens=False)
                          for item in release["items"])
        entries.append("%s (%s) unstable; urgency=medium\n\n%s\n\n -- %s  %s\n"
                       % (package, release["version"], items, maintainer,
                          date.strftime("%a, %d %b %Y %H:%M:%S +0000")))
    if not entries:
        sys.exit(source + " has no release")
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(entries))


main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into a temporary root and checks what lands where the desktop looks.

usage: check_install.py CMAKE BUILD_DIR APP_ID GUI(ON|OFF)
"""

import configparser
import os
import re
import stat
import sys
import tempfile
import xml.etree.ElementTree as ET

from release import check_elf, check_modules_found, compare_files, expected_files, fail, run


def installed_files(root):
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def check_desktop_integration(root, app_id):
    usr = os.path.join(root, "usr")
    desktop = os.path.join(usr, "share/applications/%s.desktop" % app_id)
    run(["desktop-file-validate", desktop])
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    group = entry["Desktop Entry"]

    program = group["Exec"].split()[0]
    if not os.access(os.path.join(usr, "bin", program), os.X_OK):
        fail("the desktop entry starts '%s', which is not installed in /usr/bin" % program)
    icon = group["Icon"]
    if not os.path.isfile(os.path.join(usr, "share/icons/hicolor/scalable/apps", icon + ".svg")):
        fail("the desktop entry's icon '%s' is not installed in the hicolor theme" % icon)

    # validate-tree also checks that the metainfo's launchable desktop file is installed.
    run(["appstreamcli", "validate-tree", "--no-net", usr])
    meta = ET.parse(os.path.join(usr, "share/metainfo/%s.metainfo.xml" % app_id)).getroot()
    if meta.findtext("id") != app_id:
        fail("the metainfo's id is %s, not %s" % (meta.findtext("id"), app_id))
    stock = meta.find("icon[@type='stock']")
    if stock is None or stock.text != icon:
        fail("the metainfo's stock icon differs from the desktop entry's '%s'" % icon)
    for binary in meta.iterfind("provides/binary"):
        if not os.access(os.path.join(usr, "bin", binary.text), os.X_OK):
            fail("the metainfo provides '%s', which is not installed" % binary.text)


def main():
    cmake, build_dir, app_id, gui = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "ON"
    with tempfile.TemporaryDirectory(prefix="tarnwick-install-") as root:
        env = dict(os.environ, DESTDIR=root)
        run([cmake, "--install", build_dir, "--prefix", "/usr"], env=env)
        compare_files(installed_files(root), expected_files(build_dir, app_id, gui), "installed")

        for name in os.listdir(os.path.join(root, "usr/bin")):
            path = os.path.join(root, "usr/bin", name)
            if stat.S_IMODE(os.stat(path).st_mode) & 0o111 != 0o111:
                fail("%s is not executable by everyone" % path)
            check_elf(path)

        # The installed tool runs on its own, away from the build tree.
        usage = run([os.path.join(root, "usr/bin/tarnwick-spread"), "--help"], cwd=root)
        if not re.match(r"Usage: tarnwick-spread ", usage):
            fail("tarnwick-spread --help printed:\n" + usage)

        if gui:
            check_desktop_integration(root, app_id)
            check_modules_found(root, build_dir)
    print("installed files and desktop integration are as expected")


main()

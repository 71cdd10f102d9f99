# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into a temporary root and checks what lands where the desktop looks.

usage: check_install.py CMAKE BUILD_DIR APP_ID GUI(ON|OFF)
"""

import configparser
import os
import re
import shutil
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

    check_loan_file_type(usr, group)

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


def check_loan_file_type(usr, group):
    """The desktop entry opens loan files; shared-mime-info knows them by name and by content,
    and their icon is installed."""
    mime_type = "application/x-tarnwick-loan"
    if mime_type not in group.get("MimeType", "").split(";"):
        fail("the desktop entry lists no %s: MimeType=%s" % (mime_type, group.get("MimeType")))
    if "%F" not in group["Exec"].split():
        fail("the desktop entry's Exec takes no files: " + group["Exec"])
    # TryExec names the program alone: a desktop that finds no program of that name (with a
    # field code, say) leaves the entry out of its menus and its "open with" choices.
    try_exec = group.get("TryExec", "")
    if try_exec and (" " in try_exec or "%" in try_exec):
        fail("the desktop entry's TryExec is no program: " + try_exec)
    icon = os.path.join(usr, "share/icons/hicolor/scalable/mimetypes", mime_type.replace("/", "-") + ".svg")
    if not os.path.isfile(icon):
        fail("no icon for %s at %s" % (mime_type, icon))
    if not shutil.which("update-mime-database"):
        print("update-mime-database (shared-mime-info) is not installed; the type is not checked")
        return
    with tempfile.TemporaryDirectory(prefix="tarnwick-mime-") as mime:
        shutil.copytree(os.path.join(usr, "share/mime/packages"), os.path.join(mime, "packages"))
        run(["update-mime-database", mime])
        globs = open(os.path.join(mime, "globs2"), encoding="utf-8").read()
        if ":%s:*.tarnwick" % mime_type not in globs:
            fail("shared-mime-info knows no *.tarnwick:\n" + globs)
        magic = open(os.path.join(mime, "magic"), "rb").read()
        if b'"format": "tarnwick-loan"' not in magic or mime_type.encode() not in magic:
            fail("shared-mime-info has no magic for %s" % mime_type)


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
            # --file loads the loan file reader from the installed modules' folder.
            loan = os.path.join(root, "house.tarnwick")
            with open(loan, "w", encoding="utf-8") as f:
                f.write('{"format": "tarnwick-loan", "version": 1, "term": 12}')
            csv = run([os.path.join(root, "usr/bin/tarnwick-spread"), "--schedule", "--file",
                       loan, "--format", "csv"], cwd=root)
            if "\n12," not in csv:
                fail("tarnwick-spread --schedule --file printed:\n" + csv)
            check_desktop_integration(root, app_id)
            check_modules_found(root, build_dir)
    print("installed files and desktop integration are as expected")


main()

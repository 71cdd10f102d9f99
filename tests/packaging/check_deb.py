"""Builds the Debian package from the build into a temporary folder and checks its control
fields, its dependencies and its contents, installing nothing.

usage: check_deb.py CPACK BUILD_DIR APP_ID GUI(ON|OFF) VERSION
"""

import glob
import os
import re
import subprocess
import sys
import tempfile

from release import check_elf, check_extras_found, compare_files, expected_files, fail, run

# Loaded by Qt at run time, so dpkg-shlibdeps cannot find them in the programs.
RUNTIME_ONLY = {"libqt6sql6-sqlite", "libqt6svg6", "fonts-liberation2"}
LINKED_GUI = {"libqt6core6", "libqt6gui6", "libqt6widgets6"}
LINKED = {"libc6", "libstdc++6"}


def control_fields(deb):
    fields = {}
    key = None
    for line in run(["dpkg-deb", "-f", deb]).splitlines():
        if line.startswith(" ") and key:
            fields[key] += "\n" + line
        else:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields


def parse_depends(text):
    """[(package, operator, version)], alternatives flattened: each must be satisfiable."""
    relations = []
    for item in text.split(","):
        for alternative in item.split("|"):
            m = re.fullmatch(r"\s*([a-z0-9][a-z0-9+.-]+)(?::\w+)?\s*(?:\(\s*([<>=]+)\s*([^)\s]+)\s*\))?\s*",
                             alternative)
            if not m:
                fail("cannot read the dependency '%s'" % alternative)
            relations.append(m.groups())
    return relations


def installed_version(package):
    done = subprocess.run(["dpkg-query", "-W", "-f=${Status}\t${Version}", package],
                          capture_output=True, text=True)
    status, _, version = done.stdout.partition("\t")
    return version if done.returncode == 0 and status.endswith(" installed") else None


def check_depends(fields, gui):
    relations = parse_depends(fields.get("Depends", ""))
    names = {name for name, _, _ in relations}
    wanted = LINKED | (LINKED_GUI | RUNTIME_ONLY if gui else set())
    if not wanted <= names:
        fail("Depends lacks %s: %s" % (sorted(wanted - names), fields.get("Depends")))
    for name, op, version in relations:
        if name.endswith("-dev"):
            fail("Depends names the development package " + name)
        # Every name is a real package, and this machine, where the programs were built and
        # run their tests, satisfies every relation.
        have = installed_version(name)
        if have is None:
            fail("Depends names %s, which is not installed on this build machine" % name)
        if op and subprocess.run(["dpkg", "--compare-versions", have, op, version]).returncode:
            fail("%s %s here does not satisfy (%s %s)" % (name, have, op, version))


def check_contents(deb, expected):
    files = set()
    for line in run(["dpkg-deb", "-c", deb]).splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        path = path.removeprefix("./")
        if owner != "root/root":
            fail("%s belongs to %s" % (path, owner))
        if mode.startswith("d"):
            if mode != "drwxr-xr-x":
                fail("folder %s has mode %s" % (path, mode))
            continue
        want = "-rwxr-xr-x" if path.startswith("usr/bin/") else "-rw-r--r--"
        if mode != want:
            fail("%s has mode %s, not %s" % (path, mode, want))
        files.add(path)
    compare_files(files, expected, "in the package")


def main():
    cpack, build_dir, app_id, gui, version = sys.argv[1:6]
    gui = gui == "ON"
    with tempfile.TemporaryDirectory(prefix="tarnwick-deb-") as out:
        run([cpack, "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-G", "DEB", "-B", out])
        arch = run(["dpkg", "--print-architecture"]).strip()
        debs = glob.glob(os.path.join(out, "*.deb"))
        name = "tarnwick_%s_%s.deb" % (version, arch)
        if [os.path.basename(d) for d in debs] != [name]:
            fail("cpack wrote %s, not %s" % (debs, name))
        deb = debs[0]

        fields = control_fields(deb)
        for key, want in (("Package", "tarnwick"), ("Version", version), ("Architecture", arch),
                          ("Section", "math"), ("Priority", "optional")):
            if fields.get(key) != want:
                fail("%s is '%s', not '%s'" % (key, fields.get(key), want))
        if not re.fullmatch(r"[^<>]+ <[^@\s]+@[^@\s>]+>", fields.get("Maintainer", "")):
            fail("Maintainer is not a name and an address: '%s'" % fields.get("Maintainer"))
        description = fields.get("Description", "").split("\n")
        if len(description) < 2 or not description[0] or any(len(l) > 80 for l in description):
            fail("Description needs a summary and a long text within 80 columns:\n"
                 + "\n".join(description))
        check_depends(fields, gui)
        check_contents(deb, expected_files(build_dir, app_id, gui))

        root = os.path.join(out, "root")
        run(["dpkg-deb", "-x", deb, root])
        for program in glob.glob(os.path.join(root, "usr/bin/*")):
            check_elf(program)
            if ".debug_info" in run(["readelf", "-S", "-W", program]):
                fail(program + " is not stripped")
        if gui:
            check_extras_found(root, build_dir)
    print("the package's fields, dependencies and files are as expected")


main()

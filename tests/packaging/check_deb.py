# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Debian package from the build into a temporary folder and checks its control
fields, its dependencies and its contents, installing nothing.

usage: check_deb.py CPACK BUILD_DIR APP_ID GUI(ON|OFF) VERSION
"""

import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

from release import (built_module, check_elf, check_hardening, check_modules_found,
                     compare_files, compiled_fortified, expected_files, fail, module_dir, modules,
                     run)

# Loaded by Qt at run time, so dpkg-shlibdeps cannot find them in the programs.
RUNTIME_ONLY = {"libqt6sql6-sqlite", "fonts-liberation2", "qt6-translations-l10n"}
LINKED_GUI = {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6"}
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
    for name in sorted(names):
        if sum(1 for n, _, _ in relations if n == name) > 1:
            fail("Depends names %s more than once: %s" % (name, fields.get("Depends")))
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


def check_maintainer_scripts(deb, out):
    """A module in a private folder needs no ldconfig; the package needs no scripts at all."""
    control = os.path.join(out, "control")
    run(["dpkg-deb", "-e", deb, control])
    for script in ("preinst", "postinst", "prerm", "postrm"):
        path = os.path.join(control, script)
        if os.path.exists(path):
            text = open(path, encoding="utf-8", errors="replace").read()
            fail("the package has a %s script%s:\n%s"
                 % (script, " calling ldconfig" if "ldconfig" in text else "", text))


def check_documents(root):
    """Every program has its manual page; the copyright names the licence in Debian's
    machine-readable form; the changelog has this release."""
    doc = os.path.join(root, "usr/share/doc/tarnwick")
    copyright_text = open(os.path.join(doc, "copyright"), encoding="utf-8").read()
    if not copyright_text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"):
        fail("usr/share/doc/tarnwick/copyright is not in the machine-readable format")
    for stanza in ("Files: *", "License: GPL-3.0-or-later"):
        if stanza not in copyright_text.splitlines():
            fail("usr/share/doc/tarnwick/copyright has no line '%s'" % stanza)
    with gzip.open(os.path.join(doc, "changelog.gz"), "rt", encoding="utf-8") as changelog:
        if "1.6.08" not in changelog.read():
            fail("usr/share/doc/tarnwick/changelog.gz has no entry for 1.6.08")
    for program in sorted(os.listdir(os.path.join(root, "usr/bin"))):
        if not os.path.isfile(os.path.join(root, "usr/share/man/man1", program + ".1.gz")):
            fail("usr/bin/%s has no manual page" % program)


# hardening-check's finding for a binary that calls fortifiable functions with none of their
# sizes known where it is compiled: the compiler then keeps the plain call, fortified or not.
UNFORTIFIED = " Fortify Source functions: no, only unprotected functions found!"


def unfortified_findings(report, libraries, build_dir):
    """hardening-check's findings, by binary, less the false alarm above for a module whose
    build shows that it was compiled fortified (release.compiled_fortified)."""
    findings, binary = [], None
    for line in report.splitlines():
        if not line.startswith(" "):
            binary = line.rstrip(":")
            continue
        if line.endswith("(ignored)"):
            continue  # what the options leave out, listed beside a real finding
        if line == UNFORTIFIED and binary in libraries:
            if compiled_fortified(built_module(build_dir, os.path.basename(binary))) is not False:
                continue
        findings.append("%s:%s" % (binary, line))
    return findings


def check_with_tools(deb, programs, libraries, build_dir):
    """Debian's own checkers, where they are installed: their findings fail the test."""
    if shutil.which("lintian"):
        done = subprocess.run(["lintian", "--pedantic", "--info", deb], capture_output=True,
                              text=True)
        findings = [line for line in done.stdout.splitlines() if re.match(r"[EW]: ", line)]
        if findings or done.returncode not in (0, 1):
            fail("lintian reports:\n" + done.stdout + done.stderr)
    else:
        print("lintian is not installed; its checks are skipped")
    if shutil.which("hardening-check"):
        # Control-flow protection is not among Debian 12's build flags.
        done = subprocess.run(["hardening-check", "--quiet", "--nocfprotection"]
                              + programs + libraries, capture_output=True, text=True)
        findings = unfortified_findings(done.stdout, libraries, build_dir)
        if done.returncode not in (0, 1) or findings or (done.returncode == 1 and not done.stdout):
            fail("hardening-check reports:\n" + "\n".join(findings or [done.stdout]) + done.stderr)
    else:
        print("hardening-check (devscripts) is not installed; its checks are skipped")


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
        if gui and "qt6-wayland" not in [n for n, _, _ in parse_depends(fields.get("Recommends", ""))]:
            fail("the package does not recommend qt6-wayland: '%s'" % fields.get("Recommends", ""))
        check_maintainer_scripts(deb, out)
        check_contents(deb, expected_files(build_dir, app_id, gui))

        root = os.path.join(out, "root")
        run(["dpkg-deb", "-x", deb, root])
        programs = sorted(glob.glob(os.path.join(root, "usr/bin/*")))
        for program in programs:
            check_elf(program)
            if ".debug_info" in run(["readelf", "-S", "-W", program]):
                fail(program + " is not stripped")
            check_hardening(program, executable=True)
        libraries = []
        if gui:
            check_modules_found(root, build_dir)
            libraries = [os.path.join(root, module) for module in modules(build_dir)]
            # tarnwick-spread's loan file reader, which binds to nothing of the program.
            libraries.append(os.path.join(root, "usr/%s/libtarnwick-loanfile.so"
                                          % module_dir(build_dir)))
            for module in libraries:
                check_hardening(module, executable=False)
        check_documents(root)
        check_with_tools(deb, programs, libraries, build_dir)
    print("the package's fields, dependencies and files are as expected")


main()

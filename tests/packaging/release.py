# SPDX-License-Identifier: GPL-3.0-or-later
"""What an installed Tarnwick consists of: shared by the install and package checks."""

import os
import re
import subprocess
import sys


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def run(args, **kwargs):
    """Runs a tool and returns its standard output; fails the test with its messages if it fails."""
    done = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        fail("%s exited with %d\n%s%s" % (" ".join(args), done.returncode, done.stdout, done.stderr))
    return done.stdout


def help_collection_built(build_dir):
    """The help collection is installed when the build generates it."""
    for folder, dirs, files in os.walk(build_dir):
        dirs[:] = [d for d in dirs if d not in ("_CPack_Packages", "Testing", "CMakeFiles")]
        if "tarnwk.qhc" in files:
            return True
    return False


def module_dir(build_dir):
    """The modules' folder below the prefix that the build was configured with."""
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("TARNWICK_MODULE_DIR:"):
                return line.split("=", 1)[1].strip()
    fail("CMakeCache.txt names no TARNWICK_MODULE_DIR")


def modules(build_dir):
    """The module of help, printing and update center and that of the schedules, relative to
    the root."""
    return ["usr/%s/libtarnwick-%s.so" % (module_dir(build_dir), name)
            for name in ("extras", "schedule")]


def loan_file_module(build_dir):
    """The module with which tarnwick-spread reads loan files, relative to the root."""
    return "usr/%s/libtarnwick-loanfile.so" % module_dir(build_dir)


def expected_files(build_dir, app_id, gui):
    """Every file below the prefix, relative to the root of the file system."""
    files = {
        "usr/bin/tarnwick-spread",
        "usr/share/man/man1/tarnwick-spread.1.gz",
        "usr/share/doc/tarnwick/copyright",
        "usr/share/doc/tarnwick/changelog.gz",
    }
    if gui:
        files |= {
            "usr/bin/tarnwick",
            "usr/share/man/man1/tarnwick.1.gz",
            *modules(build_dir),
            loan_file_module(build_dir),
            "usr/share/applications/%s.desktop" % app_id,
            "usr/share/icons/hicolor/scalable/apps/%s.svg" % app_id,
            "usr/share/metainfo/%s.metainfo.xml" % app_id,
            "usr/share/mime/packages/%s.xml" % app_id,
            "usr/share/icons/hicolor/scalable/mimetypes/application-x-tarnwick-loan.svg",
        }
        if help_collection_built(build_dir):
            files |= {"usr/share/tarnwick/tarnwk.qch", "usr/share/tarnwick/tarnwk.qhc"}
            for language in HELP_LANGUAGES:
                files |= {"usr/share/tarnwick/tarnwk_%s.%s" % (language, kind)
                          for kind in ("qch", "qhc")}
        files |= {"usr/share/tarnwick/translations/tarnwick_%s.qm" % language
                  for language in translated_languages()}
    return files


# The languages the help is written in besides English: one folder of help/ each.
HELP_LANGUAGES = ("de",)


def translated_languages():
    """The languages of the program's translations: one translations/tarnwick_<lang>.ts each."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
    return sorted(name[len("tarnwick_"):-len(".ts")] for name in os.listdir(folder)
                  if name.startswith("tarnwick_") and name.endswith(".ts"))


def compare_files(found, expected, where):
    missing = sorted(expected - found)
    extra = sorted(found - expected)
    if missing or extra:
        fail("%s: missing %s; not expected %s" % (where, missing or "nothing", extra or "nothing"))


def check_elf(path):
    """An installed program finds its libraries in the system folders only."""
    dynamic = run(["readelf", "-d", "-W", path])
    if "RPATH" in dynamic or "RUNPATH" in dynamic:
        fail("%s has a run-time search path:\n%s" % (path, dynamic))


def check_module_binds_to_program(module, program):
    """The module carries no copy of the code it shares with the program: every symbol of
    Tarnwick's own that it needs, the program exports."""
    def symbols(path, which):
        listed = run(["nm", "-D", which, "--format=posix", path]).splitlines()
        return {line.split()[0] for line in listed if "8tarnwick" in line.split()[0]}

    needed = symbols(module, "--undefined-only")
    if not needed:
        fail("%s needs nothing of the program: it carries its own copy of the shared code" % module)
    missing = sorted(needed - symbols(program, "--defined-only"))
    if missing:
        fail("%s needs symbols that %s does not export:\n%s" % (module, program, "\n".join(missing)))


def check_hardening(path, executable):
    """The binary is built as Debian builds its packages: position-independent, relocations
    read-only and bound at start, no compiler version string, the stack protector, and in a
    program the fortified libc calls (the module makes none whose size is known when it is
    compiled)."""
    header = run(["readelf", "-h", "-W", path])
    if not re.search(r"^\s*Type:\s+DYN", header, re.M):
        fail(path + " is not position-independent")
    if executable and not re.search(r"\(FLAGS_1\).*\bPIE\b", run(["readelf", "-d", "-W", path])):
        fail(path + " is not a position-independent executable")
    segments = run(["readelf", "-l", "-W", path])
    if "GNU_RELRO" not in segments:
        fail(path + " has no read-only relocations (relro)")
    dynamic = run(["readelf", "-d", "-W", path])
    if not re.search(r"\(FLAGS(_1)?\).*\b(BIND_)?NOW\b", dynamic):
        fail(path + " binds its symbols lazily (no BIND_NOW)")
    if ".comment" in run(["readelf", "-S", "-W", path]):
        fail(path + " has a .comment section")
    imported = run(["readelf", "--dyn-syms", "-W", path])
    if "__stack_chk_fail" not in imported:
        fail(path + " is built without the stack protector")
    if executable and not re.search(r"\b__\w+_chk\b", imported.replace("__stack_chk_fail", "")):
        fail(path + " calls no fortified libc function (_FORTIFY_SOURCE)")


def built_module(build_dir, name):
    """The module of that file name as the build made it, before the package stripped it."""
    for folder, dirs, files in os.walk(build_dir):
        dirs[:] = [d for d in dirs if d not in ("_CPack_Packages", "Testing", "CMakeFiles")]
        if name in files:
            return os.path.join(folder, name)
    fail("the build has no %s" % name)


def compiled_fortified(path):
    """Whether the unstripped binary shows that its code was compiled with the hardening flags:
    every compilation unit optimised and with the strong stack protector, which come with
    _FORTIFY_SOURCE, and glibc's fortified string functions (bits/string_fortified.h, which
    string.h includes only under _FORTIFY_SOURCE) among the sources of its lines. True or False;
    None when the build has no debug information to tell (a Release build)."""
    units = run(["readelf", "--debug-dump=info", "--dwarf-depth=1", path])
    producers = re.findall(r"DW_AT_producer\s*:\s*(?:\([^)]*\):\s*)?(.*)", units)
    if not producers:
        print("%s has no debug information: its fortified calls are not shown" % path)
        return None
    for producer in producers:
        if "-fstack-protector-strong" not in producer.split() or not re.search(
                r"(^| )-O[1-3s]?( |$)", producer):
            print("%s has code compiled without the hardening flags: %s" % (path, producer))
            return False
    lines = run(["readelf", "--debug-dump=rawline", path])
    if not re.search(r"\bstring_fortified\.h$", lines, re.M):
        print("%s has no line of glibc's fortified string functions" % path)
        return False
    return True


def check_modules_found(root, build_dir):
    """The installed program looks for its modules where they are installed: the folder
    relative to its bin folder that it carries is the modules'."""
    for module in modules(build_dir):
        check_elf(os.path.join(root, module))
        check_module_binds_to_program(os.path.join(root, module),
                                      os.path.join(root, "usr/bin/tarnwick"))
    relative = os.path.relpath(os.path.dirname("/" + modules(build_dir)[0]), "/usr/bin")
    with open(os.path.join(root, "usr/bin/tarnwick"), "rb") as program:
        if (relative.encode() + b"\0") not in program.read():
            fail("usr/bin/tarnwick does not look for its module in %s" % relative)

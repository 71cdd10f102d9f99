"""What an installed Tarnwick consists of: shared by the install and package checks."""

import os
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


def expected_files(build_dir, app_id, gui):
    """Every file below the prefix, relative to the root of the file system."""
    files = {
        "usr/bin/tarnwick-spread",
        "usr/share/man/man1/tarnwick-spread.1.gz",
    }
    if gui:
        files |= {
            "usr/bin/tarnwick",
            "usr/share/applications/%s.desktop" % app_id,
            "usr/share/icons/hicolor/scalable/apps/%s.svg" % app_id,
            "usr/share/metainfo/%s.metainfo.xml" % app_id,
        }
        if help_collection_built(build_dir):
            files |= {"usr/share/tarnwick/tarnwk.qch", "usr/share/tarnwick/tarnwk.qhc"}
    return files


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

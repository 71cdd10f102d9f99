#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the tests that write loan files, each with TARNWICK_WRITTEN_LOAN_FILES naming a fresh
folder, and validates every file they wrote there against docs/loan.schema.json. Fails when a
test fails, when the tests wrote no file, or when a file is not valid by the schema.

usage: check_schema.py SCHEMA TEST [TEST ...]"""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema


def main():
    schema_path, tests = sys.argv[1], sys.argv[2:]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, TARNWICK_WRITTEN_LOAN_FILES=folder)
        for test in tests:
            run = subprocess.run([test], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True)
            if run.returncode != 0:
                print(f"{test} failed ({run.returncode}):\n{run.stderr}")
                failures += 1
        names = sorted(os.listdir(folder))
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                raw = f.read()
            try:
                document = json.loads(raw.decode("utf-8"))
            except (UnicodeDecodeError, ValueError) as e:
                print(f"{name}: no JSON: {e}\n{raw[:400]!r}")
                failures += 1
                continue
            errors = sorted(validator.iter_errors(document), key=lambda e: list(e.path))
            for error in errors:
                print(f"{name}: {list(error.path)}: {error.message}")
            failures += bool(errors)
    if not names:
        print("the tests wrote no loan file")
        failures += 1
    print(f"{len(names)} loan files checked against the schema, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

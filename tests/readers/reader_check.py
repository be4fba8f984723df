"""The frame of the reader checks: their command line, the modules they need,
the comparison of what a reader reads with what the text says, and the
report, one line a check.

Usage of every check: check_*.py --bin DIR --work DIR [--readers DIR]
(the programs' folder, a folder for the runs, the folder of the readers
written by others). Exits 1 when any check fails.
"""
import argparse
import decimal
import importlib
import os
import sys


def need(module, package):
    """The module, or the end of the check with what to install."""
    try:
        return importlib.import_module(module)
    except ImportError as error:
        print(f"{sys.executable} cannot import {module} ({error}): install Debian's {package} "
              "(scripts/install-missing.sh --tests) and run the tests with Debian's python3")
        sys.exit(1)


np = need("numpy", "python3-numpy")

# The text readers need numpy too.
import runs  # noqa: E402
import suite_runs  # noqa: E402
from our_text import WrongLayout  # noqa: E402


class Disagreement(Exception):
    pass


def options():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--readers", default="")
    settings = parser.parse_args()
    settings.bin = os.path.abspath(settings.bin)
    return settings


def float32_of(text):
    """The single-precision value nearest to a decimal text, as a reader that
    scans it straight into a float stores it (ties to even; beyond the largest
    float, infinity stands where 2^128 would)."""
    exact = decimal.Decimal(text)
    with np.errstate(over="ignore"):
        guess = np.float32(float(text))
        candidates = [np.nextafter(guess, -np.inf, dtype=np.float32), guess,
                      np.nextafter(guess, np.inf, dtype=np.float32)]

    def position(value):
        return decimal.Decimal(float(value)) if np.isfinite(value) else \
            decimal.Decimal(2) ** 128 * (1 if value > 0 else -1)

    return min(candidates, key=lambda value: (abs(position(value) - exact),
                                              int(value.view(np.uint32)) & 1))


def same(what, theirs, ours, reader):
    """Raises a Disagreement naming the first record of `what` that the reader
    reads other than the text says (each array holds one record a row)."""
    theirs, ours = np.asarray(theirs), np.asarray(ours)
    if len(theirs) != len(ours):
        raise Disagreement(f"{reader} reads {len(theirs)} {what}, the text holds {len(ours)}")
    rows = len(ours)
    if rows == 0:
        return
    if theirs.reshape(rows, -1).shape != ours.reshape(rows, -1).shape:
        raise Disagreement(f"{reader} reads {what} of shape {theirs.shape}, "
                           f"the text holds {ours.shape}")
    differ = (theirs.reshape(rows, -1) != ours.reshape(rows, -1)).any(axis=1).nonzero()[0]
    if differ.size:
        row = differ[0]
        raise Disagreement(f"{what} {row + 1} of {rows}: {reader} reads {theirs[row].tolist()}, "
                           f"the text says {ours[row].tolist()}")


def check_all(checks):
    """Runs each (name, check) pair and prints its outcome; exits 1 when any
    fails, or when there was nothing to check."""
    failed = checked = 0
    for name, check in checks:
        checked += 1
        try:
            check()
            print(f"ok: {name}")
        except (Disagreement, WrongLayout, suite_runs.RunFailed) as problem:
            failed += 1
            print(f"FAILED: {name}: {problem}")
        except Exception as problem:  # a reader that gives up on the file
            failed += 1
            print(f"FAILED: {name}: {type(problem).__name__}: {problem}")
    print(f"{checked - failed} of {checked} passed")
    sys.exit(1 if failed or not checked else 0)


def check_outputs(extension, check, settings):
    """Makes every run of the table whose output has the extension and hands
    the output's path to `check`."""
    def checker(run):
        return lambda: check(suite_runs.output_of(run, settings.bin, settings.work))

    check_all((run.name, checker(run)) for run in runs.RUNS if run.output.endswith(extension))

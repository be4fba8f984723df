"""Runs a program of the suite in a fresh folder and hands back its output.

A run is either a command line over files of the project (examples/ and
tests/) or a command-line case, whose input files and arguments are taken from
its sections (tests/README.md describes the format).
"""
import os
import re
import shlex
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TESTS = os.path.join(ROOT, "tests")


class Run:
    """A command line ("program arguments") over files given relative to the
    project's root, each copied into the run's folder under its own name;
    `output` names the file the run must write."""

    def __init__(self, command, inputs, output):
        self.program, *self.args = split_args(command)
        self.output = output
        self.name = command
        self.files = {}
        for path in inputs:
            with open(os.path.join(ROOT, path), "rb") as source:
                self.files[os.path.basename(path)] = source.read()


class Case(Run):
    """The arguments and input files of a case in tests/cases/ (named as
    "program/name"), which must end with status 0; `output` is one of its
    output files."""

    def __init__(self, case, output):
        self.program = case.split("/")[0]
        self.output = output
        self.name = "case " + case
        self.args, self.files = read_case(os.path.join(TESTS, "cases", case + ".case"))


SECTION = re.compile(r"^-- (\S+)(.*) --$")


def read_case(path):
    """The arguments and the input files (name to bytes) of a case file. The
    sections that hold on Windows alone are left out."""
    with open(path, "rb") as case:
        lines = case.read().split(b"\n")
    headers = [(number, SECTION.match(line.decode("latin-1")))
               for number, line in enumerate(lines)]
    headers = [(number, header) for number, header in headers if header]
    args, files = [], {}
    for line in lines[:headers[0][0] if headers else len(lines)]:
        if line.startswith(b"args:"):
            args = split_args(line[5:].decode("utf-8"))
    for number, header in headers:
        name, *flags = header.group(2).split() or [""]
        if header.group(1) == "in" and "windows" not in flags:
            files[name] = files.get(name, b"") + section_bytes(lines, number + 1, flags)
    return args, files


def split_args(text):
    """Splits an args: line at blanks; single quotes group an argument."""
    lexer = shlex.shlex(text, posix=True)
    lexer.whitespace_split, lexer.escape, lexer.quotes = True, "", "'"
    return list(lexer)


def section_bytes(lines, first, flags):
    """The bytes of the section whose text starts at lines[first], after its
    flags (crlf, noeol, escaped, repeat=N, file=PATH)."""
    options = dict(flag.split("=", 1) for flag in flags if "=" in flag)
    if "file" in options:
        with open(os.path.join(TESTS, options["file"]), "rb") as source:
            return source.read()
    end = first
    while end < len(lines) and not SECTION.match(lines[end].decode("latin-1")):
        end += 1
    text = b"\n".join(lines[first:end]) + (b"\n" if end < len(lines) else b"")
    if "escaped" in flags:
        text = unescape(text)
    if "noeol" in flags and text.endswith(b"\n"):
        text = text[:-1]
    if "crlf" in flags:
        text = text.replace(b"\n", b"\r\n")
    return text * int(options.get("repeat", "1"))


def unescape(text):
    """Turns \\r, \\t, \\0, \\\\ and \\xHH into the bytes they stand for."""
    codes = {b"r": b"\r", b"t": b"\t", b"0": b"\0"}

    def byte(match):
        code = match.group(1)
        if code.startswith(b"x"):
            return bytes([int(code[1:], 16)])
        return codes.get(code, code)

    return re.sub(rb"\\(x[0-9A-Fa-f]{2}|.)", byte, text, flags=re.DOTALL)


def run_program(bin_dir, program, args, folder, files=None):
    """Runs the program with the arguments in a freshly emptied folder that
    holds the given files. Returns the exit status and standard output."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in (files or {}).items():
        with open(os.path.join(folder, name), "wb") as target:
            target.write(data)
    done = subprocess.run([os.path.join(bin_dir, program)] + args, cwd=folder,
                          stdin=subprocess.DEVNULL, capture_output=True)
    return done.returncode, done.stdout.decode("utf-8", "replace")


class RunFailed(Exception):
    pass


def output_of(run, bin_dir, work):
    """Makes the run in a folder of its own under `work` and returns the path
    of its output; raises RunFailed when the run does not end with status 0
    or writes no such file."""
    folder = os.path.join(work, re.sub(r"[^A-Za-z0-9.-]+", "_", run.name))
    status, stdout = run_program(bin_dir, run.program, run.args, folder, run.files)
    if status != 0:
        last = (stdout.strip().splitlines() or [""])[-1]
        raise RunFailed(f"ended with status {status}: {last}")
    path = os.path.join(folder, run.output)
    if not os.path.isfile(path):
        raise RunFailed(f"wrote no {run.output}")
    return path

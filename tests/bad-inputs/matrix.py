#!/usr/bin/env python3
"""Runs every program on a matrix of bad inputs and checks how each run ends.

Each input file of each program in turn is replaced by: an empty file; a
folder; binary garbage; the valid file with NUL bytes inside its lines, with
CR-only line ends, without its final line end, with numbers beyond 32 bits,
and cut at every byte; a file of one 100 MB line. Each program also runs with
a folder as its output, and, where it reads counts, with counts that promise
more records than the file holds.

A run passes when it ends by itself (no signal, within the hang timeout),
prints nothing on standard error, and ends with the program's own message:
with status 0 its success line, otherwise a message that its source holds,
-13, -14 and -15 with the shared opening, writing and reading failures.

Usage: matrix.py --bin DIR --work DIR [--table FILE]
Prints the table (program and input x kind of bad input: status and the
last line printed) and exits 1 when any run fails the checks.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))

MODEL_K = """*NODE
1,0.0,0.0,0.0
2,2.0,0.0,0.0
3,2.0,2.0,0.0
*ELEMENT_SHELL_THICKNESS
$ ELEMENT CARDS FOR SHELL ELEMENTS
$
      11       1       1       2       3       3
      0.10000000      0.10000000      0.10000000      0.10000000
*END
"""
NORMALS_VTK = """POINT_DATA 3
NORMALS Normals float
0 0 1 0 0 1
0 0 1
"""
SHELL_LIST = "11\n"
NODES_K = """*KEYWORD
*NODE
1,0.0,0.0,0.0,0,0
2,1.0,0.0,0.0,0,0
*END
"""
TRIANGLES_OFF = """OFF
3 1 3
0 0 0
1 0 0
0 1 0
3 0 1 2
"""
TRIANGLES_HM = """BEGIN NODES
*node(1,0.5,-2.25,0)
*node(2,1.0,0.0,0.0)
*node(3,0.0,1.0,0.0)
END NODES
*tria3(1,1,1,2,3)
END COMPONENTS
"""
TETRA_HM = """BEGIN NODES
*node(1,0.0,0.0,0.0)
*node(2,1.0,0.0,0.0)
*node(3,0.0,1.0,0.0)
*node(4,0.0,0.0,1.0)
END NODES
*tetra4(1,1,1,2,3,4)
END COMPONENTS
"""
PART_SURF = """Vertices 3
\t0.0 0.0 0.0
\t1.5 0.0 0.0
\t0.0 2.5 0.0
Triangles 1
\t1 2 3
"""

# Each program: its input files with valid contents (in argument order), the
# arguments after them, its success line, its output option, and the change
# that makes its counts promise more records than the file holds (file,
# old text, new text; or extra arguments), None when it reads no count.
PROGRAMS = {
    "varnoth": dict(inputs=[("model.k", MODEL_K), ("normals.vtk", NORMALS_VTK),
                            ("shells.nodes", SHELL_LIST)],
                    args=["-node", "3"], success="Done ...", output="-o",
                    counts=dict(args=["-node", "40"])),
    "pelmora": dict(inputs=[("model.k", MODEL_K), ("list.nodes", SHELL_LIST)], args=[],
                    success="Finished printing new shells.", output="-o",
                    counts=dict(file="list.nodes", old="11", new="11 99")),
    "quendle": dict(inputs=[("model.k", MODEL_K), ("list.nodes", SHELL_LIST)],
                    args=["-v", "7", "-t", "2.5"], success="Reached end of nodes file.",
                    output="-o", counts=dict(file="list.nodes", old="11", new="11 99")),
    "wendimar": dict(inputs=[("model.k", MODEL_K)], args=["-nnum", "10"],
                     success="Finished writing to file.", output="-o", counts=None),
    "fennarik": dict(inputs=[("mesh.hmascii", TETRA_HM)], args=[],
                     success="Finished printing to k file.", output="-o", counts=None),
    "bevalin": dict(inputs=[("mesh.hmascii", TRIANGLES_HM)], args=[],
                    success="Finished printing to off file.", output="-o",
                    counts=dict(args=["-v", "30", "-t", "10"])),
    "lumbrax": dict(inputs=[("part.surf", PART_SURF)], args=[],
                    success="Finished printing to file.", output="-o",
                    counts=dict(file="part.surf", old="Triangles 1", new="Triangles 10")),
    "droskel": dict(inputs=[("part.surf", PART_SURF)], args=[],
                    success="Finished printing to file.", output="-o",
                    counts=dict(file="part.surf", old="Triangles 1", new="Triangles 10")),
    "halvesk": dict(inputs=[("mesh.off", TRIANGLES_OFF)], args=[], success="Done ... ",
                    output="-o", counts=dict(file="mesh.off", old="3 1 3", new="30 10 30")),
    "jorvatin": dict(inputs=[("model.k", NODES_K)], args=[], success="Finished printing.",
                     output="-o", counts=None),
    "skellion": dict(inputs=[("normals.vtk", NORMALS_VTK)], args=["list.txt"],
                     success="finished printing to file: list.txt", output="positional",
                     counts=None),
}

HUGE_LINE_BYTES = 100 * 1000 * 1000
SMALL_TIMEOUT = 30   # seconds: a hang detector, far above any run on a small file
HUGE_TIMEOUT = 60


def with_nul_in_lines(text):
    return text.replace("\n", "\0\n")


def beyond_32_bits(text):
    return re.sub(r"\d+", lambda m: "4294967296" + m.group(0), text)


GARBAGE = random.Random(9).randbytes(65536)


VARIANTS = [
    ("empty", lambda text: b""),
    ("folder", None),
    ("garbage", lambda text: GARBAGE),
    ("NUL in lines", lambda text: with_nul_in_lines(text).encode()),
    ("CR line ends", lambda text: text.replace("\n", "\r").encode()),
    ("no final EOL", lambda text: text.rstrip("\n").encode()),
    ("100 MB line", "huge"),
    ("beyond 32 bits", lambda text: beyond_32_bits(text).encode()),
]


def program_messages(program):
    """The texts the program can print, from its source and the shared code."""
    files = []
    for folder in (program, "shared", "amira"):
        for name in sorted(os.listdir(os.path.join(SOURCE, folder))):
            if name.endswith(".cpp") or name.endswith(".h"):
                files.append(os.path.join(SOURCE, folder, name))
    messages = set()
    for path in files:
        with open(path, encoding="utf-8") as source:
            for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', source.read()):
                text = literal.replace("\\n", "\n").split("%")[0].strip("\n")
                if len(text) >= 8:
                    messages.add(text)
    return messages


class Run:
    def __init__(self, program, row, kind, files, args, huge=False):
        self.program, self.row, self.kind = program, row, kind
        self.files, self.args, self.huge = files, args, huge
        self.status = None
        self.last = ""
        self.problem = None


def build_runs(work):
    runs = []
    for program, setup in PROGRAMS.items():
        valid = dict(setup["inputs"])
        names = [name for name, _ in setup["inputs"]]
        base_args = names + setup["args"]

        def files_with(name, content):
            files = dict((n, t.encode()) for n, t in valid.items())
            files[name] = content
            return files

        for name, text in setup["inputs"]:
            row = "%s %s" % (program, name)
            for kind, make in VARIANTS:
                if make is None:
                    runs.append(Run(program, row, kind, files_with(name, "folder"), base_args))
                elif make == "huge":
                    runs.append(Run(program, row, kind, files_with(name, "huge"), base_args,
                                    huge=True))
                else:
                    runs.append(Run(program, row, kind, files_with(name, make(text)),
                                    base_args))
            data = text.encode()
            for cut in range(len(data)):
                runs.append(Run(program, row, "cut at every byte", files_with(name, data[:cut]),
                                base_args))
        first_row = "%s %s" % (program, names[0])
        all_valid = files_with(names[0], valid[names[0]].encode())
        runs.append(Run(program, first_row, "valid", all_valid, base_args))
        if setup["output"] == "positional":
            output_args = names + ["out.dir"] + setup["args"][1:]
        else:
            output_args = base_args + [setup["output"], "out.dir"]
        output_files = dict(all_valid)
        output_files["out.dir"] = "folder"
        runs.append(Run(program, first_row, "folder as output", output_files, output_args))
        counts = setup["counts"]
        if counts is None:
            runs.append(Run(program, first_row, "counts too large", None, None))
        elif "args" in counts:
            args = names + [a for a in setup["args"] if a not in ("-node", "3")] + counts["args"]
            runs.append(Run(program, first_row, "counts too large", all_valid, args))
        else:
            files = dict(all_valid)
            files[counts["file"]] = valid[counts["file"]].replace(counts["old"],
                                                                  counts["new"]).encode()
            runs.append(Run(program, first_row, "counts too large", files, base_args))
    return runs


def execute(run, index, bindir, work, huge_path, messages):
    if run.files is None:
        run.status, run.last = None, "reads no count"
        return run
    folder = os.path.join(work, "run%05d" % index)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, content in run.files.items():
        path = os.path.join(folder, name)
        if content == "folder":
            os.mkdir(path)
        elif content == "huge":
            os.link(huge_path, path)
        else:
            with open(path, "wb") as out:
                out.write(content)
    try:
        done = subprocess.run([os.path.join(bindir, run.program)] + run.args, cwd=folder,
                              stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=HUGE_TIMEOUT if run.huge else SMALL_TIMEOUT)
    except subprocess.TimeoutExpired:
        run.problem = "no end within the timeout (a hang)"
        return run
    shutil.rmtree(folder, ignore_errors=True)
    stdout = done.stdout.decode("utf-8", "replace")
    lines = [line for line in stdout.split("\n") if line != ""]
    run.last = lines[-1] if lines else ""
    code = done.returncode
    if code < 0:
        run.problem = "ended by signal %d" % -code
        return run
    run.status = code - 256 if code > 127 else code
    if done.stderr:
        run.problem = "standard error: " + done.stderr.decode("utf-8", "replace")[:200]
    elif run.status == 0:
        if run.last != PROGRAMS[run.program]["success"]:
            run.problem = "status 0 without the success line"
    else:
        shared = {-13: "Failure opening file", -14: "Failure writing file",
                  -15: "Failure reading file"}
        if run.status in shared:
            if not run.last.startswith(shared[run.status]):
                run.problem = "status %d without its message" % run.status
        elif not any(run.last.startswith(message) for message in messages[run.program]):
            run.problem = "status %d ends with a line that is none of its messages" % run.status
    return run


def cell(runs):
    if len(runs) == 1:
        run = runs[0]
        if run.files is None:
            return "n/a: reads no count"
        if run.problem:
            return "FAIL: " + run.problem
        return "%d %s" % (run.status, run.last[:60])
    failed = [run for run in runs if run.problem]
    if failed:
        return "FAIL at %d of %d cuts: %s" % (len(failed), len(runs), failed[0].problem)
    statuses = sorted(set(run.status for run in runs), reverse=True)
    return "%d cuts: status %s" % (len(runs), ", ".join(str(s) for s in statuses))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--table")
    options = parser.parse_args()
    work = os.path.abspath(options.work)
    options.bin = os.path.abspath(options.bin)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    huge_path = os.path.join(work, "huge-line")
    with open(huge_path, "wb") as huge:
        huge.write(b"1234567890" * (HUGE_LINE_BYTES // 10) + b"\n")
    messages = {program: program_messages(program) for program in PROGRAMS}

    runs = build_runs(work)
    workers = max(2, os.cpu_count() or 2)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        list(pool.map(lambda item: execute(item[1], item[0], options.bin, work, huge_path,
                                           messages), enumerate(runs)))
    os.remove(huge_path)

    kinds = ["valid"] + [kind for kind, _ in VARIANTS] + ["cut at every byte", "folder as output",
                                              "counts too large"]
    rows = []
    for run in runs:
        if run.row not in rows:
            rows.append(run.row)
    table = ["| input | " + " | ".join(kinds) + " |", "|---" * (len(kinds) + 1) + "|"]
    for row in rows:
        cells = []
        for kind in kinds:
            chosen = [run for run in runs if run.row == row and run.kind == kind]
            cells.append(cell(chosen) if chosen else "")
        table.append("| " + row + " | " + " | ".join(cells) + " |")
    text = "\n".join(table) + "\n"
    if options.table:
        with open(options.table, "w", encoding="utf-8") as out:
            out.write(text)
    print(text)
    failed = [run for run in runs if run.problem]
    for run in failed:
        print("FAILED: %s, %s: %s" % (run.row, run.kind, run.problem))
    print("%d passed, %d failed" % (len(runs) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

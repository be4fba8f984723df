"""Checks tools/shell_normals.py against VTK's reader and the suite's programs.

- The demo plate's committed normals file is what the tool makes from it.
- The tool reads the card forms keyword files use (fixed columns with
  touching values, blank-separated, comma form, shells with and without
  thickness lines) and makes the orientation consistent: every variant of
  the plate gives the plate's normals, --flip gives them turned round.
- VTK reads the file back: the points are the node cards in section order,
  and each node's normal is the mean direction of its shells' normals.
- skellion lists one normal per node, and varnoth grows its layers where its
  direction rule puts them: the copy of node m on layer k lies at
  p_m + k * (-n*|n|) * thick / num (n the normal of node m, taken by
  component), against the normal, and on the other side with --flip.
"""
import argparse
import math
import subprocess
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
EXAMPLES = TOOLS.parent / "examples"
sys.path.insert(0, str(TOOLS))
from keyword_cards import read_keyword_file  # noqa: E402

try:
    from vtkmodules.vtkIOLegacy import vtkPolyDataReader
except ImportError:
    sys.exit("This test needs VTK for Python: install Debian's python3-vtk9 (apt-get install python3-vtk9)")

LAYERS, THICKNESS = 3, 0.3
TOLERANCE = 1e-5


def node_lines(model, form, shift):
    for number, (x, y, z) in model.nodes:
        x += shift
        if form == "fixed":
            yield "%8d%16.9E%16.9E%16.9E%8d%8d" % (number, x, y, z, 0, 0)
        elif form == "blanks":
            yield f"{number} {x!r} {y!r} {z!r}"
        else:
            yield f"{number},{x!r},{y!r},{z!r}"


def shell_lines(model, thickness, comma, mixed_winding):
    for index, (number, part, (n1, n2, n3, n4)) in enumerate(model.shells):
        if mixed_winding and index % 2:
            n1, n2, n3, n4 = n1, n3, n2, n2
        fields = (number, part, n1, n2, n3, n4)
        yield ",".join(map(str, fields)) if comma else "%8d%8d%8d%8d%8d%8d" % fields
        if thickness:
            yield "%16.8f%16.8f%16.8f%16.8f" % (0.1, 0.1, 0.1, 0.1)


# name, node form, x shift, *ELEMENT_SHELL_THICKNESS, comma shells, mixed winding
VARIANTS = [
    ("fixed-columns-touching", "fixed", -10.0, True, False, False),
    ("blank-separated-plain-shells", "blanks", 0.0, False, False, False),
    ("comma-form", "comma", 0.0, True, True, False),
    ("mixed-winding", "comma", 0.0, True, False, True),
]


def write_variant(path, model, form, shift, thickness, comma, mixed):
    lines = ["*KEYWORD", "*NODE", "$#   nid               x               y               z"]
    lines += node_lines(model, form, shift)
    lines.append("*ELEMENT_SHELL_THICKNESS" if thickness else "*ELEMENT_SHELL")
    lines += shell_lines(model, thickness, comma, mixed)
    lines.append("*END")
    path.write_text("\n".join(lines) + "\n")


def read_normals_file(path):
    reader = vtkPolyDataReader()
    reader.SetFileName(str(path))
    reader.Update()
    data = reader.GetOutput()
    normals = data.GetPointData().GetNormals()
    assert normals is not None, f"{path}: VTK finds no point normals"
    points = [data.GetPoint(i) for i in range(data.GetNumberOfPoints())]
    return points, [normals.GetTuple3(i) for i in range(normals.GetNumberOfTuples())]


def cross(u, v):
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


def close(a, b):
    return all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


class Checks:
    def __init__(self, args):
        self.args = args
        self.failures = 0

    def expect(self, condition, what):
        if not condition:
            print("FAILED:", what)
            self.failures += 1

    def run(self, command, where):
        done = subprocess.run(command, cwd=where, capture_output=True, text=True)
        self.expect(done.returncode == 0 and not done.stderr,
                    f"{' '.join(map(str, command))} ended with {done.returncode}: {done.stdout}{done.stderr}")
        return done.returncode == 0

    def make_normals(self, keyword_file, vtk_file, *options):
        return self.run([sys.executable, TOOLS / "shell_normals.py", keyword_file, vtk_file,
                         *options], keyword_file.parent)


def check_committed(checks, plate, committed, work):
    made = work / "plate-normals.vtk"
    if checks.make_normals(plate, made):
        checks.expect(made.read_bytes() == committed.read_bytes(),
                      f"{committed} is not what shell_normals.py makes from {plate}")
    return made


def check_points(checks, model, made):
    points, normals = read_normals_file(made)
    checks.expect(len(points) == len(model.nodes) == len(normals),
                  f"{len(points)} points, {len(normals)} normals for {len(model.nodes)} node cards")
    checks.expect(all(close(p, xyz) for p, (_, xyz) in zip(points, model.nodes)),
                  "the points are not the node cards in section order")
    checks.expect(all(abs(math.dist(n, (0, 0, 0)) - 1) <= TOLERANCE for n in normals),
                  "a normal is not of unit length")
    # The plate's shells all run counter-clockwise seen from their normals'
    # side: each node's normal is the mean direction of its shells' normals.
    position = {number: index for index, (number, _) in enumerate(model.nodes)}
    sums = [[0.0, 0.0, 0.0] for _ in model.nodes]
    for _, _, corners in model.shells:
        a, b, c = (model.nodes[position[n]][1] for n in corners[:3])
        face = cross([q - p for p, q in zip(a, b)], [q - p for p, q in zip(a, c)])
        length = math.dist(face, (0, 0, 0))
        for n in corners[:3]:
            sums[position[n]] = [s + f / length for s, f in zip(sums[position[n]], face)]
    for (number, _), total, normal in zip(model.nodes, sums, normals):
        length = math.dist(total, (0, 0, 0))
        expected = [t / length for t in total] if length else [0.0, 0.0, 0.0]
        checks.expect(close(normal, expected), f"node {number}: normal {normal}, not {expected}")
    return normals


def check_variants(checks, model, reference, work):
    for name, form, shift, thickness, comma, mixed in VARIANTS:
        keyword_file = work / f"{name}.k"
        write_variant(keyword_file, model, form, shift, thickness, comma, mixed)
        for flip in (False, True):
            made = work / f"{name}{'-flipped' if flip else ''}.vtk"
            if not checks.make_normals(keyword_file, made, *(["--flip"] if flip else [])):
                continue
            sign = -1 if flip else 1
            expected = [tuple(sign * c for c in n) for n in reference]
            _, normals = read_normals_file(made)
            checks.expect(len(normals) == len(expected) and all(map(close, normals, expected)),
                          f"{made.name}: not the plate's normals{' turned round' if flip else ''}")


def check_skellion(checks, normals, made, work):
    listed = work / "plate-normals.txt"
    if checks.run([checks.args.bin / "skellion", made, listed], work):
        rows = [tuple(map(float, line.split())) for line in listed.read_text().splitlines()]
        checks.expect(len(rows) == len(normals) and all(map(close, rows, normals)),
                      f"skellion lists {len(rows)} normals, not the {len(normals)} of the file")


def check_layers(checks, model, plate, index_list, reference, work, flip):
    normals_file = work / ("layers-flipped.vtk" if flip else "layers.vtk")
    if not checks.make_normals(plate, normals_file, *(["--flip"] if flip else [])):
        return
    _, normals = read_normals_file(normals_file)
    out = work / ("layers-flipped.k" if flip else "layers.k")
    count = len(model.nodes)
    if not checks.run([checks.args.bin / "varnoth", plate, normals_file, index_list,
                       "-num", str(LAYERS), "-node", str(count), "-thick", str(THICKNESS),
                       "-o", out, "-nodeFile", out.with_suffix(".nodes")], work):
        return
    new_nodes = dict(read_keyword_file(out).nodes)
    checks.expect(len(new_nodes) > 0 and len(new_nodes) % LAYERS == 0,
                  f"{out.name}: {len(new_nodes)} new nodes for {LAYERS} layers")
    step = THICKNESS / LAYERS
    for number, position in new_nodes.items():
        layer, m = (number - 1) // count, (number - 1) % count + 1
        base, normal, outward = model.nodes[m - 1][1], normals[m - 1], reference[m - 1]
        direction = [-c * abs(c) for c in normal]
        expected = [b + layer * d * step for b, d in zip(base, direction)]
        offset = [p - b for p, b in zip(position, base)]
        side = sum(o * n for o, n in zip(offset, outward))
        checks.expect(1 <= layer <= LAYERS and close(position, expected),
                      f"{out.name}: node {number} at {position}, not at {expected}")
        checks.expect(side > 0 if flip else side < 0,
                      f"{out.name}: node {number} lies on the {'normals' if side > 0 else 'other'} side")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", type=Path, required=True, help="folder of the built programs")
    parser.add_argument("--work", type=Path, required=True, help="folder for the runs' files")
    args = parser.parse_args()
    args.bin, args.work = args.bin.resolve(), args.work.resolve()
    args.work.mkdir(parents=True, exist_ok=True)
    checks = Checks(args)
    plate, index_list = EXAMPLES / "plate.k", EXAMPLES / "plate.nodes"
    model = read_keyword_file(plate)
    made = check_committed(checks, plate, EXAMPLES / "plate-normals.vtk", args.work)
    if made.exists():
        reference = check_points(checks, model, made)
        check_variants(checks, model, reference, args.work)
        check_skellion(checks, reference, made, args.work)
        for flip in (False, True):
            check_layers(checks, model, plate, index_list, reference, args.work, flip)
    print(f"{checks.failures} failed checks")
    sys.exit(1 if checks.failures else 0)


if __name__ == "__main__":
    main()

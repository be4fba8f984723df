#!/usr/bin/python3
"""Computes one normal per node of the shells of a keyword file and writes
them as a legacy VTK file, the normals file that varnoth and skellion read.

The normals are VTK's point normals (vtkPolyDataNormals) of the shell
surface, with the shells' orientation made consistent: every connected
patch takes the orientation of its first shell, whose nodes run
counter-clockwise seen from the side its normals point to. --flip turns
every normal round.

The file lists the points, the shells and then the normals, one line per
node card in the order of the node section, and ends with the normals:
varnoth gives the i-th normal to the i-th node card, and skellion copies
everything after the NORMALS line. Needs Debian's python3-vtk9.
"""
import argparse
import sys

from keyword_cards import read_keyword_file

try:
    from vtkmodules.vtkCommonCore import vtkPoints
    from vtkmodules.vtkCommonDataModel import vtkCellArray, vtkPolyData
    from vtkmodules.vtkFiltersCore import vtkPolyDataNormals
except ImportError:
    sys.exit("shell_normals.py needs VTK for Python: install Debian's python3-vtk9 "
             "(apt-get install python3-vtk9) and run it with /usr/bin/python3")


def shell_corners(model):
    """Each shell's corners as positions in the node section: a shell whose
    fourth node repeats its third (or is 0) is a triangle."""
    position = {}
    for index, (number, _) in enumerate(model.nodes):
        if number in position:
            raise ValueError(f"node {number} has two cards")
        position[number] = index
    shells = []
    for number, _, corners in model.shells:
        if corners[3] in (0, corners[2]):
            corners = corners[:3]
        missing = [n for n in corners if n not in position]
        if missing:
            raise ValueError(f"shell {number} names node {missing[0]}, which has no card")
        shells.append([position[n] for n in corners])
    return shells


def point_normals(model, shells, flip):
    points = vtkPoints()
    points.SetDataTypeToDouble()
    for _, xyz in model.nodes:
        points.InsertNextPoint(xyz)
    polygons = vtkCellArray()
    for corners in shells:
        polygons.InsertNextCell(len(corners), corners)
    surface = vtkPolyData()
    surface.SetPoints(points)
    surface.SetPolys(polygons)
    normals = vtkPolyDataNormals()
    normals.SetInputData(surface)
    normals.ComputePointNormalsOn()
    normals.ComputeCellNormalsOff()
    # No splitting at sharp edges: one normal per node card, in card order.
    normals.SplittingOff()
    normals.ConsistencyOn()
    normals.AutoOrientNormalsOff()
    normals.SetFlipNormals(flip)
    normals.Update()
    array = normals.GetOutput().GetPointData().GetNormals()
    return [array.GetTuple3(i) for i in range(array.GetNumberOfTuples())]


def text(value):
    written = f"{value:.9g}"
    return "0" if written == "-0" else written


def write_vtk(path, model, shells, normals):
    count = len(model.nodes)
    lines = ["# vtk DataFile Version 3.0",
             "point normals of a shell mesh, one per node card in section order",
             "ASCII", "DATASET POLYDATA", f"POINTS {count} double"]
    lines += [" ".join(text(c) for c in xyz) for _, xyz in model.nodes]
    lines.append(f"POLYGONS {len(shells)} {sum(len(s) + 1 for s in shells)}")
    lines += [" ".join(str(n) for n in [len(s)] + s) for s in shells]
    lines += [f"POINT_DATA {count}", "NORMALS Normals float"]
    lines += [" ".join(text(c) for c in normal) for normal in normals]
    with open(path, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("keyword_file", help="keyword file (.k) with *NODE and shell cards")
    parser.add_argument("vtk_file", help="legacy VTK file to write (.vtk)")
    parser.add_argument("--flip", action="store_true", help="turn every normal round")
    args = parser.parse_args()
    try:
        model = read_keyword_file(args.keyword_file)
        shells = shell_corners(model)
    except (OSError, ValueError) as error:
        sys.exit(f"shell_normals.py: {error}")
    if not shells:
        sys.exit(f"shell_normals.py: {args.keyword_file} has no shell cards")
    if any(number != index for index, (number, _) in enumerate(model.nodes, 1)):
        print("shell_normals.py: warning: the node cards are not numbered 1, 2, 3, ... in order; "
              "varnoth takes a shell's node number m for the m-th card", file=sys.stderr)
    normals = point_normals(model, shells, args.flip)
    write_vtk(args.vtk_file, model, shells, normals)
    print(f"{args.vtk_file}: {len(normals)} normals for {len(model.nodes)} nodes "
          f"of {len(shells)} shells")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The VTK files in examples/ and tests/corpus/, read with VTK's legacy
reader: skellion lists as many normals as VTK reads from the file's first
NORMALS section, each value as VTK stores it, and varnoth reads exactly that
many (one more node than normals fails with its normals message)."""
import glob
import os

import reader_check
import suite_runs
from our_text import lines_of, normals_list

reader_check.need("vtkmodules", "python3-vtk9")
from vtkmodules.util.numpy_support import vtk_to_numpy  # noqa: E402
from vtkmodules.vtkIOLegacy import vtkDataSetReader  # noqa: E402

np = reader_check.np
VTK_FILES = sorted(glob.glob(os.path.join(suite_runs.ROOT, "examples", "*.vtk")) +
                   glob.glob(os.path.join(suite_runs.ROOT, "tests", "corpus", "*.vtk")))


def first_normals(path):
    """The normals of the first NORMALS section as VTK reads them: those of the
    points or of the cells, as the POINT_DATA or CELL_DATA line before it says."""
    attributes = None
    for line in lines_of(path):
        if line.startswith(("POINT_DATA", "CELL_DATA")):
            attributes = line.split()[0]
        if line.startswith("NORMALS"):
            break
    reader = vtkDataSetReader()
    reader.SetFileName(path)
    reader.Update()
    data = reader.GetOutput()
    data = data.GetPointData() if attributes == "POINT_DATA" else data.GetCellData()
    normals = data.GetNormals() if data else None
    if normals is None:
        raise reader_check.Disagreement(f"VTK reads no normals of the {attributes} section")
    return vtk_to_numpy(normals)


def skellion_list(path, bin_dir, folder):
    name = os.path.basename(path)
    with open(path, "rb") as vtk:
        files = {name: vtk.read()}
    status, stdout = suite_runs.run_program(bin_dir, "skellion", [name, "normals.txt"],
                                            folder, files)
    if status != 0:
        raise suite_runs.RunFailed(f"skellion ended with status {status}")
    return normals_list(os.path.join(folder, "normals.txt")), stdout


def varnoth_reads(path, nodes, bin_dir, folder):
    """Whether varnoth reads the normals of `nodes` nodes from the file: the
    status of a run on a keyword file of that many nodes and one shell, with
    an index list that selects none."""
    model = ("*NODE\n" + "".join(f"{node},0.0,0.0,0.0\n" for node in range(1, nodes + 1)) +
             "*ELEMENT_SHELL_THICKNESS\n$\n$ ELEMENT CARDS FOR SHELL ELEMENTS\n$\n" +
             "       1       1       1       1       1       1\n" +
             "      0.10000000      0.10000000      0.10000000      0.10000000\n*END\n")
    with open(path, "rb") as vtk:
        files = {"model.k": model.encode(), "normals.vtk": vtk.read(), "none.nodes": b"none\n"}
    status, stdout = suite_runs.run_program(
        bin_dir, "varnoth", ["model.k", "normals.vtk", "none.nodes", "-node", str(nodes)],
        folder, files)
    if status == 0:
        return True
    if "Failed to find nnum normals in fnorm (.vtk) file" in stdout:
        return False
    raise suite_runs.RunFailed(f"varnoth -node {nodes} ended with status {status}")


def check(path, bin_dir, work):
    normals = first_normals(path)
    count = len(normals)
    folder = os.path.join(work, os.path.relpath(path, suite_runs.ROOT).replace(os.sep, "_"))
    values, stdout = skellion_list(path, bin_dir, folder)
    if f"normals found : {count}\n" not in stdout:
        raise reader_check.Disagreement(f"VTK reads {count} normals, skellion says: "
                                        f"{stdout.strip().splitlines()[-2:]}")
    real = reader_check.float32_of if normals.dtype == np.float32 else float
    reader_check.same("normal values", normals.reshape(-1),
                      np.array([real(value) for value in values], dtype=normals.dtype), "VTK")
    if not varnoth_reads(path, count, bin_dir, folder):
        raise reader_check.Disagreement(f"varnoth reads fewer than VTK's {count} normals")
    if varnoth_reads(path, count + 1, bin_dir, folder):
        raise reader_check.Disagreement(f"varnoth reads more than VTK's {count} normals")


if __name__ == "__main__":
    settings = reader_check.options()
    reader_check.check_all(
        (os.path.relpath(path, suite_runs.ROOT),
         lambda path=path: check(path, settings.bin, settings.work))
        for path in VTK_FILES)

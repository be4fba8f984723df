#!/usr/bin/env python3
"""Every BYU file the suite writes, read with VTK's vtkBYUReader part by part
(its PartNumber): as many points as the header says, each point as its line
says in single precision (as VTK stores it), and the triangles of each part
line, each with its vertices."""
import reader_check
from our_text import byu_surface

reader_check.need("vtkmodules", "python3-vtk9")
from vtkmodules.util.numpy_support import vtk_to_numpy  # noqa: E402
from vtkmodules.vtkIOGeometry import vtkBYUReader  # noqa: E402

np = reader_check.np


def check(path):
    points, triangles, parts = byu_surface(path, reader_check.float32_of)
    for number, (first, last) in enumerate(parts, 1):
        reader = vtkBYUReader()
        reader.SetGeometryFileName(path)
        reader.SetPartNumber(number)
        reader.Update()
        surface = reader.GetOutput()
        read_points = surface.GetPoints()
        name = f"vtkBYUReader, part {number}"
        reader_check.same("points", vtk_to_numpy(read_points.GetData()) if read_points else [],
                          points, name)
        polygons = surface.GetPolys()
        ours = triangles[first - 1:last]
        sizes = np.diff(vtk_to_numpy(polygons.GetOffsetsArray()))
        reader_check.same("polygon sizes", sizes, [3] * len(ours), name)
        reader_check.same("triangles", vtk_to_numpy(polygons.GetConnectivityArray()).reshape(-1, 3),
                          ours, name)


if __name__ == "__main__":
    reader_check.check_outputs(".byu", check, reader_check.options())

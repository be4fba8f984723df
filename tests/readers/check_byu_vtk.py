#!/usr/bin/env python3
"""Every BYU file the suite writes, read with VTK's vtkBYUReader: as many
points and triangles as the header says, each point as its line says in
single precision (as VTK stores it), each triangle with its vertices."""
import reader_check
from our_text import byu_surface

reader_check.need("vtkmodules", "python3-vtk9")
from vtkmodules.util.numpy_support import vtk_to_numpy  # noqa: E402
from vtkmodules.vtkIOGeometry import vtkBYUReader  # noqa: E402

np = reader_check.np


def check(path):
    points, triangles = byu_surface(path, reader_check.float32_of)
    reader = vtkBYUReader()
    reader.SetGeometryFileName(path)
    reader.Update()
    surface = reader.GetOutput()
    read_points = surface.GetPoints()
    reader_check.same("points", vtk_to_numpy(read_points.GetData()) if read_points else [],
                      points, "vtkBYUReader")
    polygons = surface.GetPolys()
    sizes = np.diff(vtk_to_numpy(polygons.GetOffsetsArray()))
    reader_check.same("polygon sizes", sizes, [3] * len(triangles), "vtkBYUReader")
    reader_check.same("triangles", vtk_to_numpy(polygons.GetConnectivityArray()).reshape(-1, 3),
                      triangles, "vtkBYUReader")


if __name__ == "__main__":
    reader_check.check_outputs(".byu", check, reader_check.options())

#!/usr/bin/env python3
"""Every OFF file the suite writes, read with meshio: as many points and
triangles as the counts line says, each as its line says."""
import reader_check
from our_text import off_surface

meshio = reader_check.need("meshio", "python3-meshio")


def check(path):
    points, triangles = off_surface(path)
    mesh = meshio.read(path, file_format="off")
    reader_check.same("points", mesh.points, points, "meshio")
    reader_check.same("triangles", mesh.get_cells_type("triangle"), triangles, "meshio")


if __name__ == "__main__":
    reader_check.check_outputs(".off", check, reader_check.options())

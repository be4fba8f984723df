#!/usr/bin/python3
"""Renders the demo's meshes to PNG files in docs/, offscreen with VTK:

- amira-surface.png: the Amira surface (examples/torus.surf);
- plate-normals.png: the shell plate with its normals as arrows, the shells
  of its index list in another colour;
- plate-layers.png: the three layers of solids varnoth grows on those
  shells, against the normals, one colour a layer;
- tetra-block.png: the two tetra components of the Amira tetra mesh, the
  front half of the block cut away to show the inner region.

The layers come from a run of examples/run.sh, made in a temporary folder
unless --outputs names the folder of one. Needs Debian's python3-vtk9; where
no display is open, run it under xvfb-run.
"""
import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent
sys.path.insert(0, str(TOOLS))
from keyword_cards import read_keyword_file  # noqa: E402

try:
    import vtkmodules.vtkRenderingOpenGL2  # noqa: F401 (the render window's implementation)
    from vtkmodules.vtkCommonCore import vtkPoints
    from vtkmodules.vtkCommonDataModel import (VTK_TETRA, VTK_WEDGE, vtkCellArray, vtkPolyData,
                                               vtkUnstructuredGrid)
    from vtkmodules.vtkFiltersCore import vtkGlyph3D
    from vtkmodules.vtkFiltersGeometry import vtkDataSetSurfaceFilter
    from vtkmodules.vtkFiltersSources import vtkArrowSource
    from vtkmodules.vtkIOImage import vtkPNGWriter
    from vtkmodules.vtkIOLegacy import vtkPolyDataReader
    from vtkmodules.vtkRenderingCore import (vtkActor, vtkDataSetMapper, vtkPolyDataMapper,
                                             vtkRenderer, vtkRenderWindow, vtkWindowToImageFilter)
except ImportError:
    sys.exit("render_pictures.py needs VTK for Python: install Debian's python3-vtk9 "
             "(apt-get install python3-vtk9) and run it with /usr/bin/python3")

SIZE = (640, 400)
BACKGROUND = (1.0, 1.0, 1.0)
EDGES = (0.15, 0.15, 0.15)
GREY = (0.78, 0.80, 0.84)
BLUE = (0.35, 0.55, 0.85)
ORANGE = (0.95, 0.55, 0.20)
LAYER_COLOURS = ((0.95, 0.75, 0.25), (0.45, 0.75, 0.40), (0.85, 0.35, 0.35))


def points_of(coordinates):
    points = vtkPoints()
    points.SetDataTypeToDouble()
    for xyz in coordinates:
        points.InsertNextPoint(xyz)
    return points


def polygons(coordinates, faces):
    cells = vtkCellArray()
    for face in faces:
        cells.InsertNextCell(len(face), face)
    data = vtkPolyData()
    data.SetPoints(points_of(coordinates))
    data.SetPolys(cells)
    return data


def volume_cells(coordinates, cell_type, cells):
    grid = vtkUnstructuredGrid()
    grid.SetPoints(points_of(coordinates))
    for corners in cells:
        grid.InsertNextCell(cell_type, len(corners), corners)
    return grid


def actor(data, colour, edges=True):
    mapper = vtkDataSetMapper() if edges else vtkPolyDataMapper()
    if edges:
        mapper.SetInputData(data)
    else:
        mapper.SetInputConnection(data.GetOutputPort())
    shown = vtkActor()
    shown.SetMapper(mapper)
    shown.GetProperty().SetColor(colour)
    # Some light everywhere, so faces seen at a grazing angle keep their colour.
    shown.GetProperty().SetAmbient(0.3)
    shown.GetProperty().SetDiffuse(0.75)
    if edges:
        shown.GetProperty().EdgeVisibilityOn()
        shown.GetProperty().SetEdgeColor(EDGES)
    return shown


def render(actors, path, azimuth, elevation, zoom=1.0):
    renderer = vtkRenderer()
    renderer.SetBackground(BACKGROUND)
    for shown in actors:
        renderer.AddActor(shown)
    camera = renderer.GetActiveCamera()
    camera.SetViewUp(0, 0, 1)
    camera.SetPosition(0, -1, 0)
    camera.SetFocalPoint(0, 0, 0)
    camera.Azimuth(azimuth)
    camera.Elevation(elevation)
    camera.OrthogonalizeViewUp()
    renderer.ResetCamera()
    camera.Zoom(zoom)
    window = vtkRenderWindow()
    window.SetOffScreenRendering(1)
    window.SetMultiSamples(8)
    window.SetSize(*SIZE)
    window.AddRenderer(renderer)
    window.Render()
    image = vtkWindowToImageFilter()
    image.SetInput(window)
    image.Update()
    writer = vtkPNGWriter()
    writer.SetCompressionLevel(9)
    writer.SetFileName(str(path))
    writer.SetInputConnection(image.GetOutputPort())
    writer.Write()
    print(f"wrote {path}")


def read_surface(path):
    """Vertices and triangles (counted from 0) of an Amira surface file."""
    lines = path.read_text().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("Vertices"))
    count = int(lines[start].split()[1])
    vertices = [tuple(map(float, line.split())) for line in lines[start + 1:start + 1 + count]]
    start = next(i for i, line in enumerate(lines) if line.strip().startswith("Triangles"))
    count = int(lines[start].split()[1])
    triangles = [[int(n) - 1 for n in line.split()] for line in lines[start + 1:start + 1 + count]]
    return vertices, triangles


def read_tetra_components(path):
    """Node coordinates and the tetrahedra (component, corners counted from 0)
    of a HyperMesh ASCII export."""
    numbers = r"\(([^)]*)\)"
    nodes, tetras = {}, []
    for line in path.read_text().splitlines():
        fields = re.search(numbers, line)
        if line.startswith("*node(") and fields:
            values = fields.group(1).split(",")
            nodes[int(values[0])] = tuple(map(float, values[1:4]))
        elif line.startswith("*tetra4(") and fields:
            values = [int(v) for v in fields.group(1).split(",")]
            tetras.append((values[1], values[2:6]))
    order = sorted(nodes)
    index = {number: i for i, number in enumerate(order)}
    return [nodes[n] for n in order], [(c, [index[n] for n in corners]) for c, corners in tetras]


def selected_shells(path):
    """Shell numbers of an index list of single numbers and a-b ranges after its first line."""
    selected = set()
    for token in path.read_text().split("\n", 1)[1].split():
        first, _, last = token.partition("-")
        selected.update(range(int(first), int(last or first) + 1))
    return selected


def plate_shells(model):
    position = {number: i for i, (number, _) in enumerate(model.nodes)}
    return [(number, [position[n] for n in corners[:3]]) for number, _, corners in model.shells]


def surface_picture(examples, path):
    vertices, triangles = read_surface(examples / "torus.surf")
    render([actor(polygons(vertices, triangles), BLUE)], path, azimuth=20, elevation=35, zoom=1.3)


def normals_picture(examples, path):
    model = read_keyword_file(examples / "plate.k")
    coordinates = [xyz for _, xyz in model.nodes]
    selected = selected_shells(examples / "plate.nodes")
    shells = plate_shells(model)
    rest = polygons(coordinates, [c for number, c in shells if number not in selected])
    patch = polygons(coordinates, [c for number, c in shells if number in selected])
    reader = vtkPolyDataReader()
    reader.SetFileName(str(examples / "plate-normals.vtk"))
    arrow = vtkArrowSource()
    arrows = vtkGlyph3D()
    arrows.SetInputConnection(reader.GetOutputPort())
    arrows.SetSourceConnection(arrow.GetOutputPort())
    arrows.SetVectorModeToUseNormal()
    arrows.SetScaleModeToDataScalingOff()
    arrows.SetScaleFactor(0.35)
    render([actor(rest, GREY), actor(patch, ORANGE), actor(arrows, BLUE, edges=False)], path,
           azimuth=-30, elevation=30, zoom=1.25)


def layers_picture(examples, outputs, path):
    plate = read_keyword_file(examples / "plate.k")
    layers = read_keyword_file(outputs / "plate-layers.k")
    count = len(plate.nodes)
    numbers = sorted(dict(layers.nodes))
    coordinates = [dict(layers.nodes)[n] for n in numbers]
    index = {number: i for i, number in enumerate(numbers)}
    by_layer = [[] for _ in LAYER_COLOURS]
    for _, _, corners in layers.solids:
        # Bottom face N3 N2 N1 N1 on layer k - 1, top face on layer k.
        layer = (corners[0] - 1) // count
        by_layer[layer].append([index[corners[i]] for i in (2, 1, 0, 6, 5, 4)])
    plate_coordinates = [xyz for _, xyz in plate.nodes]
    shown = [actor(polygons(plate_coordinates, [c for _, c in plate_shells(plate)]), GREY)]
    shown += [actor(volume_cells(coordinates, VTK_WEDGE, cells), colour)
              for cells, colour in zip(by_layer, LAYER_COLOURS)]
    render(shown, path, azimuth=-30, elevation=-25, zoom=1.45)


def tetra_picture(examples, path):
    coordinates, tetras = read_tetra_components(examples / "block.hmascii")
    def centre_y(corners):
        return sum(coordinates[n][1] for n in corners) / 4
    middle = (min(y for _, y, _ in coordinates) + max(y for _, y, _ in coordinates)) / 2
    shown = []
    for component, colour in ((1, BLUE), (2, ORANGE)):
        cells = [c for part, c in tetras if part == component and centre_y(c) > middle]
        surface = vtkDataSetSurfaceFilter()
        surface.SetInputData(volume_cells(coordinates, VTK_TETRA, cells))
        surface.Update()
        shown.append(actor(surface.GetOutput(), colour))
    render(shown, path, azimuth=-35, elevation=25, zoom=1.15)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--outputs", type=Path,
                        help="folder of a run of examples/run.sh (default: run it now)")
    parser.add_argument("--docs", type=Path, default=ROOT / "docs", help="folder for the pictures")
    args = parser.parse_args()
    examples = ROOT / "examples"
    args.docs.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        outputs = args.outputs
        if outputs is None:
            outputs = Path(scratch)
            subprocess.run(["bash", str(examples / "run.sh"), str(outputs)], check=True,
                           stdout=subprocess.DEVNULL)
        surface_picture(examples, args.docs / "amira-surface.png")
        normals_picture(examples, args.docs / "plate-normals.png")
        layers_picture(examples, outputs, args.docs / "plate-layers.png")
        tetra_picture(examples, args.docs / "tetra-block.png")


if __name__ == "__main__":
    main()

"""What the suite's output files say, read straight from their text.

Each reader here takes the layout the suite writes at its word (a line is a
record; blanks, or commas where the line has one, separate its values) and
raises WrongLayout where the text does not hold it, so that an independent
reader is compared with what the text itself says.
"""
import re

import numpy as np

# A number as the files write it. A sign starts a new number, so fixed-column
# fields whose negative value touches the field before them read apart.
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


class WrongLayout(Exception):
    pass


def lines_of(path):
    """The lines of a file without their LF line ends."""
    with open(path, "r", encoding="latin-1", newline="") as text:
        lines = text.read().split("\n")
    return lines[:-1] if lines[-1] == "" else lines


def numbers(line, counts, where):
    """The values of a record line, as texts; their number must be in `counts`."""
    if "," in line:
        values = [value.strip() for value in line.split(",")]
    else:
        values = NUMBER.findall(line)
        if NUMBER.sub(" ", line).strip():
            raise WrongLayout(f"{where}: not a line of numbers: {line!r}")
    if len(values) not in counts or not all(NUMBER.fullmatch(value) for value in values):
        raise WrongLayout(f"{where}: not {' or '.join(map(str, counts))} numbers: {line!r}")
    return values


def fixed_columns(line, widths, counts):
    """The values of a card in fixed columns, cut at its columns (`widths`,
    the last field present may end early), as texts; None for a line with a
    comma or a field that is not blanks and one number, and for a count not
    in `counts`. Numbers that fill their columns touch, so only the columns
    tell them apart."""
    text = line.rstrip("\r\n")
    if "," in text or not text:
        return None
    values, at = [], 0
    for width in widths:
        if at >= len(text):
            break
        field = text[at:at + width]
        if not re.fullmatch(" *" + NUMBER.pattern, field):
            return None
        values.append(field.strip())
        at += width
    return values if at >= len(text) and len(values) in counts else None


def records(lines, first, count, width, kind, where):
    """`count` lines of `width` values from lines[first] on, as an array of
    their values made by `kind` (int, float or another conversion of a text)."""
    if first + count > len(lines):
        raise WrongLayout(f"{where}: {max(len(lines) - first, 0)} record lines "
                          f"where {count} belong")
    rows = [typed(numbers(lines[first + i], (width,), f"{where} line {first + i + 1}"),
                  [kind] * width, f"{where} line {first + i + 1}")
            for i in range(count)]
    return np.array(rows).reshape(count, width)


def typed(values, kinds, where):
    """The value texts as int or float, one kind a value."""
    try:
        return [kind(value) for kind, value in zip(kinds, values)]
    except ValueError:
        raise WrongLayout(f"{where}: an integer field holds {values}") from None


def nothing_after(lines, end, where):
    if len(lines) > end:
        raise WrongLayout(f"{where}: {len(lines) - end} lines after the last record")


def off_surface(path):
    """Vertices and triangles of an OFF file: "OFF", "V T E", V vertex lines,
    T lines "3 a b c" (vertices counted from 0)."""
    lines = lines_of(path)
    if lines[:1] != ["OFF"]:
        raise WrongLayout(f"{path}: the first line is not OFF")
    vertices, triangles, _ = records(lines, 1, 1, 3, int, path)[0]
    points = records(lines, 2, vertices, 3, float, path)
    faces = records(lines, 2 + vertices, triangles, 4, int, path)
    if not (faces[:, 0] == 3).all():
        raise WrongLayout(f"{path}: a face whose vertex count is not 3")
    nothing_after(lines, 2 + vertices + triangles, path)
    return points, faces[:, 1:]


def byu_surface(path, real):
    """Vertices and triangles (counted from 0) of a BYU file and its parts:
    "P  V  T  E", P part lines "first  last" (the polygons of a part, from 1
    on, each part starting right after the one before it, the last one
    ending at T; a part of none ends at first - 1), V vertex lines, T lines
    "a b -c" (from 1, the last number negated). `real` turns a coordinate's
    text into its value. The parts come as (first, last) pairs."""
    lines = lines_of(path)
    parts, vertices, triangles, _ = records(lines, 0, 1, 4, int, path)[0]
    ranges = [tuple(part) for part in records(lines, 1, parts, 2, int, path)]
    starts = [1] + [last + 1 for _, last in ranges]
    if not ranges or [first for first, _ in ranges] != starts[:-1] or starts[-1] != triangles + 1 \
            or any(last < first - 1 for first, last in ranges):
        raise WrongLayout(f"{path}: parts {ranges} do not run on from 1 to {triangles}")
    points = records(lines, 1 + parts, vertices, 3, real, path)
    polygons = records(lines, 1 + parts + vertices, triangles, 3, int, path)
    if not (polygons[:, 2] < 0).all() or not (polygons[:, :2] > 0).all():
        raise WrongLayout(f"{path}: a polygon not closed by its one negated number")
    nothing_after(lines, 1 + parts + vertices + triangles, path)
    return points, np.abs(polygons) - 1, ranges


# The card columns of each section the suite writes, named as in the keyword
# format; a shell section with thickness lines has two lines a shell.
NODE = ("NID", "X", "Y", "Z", "TC", "RC")
SOLID = ("EID", "PID") + tuple(f"N{i}" for i in range(1, 9))
SHELL = ("EID", "PID", "N1", "N2", "N3", "N4")
THICKNESS = ("THIC1", "THIC2", "THIC3", "THIC4")
REALS = ("X", "Y", "Z") + THICKNESS
SECTIONS = {
    "*NODE": ((NODE, (4, 6)),),
    "*ELEMENT_SOLID": ((SOLID, (10,)),),
    "*ELEMENT_SHELL": ((SHELL, (6,)),),
    "*ELEMENT_SHELL_THICKNESS": ((SHELL, (6,)), (THICKNESS, (4,))),
}
# The widths of the fields of each card in fixed columns.
WIDTHS = {NODE: (8, 16, 16, 16, 8, 8), SOLID: (8,) * 10, SHELL: (8,) * 6, THICKNESS: (16,) * 4}


def keyword_sections(path):
    """The node, solid and shell sections of a keyword file in file order:
    (keyword, {column: array}). A section runs from its keyword line to the
    next line that starts with "*"; lines that start with "$" are comments.
    Node cards without the two constraint codes have codes 0."""
    sections = []
    for number, line in enumerate(lines_of(path), 1):
        if line.startswith("*"):
            keyword = line.strip().upper()
            sections.append((keyword, []) if keyword in SECTIONS else (None, None))
        elif sections and sections[-1][0] and line.strip() and not line.lstrip().startswith("$"):
            sections[-1][1].append((number, line))
    return [(keyword, section_columns(keyword, cards, path))
            for keyword, cards in sections if keyword]


def section_columns(keyword, cards, path):
    layout = SECTIONS[keyword]
    if len(cards) % len(layout):
        raise WrongLayout(f"{path}: {keyword} ends within a {len(layout)}-line card")
    columns = {}
    for offset, (names, counts) in enumerate(layout):
        kinds = [float if name in REALS else int for name in names]
        rows = [typed((fixed_columns(line, WIDTHS[names], counts)
                       or numbers(line, counts, f"{path} line {number}")) + ["0"] * len(names),
                      kinds, f"{path} line {number}")
                for number, line in cards[offset::len(layout)]]
        for column, (name, kind) in enumerate(zip(names, kinds)):
            columns[name] = np.array([row[column] for row in rows], dtype=kind)
    return columns


def normals_list(path):
    """The values of a normals list, three a line (the last line may hold
    fewer), as texts."""
    lines = lines_of(path)
    values = [line.split() for line in lines]
    if any(len(line) != 3 for line in values[:-1]) or (values and not 1 <= len(values[-1]) <= 3):
        raise WrongLayout(f"{path}: not three values a line")
    return [value for line in values for value in line]

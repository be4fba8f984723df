"""Reads the node, shell and solid cards of an LS-DYNA keyword file.

Cards are read in the three forms keyword files use: comma-separated fields,
fields separated by blanks, and fixed columns (8 characters for integers,
16 for node coordinates), whose numbers may touch. Lines that begin with "$"
are comments; a line that begins with "*" starts a section. Only *NODE,
*ELEMENT_SHELL, *ELEMENT_SHELL_THICKNESS (a thickness line after each card)
and *ELEMENT_SOLID are read; other sections are passed over.
"""
from dataclasses import dataclass, field

NODE_COLUMNS = (8, 16, 16, 16)
ELEMENT_COLUMNS = (8,) * 10


@dataclass
class KeywordModel:
    # (number, (x, y, z)) in the order of the node cards, over every *NODE section.
    nodes: list = field(default_factory=list)
    # (number, part, (n1, n2, n3, n4)) in file order.
    shells: list = field(default_factory=list)
    # (number, part, (n1, ..., n8)) in file order.
    solids: list = field(default_factory=list)


def fixed_fields(line, widths):
    fields, start = [], 0
    for width in widths:
        fields.append(line[start:start + width].strip())
        start += width
    return fields


def card_fields(line, kinds, widths):
    """The first len(kinds) fields of a card, converted by `kinds` (int or
    float). Comma form when the line holds a comma, then blank-separated
    fields, then fixed columns (an empty column reads as 0). None when no
    form gives them all."""
    text = line.rstrip("\r\n")
    forms = [text.split(",")] if "," in text else [text.split(), fixed_fields(text, widths)]
    for fields in forms:
        if len(fields) < len(kinds):
            continue
        try:
            return [kind(value.strip() or "0") for kind, value in zip(kinds, fields)]
        except ValueError:
            continue
    return None


def read_keyword_file(path):
    """The cards of a keyword file. Raises ValueError naming the line of a
    card that does not read."""
    model = KeywordModel()
    section = None
    thickness_line_due = False
    with open(path, encoding="ascii", errors="replace") as lines:
        for number, line in enumerate(lines, 1):
            if line.startswith("$") or not line.strip():
                continue
            if line.startswith("*"):
                section = line.split()[0].upper()
                thickness_line_due = False
                continue
            where = f"{path}:{number}"
            if section == "*NODE":
                values = card_fields(line, (int, float, float, float), NODE_COLUMNS)
                if values is None:
                    raise ValueError(f"{where}: not a node card: {line.strip()}")
                model.nodes.append((values[0], tuple(values[1:])))
            elif section in ("*ELEMENT_SHELL", "*ELEMENT_SHELL_THICKNESS"):
                if thickness_line_due:
                    thickness_line_due = False
                    continue
                values = card_fields(line, (int,) * 6, ELEMENT_COLUMNS)
                if values is None:
                    raise ValueError(f"{where}: not a shell card: {line.strip()}")
                model.shells.append((values[0], values[1], tuple(values[2:])))
                thickness_line_due = section == "*ELEMENT_SHELL_THICKNESS"
            elif section == "*ELEMENT_SOLID":
                values = card_fields(line, (int,) * 10, ELEMENT_COLUMNS)
                if values is None:
                    raise ValueError(f"{where}: not a solid card: {line.strip()}")
                model.solids.append((values[0], values[1], tuple(values[2:])))
    return model

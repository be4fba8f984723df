#!/usr/bin/env python3
"""Every keyword file the suite writes, read with dynakw, an LS-DYNA keyword
reader written by others (the readers folder, --readers): the same node,
solid and shell sections, in the same order, with as many cards as the text
holds and every field as its card says. Without the readers folder every
check is named as skipped and the run ends with status 77, which CTest
reports as skipped."""
import importlib
import os
import sys

import reader_check
import runs
from our_text import SECTIONS, WrongLayout, keyword_sections

SKIPPED = 77


def load_dynakw(readers):
    """dynakw's reader class from the readers folder; without it, the end of
    the run with every keyword check named as skipped."""
    folder = os.path.join(readers, "dynakw")
    if not os.path.isdir(os.path.join(folder, "dynakw")):
        print(f"dynakw is not in {folder} (the readers folder is absent): skipped:")
        for run in runs.RUNS:
            if run.output.endswith(".k"):
                print(f"skipped: {run.name}")
        sys.exit(SKIPPED)
    sys.path.insert(0, folder)
    return importlib.import_module("dynakw").DynaKeywordReader


# The keyword type dynakw must give each section the suite writes.
TYPES = {"*NODE": "NODE", "*ELEMENT_SOLID": "ELEMENT_SOLID", "*ELEMENT_SHELL": "ELEMENT_SHELL",
         "*ELEMENT_SHELL_THICKNESS": "ELEMENT_SHELL"}


def dynakw_sections(path, dynakw_reader):
    """(keyword, {column: array}) of the sections dynakw reads under the
    keywords the suite writes, the columns of all their cards together."""
    sections = []
    with dynakw_reader(path) as reader:
        for keyword in reader.keywords():
            name = keyword.full_keyword.upper()
            if name not in SECTIONS:
                continue
            if keyword.type.name != TYPES[name]:
                raise reader_check.Disagreement(f"dynakw takes {name} for {keyword.type.name}")
            columns = {}
            for card in keyword.cards.values():
                for column, values in card.items():
                    columns.setdefault(column, values)
            sections.append((name, columns))
    return sections


def check(path, dynakw_reader):
    ours = keyword_sections(path)
    if not ours:
        raise WrongLayout(f"{path}: no node, solid or shell section")
    theirs = dynakw_sections(path, dynakw_reader)
    names = [[name for name, _ in sections] for sections in (theirs, ours)]
    if names[0] != names[1]:
        raise reader_check.Disagreement(f"dynakw reads the sections {names[0]}, "
                                        f"the text holds {names[1]}")
    for number, ((name, columns), (_, read)) in enumerate(zip(ours, theirs), 1):
        for column, values in columns.items():
            reader_check.same(f"{column} fields of {name} (section {number})",
                              read.get(column, []), values, "dynakw")


if __name__ == "__main__":
    settings = reader_check.options()
    dynakw_reader = load_dynakw(settings.readers)
    reader_check.check_outputs(".k", lambda path: check(path, dynakw_reader), settings)

"""What the suite writes for the independent readers: one run a line.

Run: a command line, its input files (relative to the project's root), the
output to read. Case: a command-line case (tests/cases/PROGRAM/NAME.case)
that ends with status 0, and the output to read. The extension of the output
picks its reader: .off meshio, .byu VTK's BYU reader, .k dynakw.
"""
from suite_runs import Case, Run

EXAMPLE_PLATE = ["examples/plate.k", "examples/plate-normals.vtk", "examples/plate.nodes"]

RUNS = [
    # OFF
    Run("bevalin block.hmascii", ["examples/block.hmascii"], "out.off"),
    Run("lumbrax torus.surf", ["examples/torus.surf"], "out.off"),
    Run("lumbrax ahds_full.surf", ["tests/corpus/ahds_full.surf"], "out.off"),
    Run("lumbrax ahds_simple.surf", ["tests/corpus/ahds_simple.surf"], "out.off"),
    Run("lumbrax natex_zfish_simplified.surf", ["tests/corpus/natex_zfish_simplified.surf"],
        "out.off"),
    Case("bevalin/several-component-blocks", "out.off"),
    Case("bevalin/crlf-input", "out.off"),
    Case("lumbrax/crlf-input", "out.off"),
    Case("lumbrax/long-vertex-lines", "out.off"),
    Run("lumbrax ahds_full.surf -patch 0", ["tests/corpus/ahds_full.surf"], "out.off"),
    Case("lumbrax/patch-0-every-patch", "out.off"),
    Case("lumbrax/binary-big-endian", "out.off"),
    Case("lumbrax/binary-patch-0", "out.off"),
    # BYU
    Run("droskel torus.surf", ["examples/torus.surf"], "out.byu"),
    Run("droskel ahds_full.surf", ["tests/corpus/ahds_full.surf"], "out.byu"),
    Run("droskel ahds_simple.surf", ["tests/corpus/ahds_simple.surf"], "out.byu"),
    Run("droskel natex_zfish_simplified.surf", ["tests/corpus/natex_zfish_simplified.surf"],
        "out.byu"),
    Run("halvesk trimesh_ballA.off", ["tests/corpus/trimesh_ballA.off"], "out.byu"),
    Case("droskel/crlf-input", "out.byu"),
    Case("droskel/long-vertex-lines", "out.byu"),
    Run("droskel ahds_full.surf -patch 0", ["tests/corpus/ahds_full.surf"], "out.byu"),
    Case("droskel/patch-0-every-patch", "out.byu"),
    Case("droskel/patch-0-empty-and-negative-patches", "out.byu"),
    Case("droskel/binary-big-endian", "out.byu"),
    Case("droskel/binary-patch-0-print", "out.byu"),
    Case("halvesk/crlf-input", "out.byu"),
    Case("halvesk/larger-faces-cut-to-three", "out.byu"),
    # keyword files
    Run("fennarik block.hmascii -val 4", ["examples/block.hmascii"], "out.k"),
    Run("fennarik gustaf_hm_tet.hmascii", ["tests/corpus/gustaf_hm_tet.hmascii"], "out.k"),
    Case("fennarik/several-component-blocks", "out.k"),
    Case("fennarik/components-10-and-up", "out.k"),
    Case("fennarik/crlf-input", "out.k"),
    Run("pelmora plate.k plate.nodes -copy -num 81 -val 2 -t 0.05", EXAMPLE_PLATE, "out.k"),
    Case("pelmora/copy-inserts-new-shells-before-end", "out.k"),
    Case("pelmora/copy-without-end-keyword", "out.k"),
    Run("varnoth plate.k plate-normals.vtk plate.nodes -copy -num 3 -node 54 -thick 0.3"
        " -enum 81 -eval 3", EXAMPLE_PLATE, "out.k"),
    Run("varnoth plate.k plate-normals.vtk plate.nodes -num 2 -node 54 -enum 81", EXAMPLE_PLATE,
        "out.k"),
    Case("varnoth/copy-input-before-solids", "out.k"),
    Case("varnoth/crlf-input", "out.k"),
    Case("varnoth/fixed-column-node-cards", "out.k"),
    Case("varnoth/real-vtk-normals", "out.k"),
    Run("wendimar plate.k -nnum 1000 -snum 50 -sval 2", ["examples/plate.k"], "out.k"),
    Run("wendimar plate.k -nnum 140 -enum 433 -snum 505 -sval 2", ["examples/plate.k"], "out.k"),
    Run("wendimar pydyna_fol_mesh.k -nnum 10 -enum 1 -eval 8 -snum 900",
        ["tests/corpus/pydyna_fol_mesh.k"], "out.k"),
    Run("wendimar pydyna_frf_plate_damping.k -nnum 5000 -snum 1 -sval 6",
        ["tests/corpus/pydyna_frf_plate_damping.k"], "out.k"),
    Run("wendimar dynakw_thick.k -nnum 100", ["tests/corpus/dynakw_thick.k"], "out.k"),
    Case("wendimar/crlf-input", "out.k"),
    Case("wendimar/fixed-columns-with-touching-numbers", "out.k"),
    Case("wendimar/plain-shell-section", "out.k"),
    Case("wendimar/renumber-all-sections", "out.k"),
    Case("wendimar/shell-counters-across-sections", "out.k"),
]

// What a case expects on each platform, derived from the one set of case data.
#pragma once

#include <string>
#include <vector>

#include "CaseFile.h"
#include "tests/support/ProgramRun.h"

// The sections that hold on `platform`, their bytes as that platform must
// show them. A case states its Linux results; on Windows:
// - standard output and every file written in text mode end their lines in
//   CR LF (text mode writes "\n" as CR LF, and reads a CR LF input line
//   without its CR, so a copied line gets CR LF too);
// - a file written in binary mode (lumbrax's and droskel's "buffer.txt",
//   skellion's output) ends its lines in LF, also lines copied from a CR LF
//   input;
// - an output that is also an input (quendle's in-place edit) keeps its
//   input's line ends;
// - links, made on the Linux file system, are the same on both, and so is
//   what they must hold (their target's bytes as that platform expects them);
// - a section flagged with a platform (`-- stdout windows --`) holds on that
//   platform alone and replaces the derived one there.
// The exit status on `platform`: the case's own, or its "status windows:".
int statusFor(const CaseFile& kase, testrun::Platform platform);

std::vector<CaseSection> sectionsFor(const CaseFile& kase, const std::string& program,
                                     testrun::Platform platform);

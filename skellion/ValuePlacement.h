// The values of a normals section placed straight into the output buffer as
// groups of three, a run of values at a time: the fast route of the copy
// without "-print". Its plain twin is writeValues (ValueGroups.h), whose
// bytes, counts and stop it must equal on every text.
#pragma once

#include <cstddef>
#include <string_view>

#include "shared/io/TextWriter.h"
#include "skellion/ValueGroups.h"

// The characters ValuePlacement copies at once from the start of a group of
// values (values that single white-space characters separate within 64
// characters of the text): those past the group are written over by what
// follows or lie past the end of the output, but the writer's buffer must
// have room for them. Where fewer are left in the text, it copies only the
// group's own.
constexpr std::size_t kWideCopy = 64;

// The room placeValues reserves in the writer beyond its text: the blank
// before its first value, the separator after its last and the reach of its
// copies.
constexpr std::size_t kPlacementSlack = 2 + kWideCopy;

// Copies the values of `text` (whole lines, at most
// TextWriter::kCapacity - kPlacementSlack characters) from its first token
// on as writeValues does without verbose, in the writer's buffer at once;
// returns where they stopped, as writeValues.
const char* placeValues(std::string_view text, TextWriter& out, Grouping& group);

// Copies the values of a run of lines, as much of it at once as fits the
// writer's buffer (placeValues); a line that alone does not fit goes
// through writeValues. Returns where they stopped, as writeValues.
const char* copyLines(std::string_view lines, TextWriter& out, Grouping& group);

#include "PlatformExpectation.h"

#include <algorithm>

namespace {

using testrun::Platform;

const char* platformName(Platform platform) {
  return platform == Platform::windows ? "windows" : "linux";
}

// Every line end as CR LF: a "\n" without a CR before it gains one.
std::string textModeLines(const std::string& bytes) {
  std::string result;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // The look back is into the input, so "a\nb\r\n" gives "a\r\nb\r\n" and text already converted
    // stays unchanged.
    if (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r')) result += '\r';
    result += bytes[at];
  }
  return result;
}

// Every line end as LF: the CR of a CR LF read in text mode is gone.
std::string binaryModeLines(const std::string& bytes) {
  std::string result;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Just the CR directly before an LF goes: "a\r\r\n" becomes "a\r\n", and a CR at the very end
    // stays.
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') continue;
    result += bytes[at];
  }
  return result;
}

// The files that a program writes in binary mode.
bool writtenInBinary(const CaseFile& kase, const std::string& program, const std::string& name) {
  if (program == "lumbrax" || program == "droskel") return name == "buffer.txt";
  // With fewer than two arguments there is no args[1] to compare, and the file counts as text
  // mode.
  if (program == "skellion") return kase.args.size() >= 2 && kase.args[1] == name;
  return false;
}

std::string windowsBytes(const CaseFile& kase, const std::string& program,
                         const CaseSection& section) {
  if (section.kind == "in" || section.kind == "dir" || isLink(section)) return section.bytes;
  if (section.kind == "out" && hasSection(kase.sections, "in", section.name)) {
    return section.bytes;
  }
  if (section.kind == "out" && writtenInBinary(kase, program, section.name)) {
    return binaryModeLines(section.bytes);
  }
  return textModeLines(section.bytes);
}

}  // namespace

int statusFor(const CaseFile& kase, Platform platform) {
  return platform == Platform::windows && kase.hasWindowsStatus ? kase.windowsStatus : kase.status;
}

std::vector<CaseSection> sectionsFor(const CaseFile& kase, const std::string& program,
                                     Platform platform) {
  const std::string own = platformName(platform);
  // Kind and name must both match, so a flagged section for one file leaves other files' sections
  // derived.
  auto hasOwn = [&](const CaseSection& plain) {
    return std::any_of(kase.sections.begin(), kase.sections.end(), [&](const CaseSection& s) {
      return s.platform == own && s.kind == plain.kind && s.name == plain.name;
    });
  };
  std::vector<CaseSection> result;
  for (const CaseSection& section : kase.sections) {
    if (!section.platform.empty()) {
      if (section.platform == own) result.push_back(section);
      continue;
    }
    if (hasOwn(section)) continue;
    CaseSection derived = section;
    if (platform == Platform::windows) derived.bytes = windowsBytes(kase, program, section);
    result.push_back(derived);
  }
  return result;
}

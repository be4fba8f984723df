#include "CaseFile.h"

#include <sstream>

#include "tests/support/TestFiles.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// Turns the escapes \r, \t, \0, \\ and \xHH (two hex digits) of an
// "escaped" section into bytes.
std::string unescape(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    // Both digits must be present: in \x41 the backslash is at i and the digits at i + 2 and i +
    // 3. Skipping 3 here and 1 in the loop passes all four characters and adds the single byte
    // 'A'.
    if (text[i + 1] == 'x' && i + 3 < text.size()) {
      bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
      i += 3;
      continue;
    }
    const char code = text[++i];
    bytes += code == 'r' ? '\r' : code == 't' ? '\t' : code == '0' ? '\0' : code;
  }
  return bytes;
}

// Applies the flags of a section header to the bytes of its body.
std::string applyFlags(std::string bytes, bool crlf, bool noeol, bool escaped) {
  if (escaped) bytes = unescape(bytes);
  // This has to come before the CR bytes are added: for "a\n" with both flags the result is "a",
  // while the other order would leave "a\r".
  if (noeol && !bytes.empty() && bytes.back() == '\n') bytes.pop_back();
  if (!crlf) return bytes;
  std::string result;
  for (char ch : bytes) {
    if (ch == '\n') result += '\r';
    result += ch;
  }
  return result;
}

// A link names an in file of the case and no other section's file.
bool checkLinks(const CaseFile& file, std::string& error) {
  for (const CaseSection& link : file.sections) {
    if (!isLink(link)) continue;
    if (!hasSection(file.sections, "in", link.target)) {
      error = link.kind + " " + link.name + " names " + link.target + ", which is no in file";
      return false;
    }
    for (const CaseSection& other : file.sections) {
      if (&other != &link && other.name == link.name) {
        error = link.kind + " " + link.name + " has the name of a " + other.kind + " section";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::vector<std::vector<std::string>> argumentsOfRuns(const CaseFile& file) {
  std::vector<std::vector<std::string>> runs = {file.args};
  runs.insert(runs.end(), file.moreArgs.begin(), file.moreArgs.end());
  return runs;
}

bool isLink(const CaseSection& section) {
  return section.kind == "hardlink" || section.kind == "symlink";
}

std::vector<std::string> splitArgs(const std::string& line) {
  std::vector<std::string> args;
  std::string current;
  bool inWord = false, quoted = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '\'') {
        quoted = false;
      } else {
        current += ch;
      }
    } else if (ch == '\'') {
      // Opening a quote already counts as being in a word, so '' yields an empty argument. Quotes
      // may also sit inside a word: a'b c'd is the one argument "ab cd".
      quoted = inWord = true;
    } else if (ch == ' ' || ch == '\t') {
      if (inWord) args.push_back(current);
      current.clear();
      inWord = false;
    } else {
      current += ch;
      inWord = true;
    }
  }
  if (inWord) args.push_back(current);
  return args;
}

bool parseCase(const std::string& text, CaseFile& result, std::string& error) {
  std::istringstream in(text);
  std::string line;
  CaseSection* section = nullptr;
  bool crlf = false, noeol = false, escaped = false, sawStatus = false, sawArgs = false;
  auto close = [&]() {
    if (section == nullptr) return true;
    if (isLink(*section) && !section->bytes.empty()) {
      error = "text under a link section: " + section->kind + " " + section->name;
      return false;
    }
    section->bytes = applyFlags(section->bytes, crlf, noeol, escaped);
    return true;
  };
  while (std::getline(in, line)) {
    const bool hadNewline = !in.eof();
    if (startsWith(line, "-- ") && line.size() >= 6 &&
        line.compare(line.size() - 3, 3, " --") == 0) {
      if (!close()) return false;
      std::vector<std::string> header = words(line.substr(3, line.size() - 6));
      if (header.empty()) {
        error = "empty section header: " + line;
        return false;
      }
      CaseSection next;
      next.kind = header[0];
      std::size_t flagsFrom = 1;
      if (isLink(next)) {
        // "-- symlink NAME of TARGET --": no text, no flags.
        if (header.size() != 4 || header[2] != "of") {
          error = "a link section is \"-- " + next.kind + " NAME of TARGET --\": " + line;
          return false;
        }
        next.name = header[1];
        next.target = header[3];
        flagsFrom = header.size();
      } else if (next.kind == "in" || next.kind == "out" || next.kind == "dir") {
        if (header.size() < 2) {
          error = "section without a file name: " + line;
          return false;
        }
        next.name = header[1];
        flagsFrom = 2;
      } else if (next.kind != "stdout") {
        error = "unknown section kind: " + line;
        return false;
      }
      result.sections.push_back(next);
      section = &result.sections.back();
      crlf = noeol = escaped = false;
      for (std::size_t i = flagsFrom; i < header.size(); ++i) {
        if (header[i] == "crlf") {
          crlf = true;
        } else if (header[i] == "noeol") {
          noeol = true;
        } else if (header[i] == "escaped") {
          escaped = true;
        } else if (header[i] == "linux" || header[i] == "windows") {
          result.sections.back().platform = header[i];
        } else if (startsWith(header[i], "file=")) {
          result.sections.back().source = header[i].substr(5);
        } else if (startsWith(header[i], "repeat=") && next.kind == "in") {
          result.sections.back().repeat = std::stol(header[i].substr(7));
        } else {
          error = "unknown flag " + header[i] + " in: " + line;
          return false;
        }
      }
      continue;
    }
    if (section != nullptr) {
      section->bytes += line;
      if (hadNewline) section->bytes += '\n';
    } else if (startsWith(line, "#")) {
      result.note += line + "\n";
    } else if (startsWith(line, "args:")) {
      if (sawArgs) {
        result.moreArgs.push_back(splitArgs(line.substr(5)));
      } else {
        result.args = splitArgs(line.substr(5));
        sawArgs = true;
      }
    } else if (startsWith(line, "memory:")) {
      result.memoryMb = std::stoi(line.substr(7));
    } else if (startsWith(line, "status windows:")) {
      result.windowsStatus = std::stoi(line.substr(15));
      result.hasWindowsStatus = true;
    } else if (startsWith(line, "status:")) {
      result.status = std::stoi(line.substr(7));
      sawStatus = true;
    } else if (!line.empty()) {
      error = "unexpected line before the sections: " + line;
      return false;
    }
  }
  if (!close()) return false;
  if (!sawStatus) {
    error = "no status: line";
    return false;
  }
  return checkLinks(result, error);
}

std::string formatArgs(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) {
    const bool plain = !arg.empty() && arg.find_first_of(" \t'") == std::string::npos;
    text += " " + (plain ? arg : "'" + arg + "'");
  }
  return text;
}

std::string formatCase(const CaseFile& file) {
  std::string text = file.note;
  for (const std::vector<std::string>& args : argumentsOfRuns(file)) {
    text += "args:" + formatArgs(args) + "\n";
  }
  text += "status: " + std::to_string(file.status) + "\n";
  if (file.hasWindowsStatus) text += "status windows: " + std::to_string(file.windowsStatus) + "\n";
  if (file.memoryMb != 0) text += "memory: " + std::to_string(file.memoryMb) + "\n";
  for (const CaseSection& section : file.sections) {
    if (isLink(section)) {
      text += "-- " + section.kind + " " + section.name + " of " + section.target + " --\n";
      continue;
    }
    std::string bytes = section.bytes;
    bool crlf = bytes.find("\r\n") != std::string::npos;
    if (crlf) {
      std::string plain;
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) plain += bytes[i];
      }
      // Only a file whose every line end is CR LF can be written with the flag.
      crlf = applyFlags(plain, true, false, false) == bytes;
      if (crlf) bytes = plain;
    }
    const bool noeol = !bytes.empty() && bytes.back() != '\n';
    const std::string platform = section.platform.empty() ? "" : " " + section.platform;
    if (!section.source.empty()) {
      text += "-- " + section.kind + " " + section.name + platform + " file=" + section.source +
              " --\n";
      continue;
    }
    const std::string repeat =
        section.repeat != 1 ? " repeat=" + std::to_string(section.repeat) : "";
    text += "-- " + section.kind + (section.name.empty() ? "" : " " + section.name) + platform +
            (crlf ? " crlf" : "") + (noeol ? " noeol" : "") + repeat + " --\n" + bytes +
            (noeol ? "\n" : "");
  }
  return text;
}

CaseInputs inputsOf(const CaseFile& file) {
  CaseInputs inputs;
  for (const CaseSection& section : file.sections) {
    if (section.kind == "dir") inputs.dirs.insert(section.name);
    if (isLink(section)) inputs.links[section.name] = {section.target, section.kind == "symlink"};
    if (section.kind != "in") continue;
    std::string& bytes = inputs.files[section.name];
    for (long copy = 0; copy < section.repeat; ++copy) bytes += section.bytes;
  }
  return inputs;
}

bool hasSection(const std::vector<CaseSection>& sections, const std::string& kind,
                const std::string& name) {
  for (const CaseSection& section : sections) {
    if (section.kind == kind && section.name == name) return true;
  }
  return false;
}

bool loadCase(const std::filesystem::path& path, CaseFile& result, std::string& error) {
  if (!parseCase(testfiles::readBytes(path), result, error)) {
    error = path.string() + ": " + error;
    return false;
  }
  // Three steps up: from tests/cases/<program>/x.case to tests.
  const std::filesystem::path testsDir = path.parent_path().parent_path().parent_path();
  for (CaseSection& section : result.sections) {
    if (section.source.empty()) continue;
    if (!std::filesystem::exists(testsDir / section.source)) {
      error = "missing " + section.source;
      return false;
    }
    // The bytes are taken as they are in the file: the section's crlf, noeol and escaped flags
    // were applied during parsing and do not affect them, and any body given in the case itself is
    // replaced.
    section.bytes = testfiles::readBytes(testsDir / section.source);
  }
  return true;
}

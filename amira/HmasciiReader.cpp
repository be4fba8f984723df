#include "amira/HmasciiReader.h"

#include "shared/numbers/CScan.h"

namespace {

constexpr std::size_t kShortLeadIn = 6;  // "*node(", "*tria(" and the record number scan
constexpr std::size_t kTetraLeadIn = 8;  // "*tetra4("

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Counts the conversions of a scan chain that succeed, as sscanf's result
// counts them: `took(scan.d(n)) && took(scan.skipC()) && ...`.
struct Tally {
  int count = 0;
  bool operator()(bool ok) {
    if (ok) ++count;
    return ok;
  }
};

// Takes the lead-in of `line`: through the first "(" when the line has one,
// else `fixed` characters, counted as `fixed` conversions. True with `fields`
// over the text after it; false for a line without "(" shorter than `fixed`,
// which counts the characters it has.
bool takeLeadIn(std::string_view line, std::size_t fixed, Tally& took, CScan& fields) {
  std::size_t open = line.find('(');
  if (open != std::string_view::npos) {
    fields = CScan(line.substr(open + 1));
  } else if (line.size() >= fixed) {
    fields = CScan(line.substr(fixed));
  } else {
    took.count = static_cast<int>(line.size());
    return false;
  }
  took.count = static_cast<int>(fixed);
  return true;
}

}  // namespace

int scanRecordNumber(std::string_view line, int& number) {
  Tally took;
  CScan scan({});
  if (!takeLeadIn(line, kShortLeadIn, took, scan)) return took.count;
  took(scan.d(number));
  return took.count;
}

int scanNodeRecord(std::string_view line, HmNodeRecord& record) {
  Tally took;
  CScan scan({});
  if (!takeLeadIn(line, kShortLeadIn, took, scan)) return took.count;
  took(scan.d(record.number)) && took(scan.skipC()) && took(scan.lf(record.x)) &&
      took(scan.skipC()) && took(scan.lf(record.y)) && took(scan.skipC()) &&
      took(scan.lf(record.z));
  return took.count;
}

int scanTriangleRecord(std::string_view line, HmTriangleRecord& record) {
  Tally took;
  CScan scan({});
  if (!takeLeadIn(line, kShortLeadIn, took, scan)) return took.count;
  took(scan.d(record.number)) && took(scan.skipC()) && took(scan.d(record.component)) &&
      took(scan.skipC()) && took(scan.d(record.nodes[0])) && took(scan.skipC()) &&
      took(scan.d(record.nodes[1])) && took(scan.skipC()) && took(scan.d(record.nodes[2]));
  return took.count;
}

int scanTetraRecord(std::string_view line, HmTetraRecord& record) {
  Tally took;
  CScan scan({});
  if (!takeLeadIn(line, kTetraLeadIn, took, scan)) return took.count;
  if (!(took(scan.d(record.number)) && took(scan.skipC()))) return took.count;
  // The component: every digit of a number, or one character of any other kind.
  std::string_view rest = scan.rest();
  if (rest.empty()) return took.count;
  std::size_t length = 1;
  if (isDigit(rest[0])) {
    while (length < rest.size() && isDigit(rest[length])) ++length;
  }
  record.component.assign(rest.substr(0, length));
  took(true);
  scan = CScan(rest.substr(length));
  took(scan.skipC()) && took(scan.d(record.nodes[0])) && took(scan.skipC()) &&
      took(scan.d(record.nodes[1])) && took(scan.skipC()) && took(scan.d(record.nodes[2])) &&
      took(scan.skipC()) && took(scan.d(record.nodes[3]));
  return took.count;
}

bool HmasciiReader::findRun(std::string_view kind) {
  while (!hmascii::contains(line_, kind)) {
    if (!readLine()) return false;
  }
  return true;
}

void HmasciiReader::countRun(std::string_view kind, int& count) {
  while (hmascii::contains(line_, kind)) {
    scanRecordNumber(line_, count);
    if (!readLine()) return;
  }
}

void HmasciiReader::restart() {
  lines_.rewind();
  line_ = {};
}

#include "amira/HmasciiReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/frame/FileGuard.h"
#include "tests/support/TestFiles.h"

using testfiles::fileWith;

namespace {

// ---------------------------------------------------------------------------
// Record scans. Every scan starts from a record that holds the previous
// line's values, so a field the line cannot supply shows as that value.
// Rows marked sameAsC have their "(" where the fixed lead-in length puts it
// (or none): for them the result must also equal sscanf's with the record's
// fixed format, which the test checks against the C library itself.
// ---------------------------------------------------------------------------

struct NodeRow {
  const char* note;
  const char* line;
  HmNodeRecord expected;
  int count;
  bool sameAsC;
};

// None of these values occurs in a row's line, so a field left alone cannot be mistaken for one
// that was read.
const HmNodeRecord kPreviousNode{99, 9.5, 8.5, 7.5};

// In "*node(12,0.5 ,1.0,2.0)" the separator after x takes the blank, so y meets the comma and
// fails: 6 + 4 = 10 conversions. The row outside 32 bits is not compared with C, where the result
// of such a %d is undefined.
const NodeRow kNodeRows[] = {
    {"whole record", "*node(12,0.5,-1.25,3)\n", {12, 0.5, -1.25, 3}, 13, true},
    {"blank before a comma: y and z keep the previous values",
     "*node(12,0.5 ,1.0,2.0)\n", {12, 0.5, 8.5, 7.5}, 10, true},
    {"name and line end only: nothing read", "*node\n", kPreviousNode, 6, true},
    {"shorter than the lead-in, no line end", "*node", kPreviousNode, 5, true},
    {"CR LF line end, exponents, a leading point",
     "*node(7,1e-9,2E+3,-.5)\r\n", {7, 1e-9, 2000, -0.5}, 13, true},
    {"fields end early", "*node(1,2)\n", {1, 2, 8.5, 7.5}, 10, true},
    {"empty field stops the scan", "*node(6,,2,3)\n", {6, 9.5, 8.5, 7.5}, 8, true},
    {"no \"(\": six lead-in characters", "*node:8 1.5 2.5 3.5\n", {8, 1.5, 2.5, 3.5}, 13, true},
    {"number outside 32 bits does not scan", "*node(2147483648,1,2,3)\n", kPreviousNode, 6,
     false},
    {"longer name: the lead-in runs through \"(\"", "*nodes(5,1.5,2.5,3.5)\n",
     {5, 1.5, 2.5, 3.5}, 13, false},
    {"shorter name: the lead-in runs through \"(\"", "*nod(4,1,2,3)\n", {4, 1, 2, 3}, 13, false},
    {"leading blanks belong to the lead-in", "  *node(3,1,2,3)\n", {3, 1, 2, 3}, 13, false},
};

TEST(HmasciiScan, NodeRecords) {
  for (const NodeRow& row : kNodeRows) {
    SCOPED_TRACE(row.note);
    HmNodeRecord record = kPreviousNode;
    EXPECT_EQ(scanNodeRecord(row.line, record), row.count);
    EXPECT_EQ(record.number, row.expected.number);
    // Compared exactly, without a tolerance: the scan must give the same double as the compiler
    // does for the literal in the table.
    EXPECT_EQ(record.x, row.expected.x);
    EXPECT_EQ(record.y, row.expected.y);
    EXPECT_EQ(record.z, row.expected.z);
    if (!row.sameAsC) continue;
    // Starts from the same previous values as the scanned record, so fields that neither scan
    // reaches compare equal too.
    HmNodeRecord c = kPreviousNode;
    char lead[6], s1, s2, s3;
    int count = std::sscanf(row.line, "%c%c%c%c%c%c%d%c%lf%c%lf%c%lf", &lead[0], &lead[1],
                            &lead[2], &lead[3], &lead[4], &lead[5], &c.number, &s1, &c.x, &s2,
                            &c.y, &s3, &c.z);
    EXPECT_EQ(count, row.count) << "sscanf";
    EXPECT_EQ(c.number, record.number) << "sscanf";
    EXPECT_EQ(c.x, record.x) << "sscanf";
    EXPECT_EQ(c.y, record.y) << "sscanf";
    EXPECT_EQ(c.z, record.z) << "sscanf";
  }
}

struct TriangleRow {
  const char* note;
  const char* line;
  HmTriangleRecord expected;
  int count;
  bool sameAsC;
};

// Each field has its own value, so a scan that stored one field in another's place would show.
const HmTriangleRecord kPreviousTriangle{99, 98, {97, 96, 95}};

// A whole record counts 15: the 6 lead-in characters, the number, and four pairs of separator and
// value. With "*tria3(" the fixed format takes the 3 as its sixth character and meets "(" where a
// number should be, so sscanf would stop at 6 where the scan is expected to reach 15.
const TriangleRow kTriangleRows[] = {
    {"six-character name", "*tria(1,1,9253,38366,38367)\n", {1, 1, {9253, 38366, 38367}}, 15,
     true},
    {"seven-character name as exports write it", "*tria3(1,1,9253,38366,38367)\n",
     {1, 1, {9253, 38366, 38367}}, 15, false},
    {"name only: nothing read", "*tria3\n", kPreviousTriangle, 6, true},
    {"two-digit component, CR LF", "*tria(4,12,7,8,9)\r\n", {4, 12, {7, 8, 9}}, 15, true},
    {"blank before a comma: nodes 2 and 3 keep the previous values", "*tria(5,1,7 ,8,9)\n",
     {5, 1, {7, 96, 95}}, 12, true},
};

TEST(HmasciiScan, TriangleRecords) {
  for (const TriangleRow& row : kTriangleRows) {
    SCOPED_TRACE(row.note);
    HmTriangleRecord record = kPreviousTriangle;
    EXPECT_EQ(scanTriangleRecord(row.line, record), row.count);
    EXPECT_EQ(record.number, row.expected.number);
    EXPECT_EQ(record.component, row.expected.component);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(record.nodes[i], row.expected.nodes[i]) << "node " << i;
    if (!row.sameAsC) continue;
    HmTriangleRecord c = kPreviousTriangle;
    char lead[6], s1, s2, s3, s4;
    int count = std::sscanf(row.line, "%c%c%c%c%c%c%d%c%d%c%d%c%d%c%d", &lead[0], &lead[1],
                            &lead[2], &lead[3], &lead[4], &lead[5], &c.number, &s1,
                            &c.component, &s2, &c.nodes[0], &s3, &c.nodes[1], &s4, &c.nodes[2]);
    EXPECT_EQ(count, row.count) << "sscanf";
    EXPECT_EQ(c.number, record.number) << "sscanf";
    EXPECT_EQ(c.component, record.component) << "sscanf";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.nodes[i], record.nodes[i]) << "sscanf node " << i;
  }
}

// The expected fields stand singly here because a HmTetraRecord is constructed from a file name
// and filled afterwards.
struct TetraRow {
  const char* note;
  const char* line;
  int number;
  // Text, not a number or a single character: a component may be "a", "-" or "123".
  const char* component;
  int nodes[4];
  int count;
  bool sameAsC;
};

// A whole record counts 19: 8 lead-in characters, the number, and five pairs of separator and
// value. For component 10, the fixed format would take "1" as the component and "0" as the
// separator, then fail at the comma with 12; the scan must read "10" and go on. For "-1" both take
// "-" and then "1" as the separator, and both stop at 12.
const TetraRow kTetraRows[] = {
    {"one-digit component", "*tetra4(7,1,11,12,13,14)\n", 7, "1", {11, 12, 13, 14}, 19, true},
    {"letter component", "*tetra4(9,a,1,2,3,4)\n", 9, "a", {1, 2, 3, 4}, 19, true},
    {"component 10 scans all four nodes", "*tetra4(8,10,21,22,23,24)\n", 8, "10",
     {21, 22, 23, 24}, 19, false},
    {"component 123", "*tetra4(8,123,21,22,23,24)\r\n", 8, "123", {21, 22, 23, 24}, 19, false},
    {"a sign is a one-character component: the nodes keep the previous values",
     "*tetra4(9,-1,1,2,3,4)\n", 9, "-", {91, 92, 93, 94}, 12, true},
    {"no \"(\": eight lead-in characters", "*tetra4 6 2 1 2 3 4\n", 6, "2", {1, 2, 3, 4}, 19,
     true},
    {"line end taken as the component", "*tetra4(3,\n", 3, "\n", {91, 92, 93, 94}, 11, true},
    {"shorter than the lead-in", "*tetra\n", 99, "p", {91, 92, 93, 94}, 7, true},
    {"nine-character name", "*tetra10(5,1,1,2,3,4,5,6,7,8,9,10)\n", 5, "1", {1, 2, 3, 4}, 19,
     false},
};

TEST(HmasciiScan, TetraRecords) {
  for (const TetraRow& row : kTetraRows) {
    SCOPED_TRACE(row.note);
    HmTetraRecord record("mesh.hmascii");
    // These markers must match the ones given to the sscanf variables below and those in the rows
    // whose scan stops early.
    record.number = 99;
    record.component.assign("p");
    for (int i = 0; i < 4; ++i) record.nodes[i] = 91 + i;
    EXPECT_EQ(scanTetraRecord(row.line, record), row.count);
    EXPECT_EQ(record.number, row.number);
    EXPECT_EQ(record.component.view(), row.component);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record.nodes[i], row.nodes[i]) << "node " << i;
    if (!row.sameAsC) continue;
    int number = 99, nodes[4] = {91, 92, 93, 94};
    char lead[8], s1, component = 'p', s2, s3, s4, s5;
    int count = std::sscanf(row.line, "%c%c%c%c%c%c%c%c%d%c%c%c%d%c%d%c%d%c%d", &lead[0],
                            &lead[1], &lead[2], &lead[3], &lead[4], &lead[5], &lead[6], &lead[7],
                            &number, &s1, &component, &s2, &nodes[0], &s3, &nodes[1], &s4,
                            &nodes[2], &s5, &nodes[3]);
    EXPECT_EQ(count, row.count) << "sscanf";
    EXPECT_EQ(number, record.number) << "sscanf";
    // The C format holds one character of the component, so a row can be marked sameAsC only if
    // its component is one character long.
    EXPECT_EQ(std::string(1, component), record.component.view()) << "sscanf";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(nodes[i], record.nodes[i]) << "sscanf node " << i;
  }
}

struct NumberRow {
  const char* note;
  const char* line;
  int number;
  int count;
  bool sameAsC;
};

// 77 is the value the test starts from and means that no number was read. In "*tetra4(12" the
// fixed format would read the 4 of the name as the number, while the scan must give 12. For the
// empty line sscanf returns EOF, which is negative, and the scan returns 0.
const NumberRow kNumberRows[] = {
    {"node record", "*node(500,1,2,3)\n", 500, 7, true},
    {"no number", "*node\n", 77, 6, true},
    {"no \"(\": six lead-in characters", "*tria3 38\n", 38, 7, true},
    {"shorter than the lead-in", "*no", 77, 3, true},
    {"seven-character triangle name", "*tria3(38,1,2,3,4)\n", 38, 7, false},
    {"tetra record: the number after \"(\"", "*tetra4(12,1,2,3,4,5)\n", 12, 7, false},
    {"empty line", "", 77, 0, false},
};

TEST(HmasciiScan, RecordNumbers) {
  for (const NumberRow& row : kNumberRows) {
    SCOPED_TRACE(row.note);
    int number = 77;
    EXPECT_EQ(scanRecordNumber(row.line, number), row.count);
    EXPECT_EQ(number, row.number);
    if (!row.sameAsC) continue;
    int c = 77;
    char lead[6];
    int count = std::sscanf(row.line, "%c%c%c%c%c%c%d", &lead[0], &lead[1], &lead[2], &lead[3],
                            &lead[4], &lead[5], &c);
    EXPECT_EQ(count, row.count) << "sscanf";
    EXPECT_EQ(c, number) << "sscanf";
  }
}

// ---------------------------------------------------------------------------
// The reader over real streams.
// ---------------------------------------------------------------------------
std::string nodeRun(int first, int last) {
  // Both ends are included and each record has its line end, so the result can be joined to other
  // lines as it is.
  std::string text;
  for (int n = first; n <= last; ++n) text += "*node(" + std::to_string(n) + ",0.5,1.5,2.5)\n";
  return text;
}

struct CountRow {
  const char* note;
  std::string text;
  std::string_view kind;
  // The number in the last record that has one, not how many records there are: 10 to 509 is 500
  // lines and gives 509.
  int count;
  std::string lineAfter;  // the current line when countRun returns
};

TEST(HmasciiReader, CountRunTakesTheLastRecordNumber) {
  // The blanks put the line end more than 5000 characters away. If the line came in pieces, one
  // without the name would end the run at 2, before record 3.
  const std::string longLine = "*node(2,0.5,1.5,2.5" + std::string(5000, ' ') + ")\n";
  const CountRow rows[] = {
      {"numbered 1 to 500", "BEGIN NODES\n" + nodeRun(1, 500) + "END NODES\n", hmascii::kNode,
       500, "END NODES\n"},
      {"numbered 10 to 509", nodeRun(10, 509) + "END NODES\n", hmascii::kNode, 509,
       "END NODES\n"},
      {"last line without a number", nodeRun(1, 2) + "*node\nX\n", hmascii::kNode, 2, "X\n"},
      {"no number anywhere: the count is kept", "*node\n*node:\nX\n", hmascii::kNode, 0, "X\n"},
      {"run ends with the input: the last record stays", nodeRun(1, 1) + "*node(2,0,0,0)",
       hmascii::kNode, 2, "*node(2,0,0,0)"},
      {"a 5000-character line is one record", nodeRun(1, 1) + longLine + nodeRun(3, 3) + "X\n",
       hmascii::kNode, 3, "X\n"},
      {"CR LF lines", "*node(1,0,0,0)\r\n*node(2,0,0,0)\r\nX\r\n", hmascii::kNode, 2, "X\r\n"},
      {"seven-character triangle names", "*tria3(1,1,1,2,3)\n*tria3(2,1,2,3,4)\nEND\n",
       hmascii::kTriangle, 2, "END\n"},
  };
  for (const CountRow& row : rows) {
    SCOPED_TRACE(row.note);
    FileGuard file(fileWith(row.text));
    HmasciiReader reader(file.get(), "mesh.hmascii");
    // A failed ASSERT leaves the whole test, so the rows after it are not run.
    ASSERT_TRUE(reader.readLine());
    ASSERT_TRUE(reader.findRun(row.kind));
    // The row without any number expects this 0 back unchanged.
    int count = 0;
    reader.countRun(row.kind, count);
    EXPECT_EQ(count, row.count);
    // The line that ended the run must still be held, so that a following findRun can test it.
    // When the input ends first, that is the last record itself.
    EXPECT_EQ(reader.line(), row.lineAfter);
  }
}

// Both lines are records, so a findRun that read before testing would hold node 2 and fail the
// first check.
TEST(HmasciiReader, FindRunTestsTheCurrentLineFirst) {
  FileGuard file(fileWith("*node(1,0,0,0)\n*node(2,0,0,0)\n"));
  HmasciiReader reader(file.get(), "mesh.hmascii");
  ASSERT_TRUE(reader.readLine());
  ASSERT_TRUE(reader.findRun(hmascii::kNode));
  EXPECT_EQ(reader.line(), "*node(1,0,0,0)\n");
  // Nothing was read: the next line is still the second one.
  ASSERT_TRUE(reader.readLine());
  EXPECT_EQ(reader.line(), "*node(2,0,0,0)\n");
}

// The name need not start the line: the record found has two blanks before it. The search for
// tetras, which are absent, then runs to the end of the input.
TEST(HmasciiReader, FindRunSkipsToTheFirstRecordOrFails) {
  FileGuard file(fileWith("header\n*component(1)\n  *tria3(1,1,1,2,3)\nlast\n"));
  HmasciiReader reader(file.get(), "mesh.hmascii");
  ASSERT_TRUE(reader.readLine());
  ASSERT_TRUE(reader.findRun(hmascii::kTriangle));
  EXPECT_EQ(reader.line(), "  *tria3(1,1,1,2,3)\n");
  EXPECT_FALSE(reader.findRun(hmascii::kTetra));
  EXPECT_EQ(reader.line(), "last\n");  // a failed read keeps the line held
  EXPECT_FALSE(reader.readLine());
  EXPECT_EQ(reader.line(), "last\n");
}

// After restart no line is held, and findRun must fetch the first one itself, without a readLine
// before it.
TEST(HmasciiReader, RestartSearchesFromTheFirstLine) {
  FileGuard file(fileWith("x\n*node(1,0,0,0)\n*node(2,0,0,0)\ny\n"));
  HmasciiReader reader(file.get(), "mesh.hmascii");
  ASSERT_TRUE(reader.readLine());
  ASSERT_TRUE(reader.findRun(hmascii::kNode));
  ASSERT_TRUE(reader.readLine());
  EXPECT_EQ(reader.line(), "*node(2,0,0,0)\n");
  reader.restart();
  EXPECT_EQ(reader.line(), "");
  ASSERT_TRUE(reader.findRun(hmascii::kNode));
  EXPECT_EQ(reader.line(), "*node(1,0,0,0)\n");
}

// findRun must also return false when nothing was ever read, rather than keep trying.
TEST(HmasciiReader, EmptyInputHasNoFirstLine) {
  FileGuard file(fileWith(""));
  HmasciiReader reader(file.get(), "mesh.hmascii");
  EXPECT_FALSE(reader.readLine());
  EXPECT_FALSE(reader.findRun(hmascii::kNode));
}

// A HyperMesh export (nodes numbered downwards, blanks before commas, an
// attribute line after every element): the walks end and give these values.
TEST(HmasciiReader, HyperMeshExportFromTheCorpus) {
  // Built from this source file's own path: two parents up is the tests directory, which holds
  // corpus.
  const auto path =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "corpus" / "gustaf_hm_tet.hmascii";
  FileGuard file(std::fopen(path.string().c_str(), "rt"));
  ASSERT_NE(file.get(), nullptr) << path;
  HmasciiReader reader(file.get(), "mesh.hmascii");
  ASSERT_TRUE(reader.readLine());

  ASSERT_TRUE(reader.findRun(hmascii::kNode));
  HmNodeRecord first;
  scanNodeRecord(reader.line(), first);
  EXPECT_EQ(first.number, 825);
  // The nodes run down from 825 to 1, so the count ends as the smallest number here and says
  // nothing about how many nodes were read.
  int nodeCount = 0;
  reader.countRun(hmascii::kNode, nodeCount);
  EXPECT_EQ(nodeCount, 1);  // the last node record is number 1
  EXPECT_EQ(reader.line(), "END NODES\n");

  // Every tetra stands alone between attribute lines: 3431 runs of one record.
  int runs = 0, records = 0;
  HmTetraRecord tetra("mesh.hmascii");
  // findRun tests the held line first, so the inner loop has to leave a line that is no tetra
  // record; otherwise the same record would be found again.
  while (reader.findRun(hmascii::kTetra)) {
    ++runs;
    while (hmascii::contains(reader.line(), hmascii::kTetra)) {
      scanTetraRecord(reader.line(), tetra);
      ++records;
      // A failed read keeps the held line, so without this check a file ending in a tetra record
      // would keep the inner loop running forever.
      ASSERT_TRUE(reader.readLine());
    }
  }
  EXPECT_EQ(runs, 3431);
  EXPECT_EQ(records, 3431);
  // The one record is reused for all scans, so it now holds the last tetra of the file.
  EXPECT_EQ(tetra.number, 883);
  EXPECT_EQ(tetra.component.view(), "1");
  const int lastNodes[4] = {619, 782, 785, 507};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tetra.nodes[i], lastNodes[i]);

  // The tetra search ended at the end of the file, so the triangles can be found only from the
  // start again.
  reader.restart();
  ASSERT_TRUE(reader.findRun(hmascii::kTriangle));
  int triangleCount = 0;
  reader.countRun(hmascii::kTriangle, triangleCount);
  EXPECT_EQ(triangleCount, 4333);  // "*tria3(4333,...", followed by an attribute line
}

}  // namespace

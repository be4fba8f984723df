// The tokens that wholeReals hands on against those that the general "%*lf"
// (CScan::skipLf) reads whole, token after token, on the same text.
#include "skellion/WholeReals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/ConversionSamples.h"
#include "tests/support/Escaped.h"

namespace {

struct Tokens {
  std::vector<std::string> values;
  std::size_t stop = 0;  // where the first token that is no whole number starts
};

// Each token, after white space, that skipLf reads whole, up to the first
// that it does not.
Tokens byGeneralScan(const std::string& text) {
  Tokens tokens;
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && isCSpace(text[at])) ++at;
    if (at == text.size()) break;
    CScan scan(std::string_view(text).substr(at));
    if (!scan.skipLf()) break;
    const std::size_t stop = at + scan.position();
    if (stop < text.size() && !isCSpace(text[stop])) break;
    tokens.values.push_back(text.substr(at, stop - at));
    at = stop;
  }
  tokens.stop = at;
  return tokens;
}

// The tokens wholeReals hands to its sink, a run taken apart as its users
// do.
struct Recorder {
  std::vector<std::string>& values;
  void value(const char* at, const char* stop) { values.emplace_back(at, stop); }
  void run(const char* at, std::uint64_t starts, std::uint64_t stops) {
    EXPECT_NE(stops, 0U);
    wholereals::forEachInRun(at, starts, stops, [this](const char* token, const char* stop) {
      value(token, stop);
    });
  }
};

// The text is held in memory of its exact size, so that a read past its end
// shows in the sanitizer build.
Tokens byWholeReals(const std::string& text) {
  const std::unique_ptr<char[]> held(new char[text.size()]);
  if (!text.empty()) std::memcpy(held.get(), text.data(), text.size());
  const char* const begin = held.get();
  const char* const end = begin + text.size();
  Tokens tokens;
  Recorder recorder{tokens.values};
  const char* const stop =
      wholereals::wholeReals(wholereals::skipSpace(begin, end), begin, end, recorder);
  tokens.stop = static_cast<std::size_t>(stop - begin);
  return tokens;
}

void expectSameTokens(const std::string& text) {
  const Tokens expected = byGeneralScan(text);
  const Tokens got = byWholeReals(text);
  EXPECT_EQ(got.values, expected.values) << '"' << escaping::escaped(text) << '"';
  EXPECT_EQ(got.stop, expected.stop) << '"' << escaping::escaped(text) << '"';
}

// Normals sections as they come, lines and all: the values, and the token
// that ends them.
struct SectionRow {
  const char* what;
  std::string text;
  std::vector<std::string> numbers;
  const char* stop;  // the token that stops the copy, or null at the end
};

const SectionRow kSections[] = {
    {"blanks, tabs and line ends of both kinds between tokens",
     "1 2\t3\n\n  4\r\n5",
     {"1", "2", "3", "4", "5"},
     nullptr},
    {"notations that the conversion reads whole",
     "-0.57735027 1e-05 +.5\n1.0E+00 0x1A -INF\nnan 007 -0 infinity 0x1p-3\n",
     {"-0.57735027", "1e-05", "+.5", "1.0E+00", "0x1A", "-INF", "nan", "007", "-0", "infinity",
      "0x1p-3"},
     nullptr},
    {"an exponent without digits is read with the number",
     "1e+ 2.5E-\n3",
     {"1e+", "2.5E-", "3"},
     nullptr},
    {"a token read in part ends the numbers",
     "0 0 1\n0 0 1f 1 0 0\n",
     {"0", "0", "1", "0", "0"},
     "1f"},
    {"a word ends the numbers", "1 2\nSCALARS s float\n3\n", {"1", "2"}, "SCALARS"},
    {"a word of the conversion's letters that it does not read whole",
     "nan(1) infinit",
     {},
     "nan(1)"},
    {"no number at the start", "x 1 2 3", {}, "x"},
    {"only white space", " \n\t\r\n", {}, nullptr},
    {"nothing", "", {}, nullptr},
};

TEST(WholeReals, SectionValuesUpToTheFirstTokenThatIsNoWholeNumber) {
  for (const SectionRow& row : kSections) {
    SCOPED_TRACE(row.what);
    const Tokens got = byWholeReals(row.text);
    EXPECT_EQ(got.values, row.numbers);
    const std::string rest = row.text.substr(got.stop);
    if (row.stop == nullptr) {
      EXPECT_EQ(rest.find_first_not_of(" \t\r\n"), std::string::npos);
    } else {
      EXPECT_EQ(rest.substr(0, rest.find_first_of(" \t\r\n")), row.stop);
    }
  }
}

// Tokens at the edges of the shapes the bits decide, and beyond them.
const std::vector<std::string>& trickyTokens() {
  static const std::vector<std::string> tokens = {
      "0", "7", "-0", "+5", "-.5", "+.5", ".5", "5.", "-5.", "00.00", ".", "-", "+", "-.", "+.",
      "..5", "5..", "1.2.3", "-1-", "--1", "+-1", "1+", "1e", "1E", "1e+", "1E-", "-1e", ".5e",
      "5.e3", ".e5", "-e5", "e5", "E", "1e5", "1e+05", "-1.5E-3", "1e5.3", "1e5e", "1e+-5",
      "1e--5", "1ee5", "1e.5", "1.5e3.", "0x1A", "0X", "0x", "-0x", "0x.", "0x1p-3", "-0X1.8P+1",
      "0xg", "00x1", "inf", "-INF", "+Infinity", "infinit", "in", "nan", "-nan", "nan(1)", "NaN",
      "1f", "1d", "1,5", "1/2", "1:2", "5%", std::string("1\0" "2", 3), std::string("\0", 1),
      "1\x01", "\x7f" "1", "1\xff", "\xe2\x88\x92" "1",
      "1234567890123456789012345678901234567890", std::string(62, '9'), std::string(63, '9'),
      std::string(64, '9'), std::string(65, '9'), std::string(130, '9'), "-" + std::string(70, '1'),
      std::string(40, '1') + "." + std::string(40, '2') + "e-" + std::string(20, '3'),
      std::string(70, '1') + "x", "." + std::string(63, '1'), std::string(63, '1') + "e",
      std::string(62, '1') + "e+"};
  return tokens;
}

// Each tricky token alone, between numbers with each kind of white space,
// and at each place around the ends of the first and second 64 characters
// of a line of numbers.
TEST(WholeReals, TrickyTokensAsTheGeneralScanReadsThem) {
  const char* const separators[] = {" ", "\t", "\n", "\r\n", "  ", "\v\f", " \t \n"};
  for (const std::string& token : trickyTokens()) {
    expectSameTokens(token);
    for (const char* separator : separators) {
      const std::string s = separator;
      expectSameTokens(s + token + s);
      expectSameTokens("1" + s + token + s + "2.5" + s + "-3");
      expectSameTokens("-0.25" + s + "1e3" + s + token);
    }
    for (std::size_t place = 40; place < 140; ++place) {
      std::string line;
      while (line.size() + 7 <= place) line += line.size() % 3 == 0 ? "-0.5 " : "12 ";
      line.append(place - line.size(), ' ');
      expectSameTokens(line + token + " 0.75 -1 2\n");
      expectSameTokens(line + token);
    }
  }
}

// Texts drawn from the characters of numbers and white space, of lengths
// that span one to three times 64 characters.
TEST(WholeReals, RandomTextsAsTheGeneralScanReadsThem) {
  static const char kAlphabet[] = "0123456789+-.eEx infa\t\n";
  std::mt19937 rng(20261221);
  for (int i = 0; i < 200000; ++i) {
    std::string text(rng() % 200, ' ');
    for (char& ch : text) ch = kAlphabet[rng() % (sizeof kAlphabet - 1)];
    expectSameTokens(text);
  }
}

// Lines of random numbers as files hold them, with white space of random
// kinds and lengths between them and now and then a token that is none.
TEST(WholeReals, RandomNumberLinesAsTheGeneralScanReadsThem) {
  static const char* const kSpaces[] = {" ", " ", " ", "  ", "\t", "\n", " \n", "\r\n"};
  static const char* const kOthers[] = {"1e", "x", "1.2.3", "nan", "-", "0x1p3", "1e+", "SCALARS"};
  samples::RandomDecimals numbers;
  std::mt19937 rng(13572468);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const std::size_t count = rng() % 40;
    for (std::size_t k = 0; k < count; ++k) {
      text += rng() % 50 == 0 ? kOthers[rng() % std::size(kOthers)] : numbers.next();
      text += kSpaces[rng() % std::size(kSpaces)];
    }
    expectSameTokens(text);
  }
}

}  // namespace

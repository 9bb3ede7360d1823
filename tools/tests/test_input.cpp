// The tool's input unit on its own, driven from memory: lines across every
// split of the input into reads, fields, numbers, headers and bad rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input.h"

namespace tool {
namespace {

std::vector<std::string> lines_of(const std::string& data, size_t chunk, size_t max_line,
                                  std::vector<bool>* cut = nullptr) {
  MemorySource src(data, chunk);
  LineReader reader(src, max_line);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) {
    lines.emplace_back(line);
    EXPECT_EQ(reader.number(), lines.size());
    if (cut) cut->push_back(reader.cut());
  }
  return lines;
}

TEST(LineReader, GivesTheSameLinesWhateverTheReadsAre) {
  const std::string data = "a\nbb\r\n\nccc\n\nlast";
  const std::vector<std::string> want = {"a", "bb", "", "ccc", "", "last"};
  for (size_t chunk : {1, 2, 3, 7, 64})
    for (size_t max_line : {8, 1 << 20}) EXPECT_EQ(lines_of(data, chunk, max_line), want) << chunk;
  // A last line without its end, longer than what came before it in the buffer.
  for (size_t chunk : {1, 4, 64})
    EXPECT_EQ(lines_of("a\n0.4124564,0.2126729", chunk, 1 << 20),
              (std::vector<std::string>{"a", "0.4124564,0.2126729"}))
        << chunk;
  EXPECT_EQ(lines_of("x\n", 1, 8), std::vector<std::string>{"x"});
  EXPECT_TRUE(lines_of("", 1, 8).empty());
}

TEST(LineReader, CutsALongLineAndSkipsItsRest) {
  std::vector<bool> cut;
  for (size_t chunk : {1, 5, 100}) {
    cut.clear();
    EXPECT_EQ(lines_of("0123456789abc\nxy\n0123456789", chunk, 8, &cut),
              (std::vector<std::string>{"01234567", "xy", "01234567"}));
    EXPECT_EQ(cut, (std::vector<bool>{true, false, true}));
    // A line of just the limit is whole, whatever its end.
    cut.clear();
    EXPECT_EQ(lines_of("01234567\n01234567\r\n0123456\r8\r\n01234567", chunk, 8, &cut),
              (std::vector<std::string>{"01234567", "01234567", "0123456\r", "01234567"}));
    EXPECT_EQ(cut, (std::vector<bool>{false, false, true, false}));
  }
}

TEST(Fields, SplitAtCommasAndWhiteSpace) {
  const struct {
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {"1,2,3", {"1", "2", "3"}},   {" 1 2\t3 ", {"1", "2", "3"}},
      {"1, 2 ,3", {"1", "2", "3"}}, {"1,,3", {"1", "", "3"}},
      {"1, ,3", {"1", "", "3"}},    {",1", {"", "1"}},
      {"1,2,", {"1", "2"}},         {"\"L*\",\"a b\",c", {"L*", "a b", "c"}},
      {"\"open", {"\"open"}},       {"  ", {}},
  };
  std::vector<std::string_view> got;
  for (const auto& c : cases) {
    split_fields(c.line, got);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.fields) << c.line;
  }
}

TEST(Numbers, ReadWholeFieldsOnly) {
  const double inf = INFINITY;
  const struct {
    const char* text;
    Number kind;
    double value;
  } cases[] = {
      {"1.5", Number::finite, 1.5},
      {"+2", Number::finite, 2},
      {".5", Number::finite, 0.5},
      {"5.", Number::finite, 5},
      {"-0x1p3", Number::finite, -8},
      {"4.9e-324", Number::finite, 4.9e-324},
      {"1e-400", Number::finite, 0},
      {"-inf", Number::nonfinite, -inf},
      {"Infinity", Number::nonfinite, inf},
      {"1e999", Number::out_of_range, inf},
      {"-1e999", Number::out_of_range, -inf},
      {"0x1p99999", Number::out_of_range, inf},
  };
  for (const auto& c : cases) {
    double v = 7;
    EXPECT_EQ(parse_number(c.text, v), c.kind) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  double v = 7;
  EXPECT_EQ(parse_number("-0", v), Number::finite);
  EXPECT_TRUE(std::signbit(v));
  EXPECT_EQ(parse_number("nan", v), Number::nonfinite);
  EXPECT_TRUE(std::isnan(v));
  for (const char* bad : {"", "+", "+-1", "++1", "1.5e", "1.2.3", "0x", " 1", "1 ", "x", "1,5"})
    EXPECT_EQ(parse_number(bad, v), Number::not_a_number) << bad;
}

TEST(Shown, EscapesWhatATerminalWouldActOnAndShortens) {
  EXPECT_EQ(shown("0.1"), "'0.1'");
  EXPECT_EQ(shown("\x1b[31m\t"), "'\\x1B[31m\\t'");
  EXPECT_EQ(shown("\xff\xfe"), "'\\xFF\\xFE'");
  EXPECT_EQ(shown("90\xc2\xb0"), "'90\xc2\xb0'");  // a degree sign stays
  EXPECT_EQ(shown("\xef\xbb\xbf"
                  "1"),
            "'\\uFEFF1'");  // a byte order mark does not
  EXPECT_EQ(shown(std::string(50, 'x')), "'" + std::string(32, 'x') + "'... (50 bytes)");
}

struct Read {
  std::vector<std::vector<double>> rows;
  std::vector<std::string> problems, labels;
};

Read read_all(const std::string& data, std::vector<std::string> names, bool allow = false,
              size_t chunk = 3) {
  MemorySource src(data, chunk);
  RowReader reader(src, std::move(names), allow, "label");
  Read r;
  for (RowReader::Result k; (k = reader.next()) != RowReader::end;) {
    r.rows.emplace_back(reader.values(), reader.values() + 3);
    r.problems.push_back(k == RowReader::bad_row ? reader.problem() : "");
    r.labels.emplace_back(reader.label());
  }
  return r;
}

TEST(Rows, AHeaderPicksTheColumnsByName) {
  const Read r = read_all("\xef\xbb\xbf# patches\nlabel,Z,Y*,X,extra\nA,3,2,1,q\n\nB,6,5,4,r\n",
                          {"X", "Y", "Z"});
  EXPECT_EQ(r.rows, (std::vector<std::vector<double>>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(r.labels, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(r.problems, (std::vector<std::string>{"", ""}));
  try {
    read_all("X,Y\n1,2\n", {"X", "Y", "Z"});
    FAIL() << "a header without Z";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(),
                 "line 1: the header has no column Z (it has 'X', 'Y'); the rows need 3 numbers "
                 "(X Y Z)");
  }
}

TEST(Rows, ABadRowIsNaNWithItsReason) {
  const std::string data = "1 2\n1 2 nan\n1 2 1e999\n1 2 3 4\nX Y Z\n1 2 3\n";
  const Read r = read_all(data, {"X", "Y", "Z"});
  EXPECT_EQ(r.problems, (std::vector<std::string>{
                            "expected 3 numbers (X Y Z), got 2 fields",
                            "Z: 'nan' is not a finite number",
                            "Z: '1e999' is too large for a double",
                            "expected 3 numbers (X Y Z), got 4 fields",
                            "X: 'X' is not a number",  // a header only on the first line
                            "",
                        }));
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(std::isnan(r.rows[i][0])) << i;
  EXPECT_EQ(r.rows[5], (std::vector<double>{1, 2, 3}));
  const Read allowed = read_all(data, {"X", "Y", "Z"}, true);
  EXPECT_EQ(allowed.problems[1], "");
  EXPECT_TRUE(std::isnan(allowed.rows[1][2]));
  EXPECT_EQ(allowed.rows[2][2], INFINITY);
}

TEST(Rows, ALineOverTheLimitIsABadRowAndTheNextIsRead) {
  const size_t limit = 1 << 20;  // the RowReader's
  const std::string pad(limit - 5, ' ');
  const std::string data = "1 2 3" + pad + "\n1 2 3" + pad + "\r\n1 2 3" + pad + " \n4 5 6";
  for (size_t chunk : {4096, 1 << 20}) {
    const Read r = read_all(data, {"X", "Y", "Z"}, false, chunk);
    EXPECT_EQ(r.problems,
              (std::vector<std::string>{"", "", "the line is longer than 1048576 bytes", ""}));
    EXPECT_EQ(r.rows[3], (std::vector<double>{4, 5, 6}));
  }
}

}  // namespace
}  // namespace tool

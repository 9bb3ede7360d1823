// Shared pieces of the tintwell command-line tool: errors, names of
// standards and white points, reading values, writing tables.
#ifndef TINTWELL_TOOLS_COMMON_H
#define TINTWELL_TOOLS_COMMON_H

#include <CLI/CLI.hpp>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "tintwell/tintwell2.h"

namespace tool {

// A bad argument or input row: exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A failure code from the library: exit status 1.
struct LibraryError : std::runtime_error {
  LibraryError(uint32_t code, const std::string& message)
      : std::runtime_error(message), code(code) {}
  uint32_t code;
};

// "COLOUR_E_FAIL" and so on; "unknown result code" for anything else.
const char* code_name(uint32_t code);

// Throws LibraryError naming the call, the code and what it means here.
void check(uint32_t code, const char* call, const char* hint = nullptr);

// ---------------------------------------------------------------------------
// Standards and white points

struct StandardInfo {
  const char* name;   // canonical command-line name
  const char* title;  // what the standard is
  colour_standard index;
  bool primaries;  // has primaries and a white (the matrix builder's input)
  bool white;      // has a white point
  bool curve;      // has a tone table
};

const std::vector<StandardInfo>& standards();
// Case-insensitive; '-', '_', '.' and spaces are ignored ("BT.709" = "bt709").
std::optional<StandardInfo> find_standard(const std::string& name);
std::string standard_names(bool (*keep)(const StandardInfo&));

colour zero_colour();
// A white point from a name (D50, D65, dci, a standard) or from numbers,
// "x,y" (scaled to luminance Y) or "X,Y,Z": X, Y, Z and x, y are set.
colour parse_white(const std::string& spec, double Y, const std::string& option);
// The chromaticities of red, green, blue and white of a standard by name, or
// eight numbers "xr,yr,xg,yg,xb,yb,xw,yw".
struct Primaries {
  colour red, green, blue, white;
  std::string label;
};
Primaries parse_primaries(const std::string& spec, const std::string& option);

// ---------------------------------------------------------------------------
// Values

// A chromaticity read as "x y", or as "X Y Z" turned into x, y by the library.
std::vector<std::string> chromaticity_inputs(bool xyz);
colour chromaticity(const std::vector<double>& v, bool xyz);

double parse_number(const std::string& text, const std::string& what);
// Splits at commas and white space.
std::vector<std::string> split_fields(const std::string& line);

// Output format and precision shared by every subcommand.
enum class Format { text, csv, json, cube };
struct Output {
  Format format = Format::text;
  int precision = 0;  // significant digits; 0: the shortest that reads back
  std::string file;   // empty: standard output
};
// Accepts one of the names (case-insensitive) and hands the option the
// value as its integer, which CLI11 reads into an enumeration or a number.
template <typename T>
CLI::Validator choice(const std::vector<std::pair<std::string, T>>& names) {
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : ", ") + n.first;
  return CLI::Validator(
      [names, list](std::string& s) -> std::string {
        std::string lower;
        for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& n : names)
          if (n.first == lower) {
            s = std::to_string(static_cast<long long>(n.second));
            return "";
          }
        return "'" + s + "' is not one of " + list;
      },
      "one of " + list);
}

// Adds --format (text, csv, json, and cube when allowed), --precision and,
// when with_file, -o/--output.
void add_output_options(CLI::App& app, Output& out, bool cube = false, bool with_file = false);
std::string format_number(double v, int precision);

// A table of results: numbers or text in named columns; an empty cell is
// blank in text and CSV and null in JSON.
using Cell = std::variant<std::monostate, double, std::string>;
struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<Cell>> rows;
};
void write_table(std::ostream& os, const Table& t, const Output& out);

// Calls `visit` on every group of inputs.size() numbers: from the arguments
// if there are any, otherwise from the lines of standard input (one colour a
// line, blank lines and lines starting with '#' skipped, a first line without
// numbers taken as a header). Errors name the argument or the line number.
using RowVisitor = std::function<void(const std::vector<double>&)>;
void for_each_row(const std::vector<std::string>& args, const std::vector<std::string>& inputs,
                  const RowVisitor& visit);
// As for_each_row, collecting the results in a table that is written, also
// when a later row fails.
using RowFunction = std::function<std::vector<Cell>(const std::vector<double>&)>;
void run_rows(const std::vector<std::string>& args, const std::vector<std::string>& inputs,
              Table table, const Output& out, const RowFunction& row);

// Opens the output file when one is given; otherwise standard output.
class Sink {
 public:
  explicit Sink(const std::string& file);
  std::ostream& stream() { return *os_; }

 private:
  std::ofstream file_;
  std::ostream* os_ = &std::cout;
};

// Owns a matrix handle and releases it.
class Matrix {
 public:
  Matrix() = default;
  ~Matrix() { Colour_ReleaseMatrix(&h_); }
  Matrix(const Matrix&) = delete;
  Matrix& operator=(const Matrix&) = delete;
  void** out() { return &h_; }
  void* get() const { return h_; }

 private:
  void* h_ = nullptr;
};

}  // namespace tool

#endif

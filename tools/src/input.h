// Reading the tool's input: rows of numbers, one a line, from a file
// descriptor or from memory. This unit uses the standard library only and
// keeps no global state, so a test or a fuzz target can drive it from a buffer.
#ifndef TINTWELL_TOOLS_INPUT_H
#define TINTWELL_TOOLS_INPUT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// Input that cannot be read on: a read error, or a header without a column
// that the rows need.
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A source that fails to read: the message names it.
struct ReadError : InputError {
  using InputError::InputError;
};

// Where the bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to n bytes into buf; 0 at the end of the input. Throws InputError.
  virtual size_t read(char* buf, size_t n) = 0;
};

// A buffer in memory, handed out at most `chunk` bytes a read.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view data, size_t chunk = SIZE_MAX)
      : data_(data), chunk_(chunk) {}
  size_t read(char* buf, size_t n) override;

 private:
  std::string_view data_;
  size_t chunk_;
};

// A file descriptor. `before_wait` runs before every read, which may wait
// for a slow producer: the caller delivers the output it holds.
class FileSource : public ByteSource {
 public:
  FileSource(int fd, std::string name, std::function<void()> before_wait = {})
      : fd_(fd), name_(std::move(name)), before_wait_(std::move(before_wait)) {}
  size_t read(char* buf, size_t n) override;

 private:
  int fd_;
  std::string name_;
  std::function<void()> before_wait_;
};

// Lines of a source, without their end ("\n" or "\r\n"). A line longer than
// `max_line` bytes is cut there and the rest of it skipped.
class LineReader {
 public:
  explicit LineReader(ByteSource& src, size_t max_line = 1 << 20);
  // The next line; false at the end of the input. The view lives until the
  // next call.
  bool next(std::string_view& line);
  size_t number() const { return number_; }  // of the last line, from 1
  bool cut() const { return cut_; }          // the last line was too long

 private:
  bool fill();
  void skip_rest_of_line();
  ByteSource& src_;
  size_t max_line_;
  std::vector<char> buf_;
  size_t begin_ = 0, end_ = 0;
  bool eof_ = false, cut_ = false;
  size_t number_ = 0;
};

// How a field reads as a number.
enum class Number { finite, nonfinite, out_of_range, not_a_number };
// A whole field as a double: decimal or hexadecimal with an optional sign,
// nan, inf. Out of range means too large for a double (value is then +-inf).
Number parse_number(std::string_view text, double& value);

// Splits a line at commas and white space; two commas with nothing between
// them enclose an empty field. A field in double quotes loses them.
void split_fields(std::string_view line, std::vector<std::string_view>& fields);

// The length of the well-formed UTF-8 sequence that starts s, and its code
// point; 0 when there is none.
size_t utf8_sequence(std::string_view s, unsigned& cp);

// A token as a message shows it: quoted, non-printable bytes escaped, long
// tokens shortened.
std::string shown(std::string_view token);

// Rows of named numbers. A source may start with a UTF-8 byte order mark;
// blank lines and lines starting with '#' are skipped; a first line without
// numbers is a header, which picks the columns by name (others are ignored).
// Without a header a row holds the numbers in order and nothing else.
class RowReader {
 public:
  enum Result { row, bad_row, end };
  // `names` are the columns the rows must give; a header may also name the
  // optional `label` column, whose text label() returns.
  RowReader(ByteSource& src, std::vector<std::string> names, bool allow_nonfinite,
            std::string label = "");
  // The next row. A row that cannot be read (too few or many fields, a field
  // that is not a number, a non-finite number unless allowed) is a bad_row
  // with every value NaN and problem() saying why, by field.
  Result next();
  const double* values() const { return values_.data(); }
  const std::string& problem() const { return problem_; }
  size_t line() const { return lines_.number(); }
  std::string_view label() const { return label_; }

 private:
  void read_header(const std::vector<std::string_view>& fields);
  bool parse_row(const std::vector<std::string_view>& fields);
  bool fail(const std::string& why);
  LineReader lines_;
  std::vector<std::string> names_;
  bool allow_nonfinite_;
  std::string label_name_;
  bool first_ = true;
  size_t header_width_ = 0;      // 0: no header
  std::vector<size_t> columns_;  // field of each name
  size_t label_column_ = SIZE_MAX;
  std::vector<std::string_view> fields_;
  std::vector<double> values_;
  std::string problem_;
  std::string_view label_;
};

// "3 numbers (X Y Z)"
std::string expected_numbers(const std::vector<std::string>& names);

}  // namespace tool

#endif

#include "input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tool {

size_t MemorySource::read(char* buf, size_t n) {
  const size_t k = std::min({n, chunk_, data_.size()});
  std::memcpy(buf, data_.data(), k);
  data_.remove_prefix(k);
  return k;
}

size_t FileSource::read(char* buf, size_t n) {
  if (before_wait_) before_wait_();
  while (true) {
    const ssize_t k = ::read(fd_, buf, n);
    if (k >= 0) return static_cast<size_t>(k);
    if (errno != EINTR) throw ReadError("cannot read " + name_ + ": " + std::strerror(errno));
  }
}

// ---------------------------------------------------------------------------
// Lines

LineReader::LineReader(ByteSource& src, size_t max_line)
    : src_(src), max_line_(max_line), buf_(std::min<size_t>(max_line + 2, 1 << 16)) {}

// Reads more after the unread bytes; when the buffer is full, moves them to
// the front first (only then, so that a line in small reads costs linear
// time), or grows it up to one line of max_line bytes and its end, "\r\n".
// False at the end.
bool LineReader::fill() {
  if (eof_) return false;
  if (end_ == buf_.size()) {
    std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buf_.size()) buf_.resize(std::min(2 * buf_.size(), max_line_ + 2));
  const size_t k = src_.read(buf_.data() + end_, buf_.size() - end_);
  if (k == 0) eof_ = true;
  end_ += k;
  return k > 0;
}

void LineReader::skip_rest_of_line() {
  while (true) {
    const char* nl =
        static_cast<const char*>(std::memchr(buf_.data() + begin_, '\n', end_ - begin_));
    if (nl) {
      begin_ = static_cast<size_t>(nl - buf_.data()) + 1;
      return;
    }
    begin_ = end_;
    if (!fill()) return;
  }
}

bool LineReader::next(std::string_view& line) {
  if (cut_) skip_rest_of_line();
  cut_ = false;
  while (true) {
    const char* start = buf_.data() + begin_;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const size_t len = nl ? static_cast<size_t>(nl - start) : end_ - begin_;
    // A line of max_line bytes may still end in "\r\n". The bytes move when
    // more are read: look again.
    if (!nl && len < max_line_ + 2 && !eof_) {
      fill();
      continue;
    }
    if (!nl && len == 0) return false;  // the end, after a last line with its end
    ++number_;
    size_t text = len > 0 && start[len - 1] == '\r' ? len - 1 : len;
    cut_ = text > max_line_;
    if (cut_) text = max_line_;
    begin_ += cut_ ? text : nl ? len + 1 : len;
    line = std::string_view(start, text);
    return true;
  }
}

// ---------------------------------------------------------------------------
// Fields and numbers

namespace {

bool is_hex(const char* p, const char* e) {
  if (p != e && *p == '-') ++p;
  return e - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
}

Number classify(double v) {
  return std::isfinite(v) ? Number::finite : Number::nonfinite;
}

// strtod reads what from_chars does not: hexadecimal numbers, and gives the
// infinity or the subnormal for a number out of range.
Number parse_with_strtod(std::string_view text, double& value) {
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return Number::not_a_number;
  value = v;
  if (errno == ERANGE && std::isinf(v)) return Number::out_of_range;
  return classify(v);
}

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

Number parse_number(std::string_view text, double& value) {
  const char* p = text.data();
  const char* e = p + text.size();
  if (p != e && *p == '+') {
    ++p;
    if (p == e || *p == '-' || *p == '+') return Number::not_a_number;
    text.remove_prefix(1);
  }
  if (p == e) return Number::not_a_number;
  double v = 0;
  const auto r = std::from_chars(p, e, v);
  if (r.ec == std::errc() && r.ptr == e) {
    value = v;
    return classify(v);
  }
  if (r.ec == std::errc::result_out_of_range || is_hex(p, e)) return parse_with_strtod(text, value);
  return Number::not_a_number;
}

void split_fields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  bool after_comma = false, seen = false;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    const char c = line[i];
    if (is_space(c)) {
      ++i;
    } else if (c == ',') {
      if (after_comma || !seen) fields.emplace_back();
      after_comma = seen = true;
      ++i;
    } else {
      size_t j = i;
      if (c == '"') {
        const size_t close = line.find('"', i + 1);
        if (close != std::string_view::npos) {
          fields.push_back(line.substr(i + 1, close - i - 1));
          i = close + 1;
          after_comma = false;
          seen = true;
          continue;
        }
      }
      while (j < n && line[j] != ',' && !is_space(line[j])) ++j;
      fields.push_back(line.substr(i, j - i));
      i = j;
      after_comma = false;
      seen = true;
    }
  }
}

size_t utf8_sequence(std::string_view text, unsigned& cp) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  if (n == 0) return 0;
  const unsigned c = s[0];
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t len = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (c >= 0xF5 || len == 0 || len > n) return 0;
  cp = c & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    if ((s[k] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (s[k] & 0x3F);
  }
  const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0;
  return len;
}

std::string shown(std::string_view token) {
  const size_t limit = 40, keep = 32;
  const std::string_view part = token.size() > limit ? token.substr(0, keep) : token;
  std::string r = "'";
  char esc[16];
  const auto* s = reinterpret_cast<const unsigned char*>(part.data());
  for (size_t i = 0; i < part.size();) {
    const unsigned c = s[i];
    unsigned cp = 0;
    const size_t len = c < 0x80 ? 0 : utf8_sequence(part.substr(i), cp);
    if (c >= 0x20 && c < 0x7F) {
      r += static_cast<char>(c);
      ++i;
    } else if (len > 0 && cp >= 0xA0 && cp != 0xFEFF && cp != 0x2028 && cp != 0x2029) {
      r.append(part.data() + i, len);
      i += len;
    } else if (len > 0) {
      std::snprintf(esc, sizeof esc, "\\u%04X", cp);
      r += esc;
      i += len;
    } else {
      std::snprintf(esc, sizeof esc, c == '\t' ? "\\t" : "\\x%02X", c);
      r += esc;
      ++i;
    }
  }
  r += "'";
  if (part.size() < token.size()) r += "... (" + std::to_string(token.size()) + " bytes)";
  return r;
}

std::string expected_numbers(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : " ") + n;
  return std::to_string(names.size()) + (names.size() == 1 ? " number (" : " numbers (") + list +
         ")";
}

// ---------------------------------------------------------------------------
// Rows

RowReader::RowReader(ByteSource& src, std::vector<std::string> names, bool allow_nonfinite,
                     std::string label)
    : lines_(src),
      names_(std::move(names)),
      allow_nonfinite_(allow_nonfinite),
      label_name_(std::move(label)),
      values_(names_.size()) {}

namespace {

bool is_comment_or_blank(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && is_space(line[i])) ++i;
  return i == line.size() || line[i] == '#';
}

bool any_number(const std::vector<std::string_view>& fields) {
  double v;
  for (const auto f : fields)
    if (parse_number(f, v) != Number::not_a_number) return true;
  return false;
}

// A header name matches with or without a trailing star ("L*" for L).
bool names_column(std::string_view field, const std::string& name) {
  if (!field.empty() && field.back() == '*') field.remove_suffix(1);
  return field == name;
}

}  // namespace

RowReader::Result RowReader::next() {
  std::string_view line;
  label_ = {};
  while (lines_.next(line)) {
    if (lines_.number() == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (lines_.cut()) {
      first_ = false;
      fail("the line is longer than " + std::to_string(line.size()) + " bytes");
      return bad_row;
    }
    if (is_comment_or_blank(line)) continue;
    split_fields(line, fields_);
    if (first_) {
      first_ = false;
      if (!any_number(fields_)) {
        read_header(fields_);
        continue;
      }
    }
    return parse_row(fields_) ? row : bad_row;
  }
  return end;
}

void RowReader::read_header(const std::vector<std::string_view>& fields) {
  std::string list;
  for (const auto f : fields) list += (list.empty() ? "" : ", ") + shown(f);
  header_width_ = fields.size();
  columns_.clear();
  for (const auto& name : names_) {
    size_t i = 0;
    while (i < fields.size() && !names_column(fields[i], name)) ++i;
    if (i == fields.size())
      throw InputError("line " + std::to_string(line()) + ": the header has no column " + name +
                       " (it has " + list + "); the rows need " + expected_numbers(names_));
    columns_.push_back(i);
  }
  for (size_t i = 0; i < fields.size() && !label_name_.empty(); ++i)
    if (names_column(fields[i], label_name_)) {
      label_column_ = i;
      break;
    }
}

bool RowReader::fail(const std::string& why) {
  problem_ = why;
  std::fill(values_.begin(), values_.end(), std::nan(""));
  return false;
}

bool RowReader::parse_row(const std::vector<std::string_view>& fields) {
  const size_t width = header_width_ ? header_width_ : names_.size();
  if (fields.size() != width)
    return fail(header_width_
                    ? "expected " + std::to_string(width) + " fields as the header names, got " +
                          std::to_string(fields.size())
                    : "expected " + expected_numbers(names_) + ", got " +
                          std::to_string(fields.size()) + " fields");
  for (size_t k = 0; k < names_.size(); ++k) {
    const std::string_view f = fields[header_width_ ? columns_[k] : k];
    switch (parse_number(f, values_[k])) {
      case Number::finite:
        break;
      case Number::nonfinite:
        if (!allow_nonfinite_) return fail(names_[k] + ": " + shown(f) + " is not a finite number");
        break;
      case Number::out_of_range:
        if (!allow_nonfinite_)
          return fail(names_[k] + ": " + shown(f) + " is too large for a double");
        break;
      case Number::not_a_number:
        return fail(names_[k] + ": " +
                    (f.empty() ? "the field is empty" : shown(f) + " is not a number"));
    }
  }
  if (label_column_ < fields.size()) label_ = fields[label_column_];
  return true;
}

}  // namespace tool

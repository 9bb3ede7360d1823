#include "common.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tool {

const char* code_name(uint32_t code) {
  switch (code) {
    case COLOUR_OK:
      return "COLOUR_OK";
    case COLOUR_E_FAIL:
      return "COLOUR_E_FAIL";
    case COLOUR_E_INVALIDARG:
      return "COLOUR_E_INVALIDARG";
    case COLOUR_E_SIZE:
      return "COLOUR_E_SIZE";
    case COLOUR_E_UNEXPECTED:
      return "COLOUR_E_UNEXPECTED";
    case COLOUR_E_RANGE:
      return "COLOUR_E_RANGE";
    case COLOUR_E_ZERO_DIVIDE:
      return "COLOUR_E_ZERO_DIVIDE";
    default:
      return "unknown result code";
  }
}

void check(uint32_t code, const char* call, const char* hint) {
  if ((code & 0x80000000u) == 0) return;
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
  std::string msg = std::string(call) + " returned " + code_name(code) + " (" + hex + ")";
  if (hint) msg += ": " + std::string(hint);
  throw LibraryError(code, msg);
}

// ---------------------------------------------------------------------------
// Standards and white points

const std::vector<StandardInfo>& standards() {
  static const std::vector<StandardInfo> list = {
      {"adobe-rgb", "Adobe RGB (1998)", StdADOBE_RGB, true, true, true},
      {"srgb", "sRGB (IEC 61966-2-1)", StdSRGB, true, true, true},
      {"ebu", "EBU Tech. 3213", StdEBU, true, true, true},
      {"bt709", "ITU-R BT.709", StdREC709, true, true, true},
      {"bt1886", "ITU-R BT.1886", StdREC1886, true, true, true},
      {"bt2020", "ITU-R BT.2020", StdREC2020, true, true, true},
      {"smpte-c", "SMPTE-C (RP 145)", StdSMPTE_C, true, true, true},
      {"dci-p3", "DCI-P3", StdDCI, true, true, true},
      {"d50", "CIE D50", StdD50, false, true, false},
      {"d65", "CIE D65", StdD65, false, true, false},
      {"pq", "SMPTE ST 2084 (PQ)", StdPQ, false, false, true},
      {"hlg", "ITU-R BT.2100 HLG", StdHLG, false, false, true},
  };
  return list;
}

static std::string squash(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '-' && c != '_' && c != '.' && c != ' ')
      r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::optional<StandardInfo> find_standard(const std::string& name) {
  static const struct {
    const char* alias;
    const char* name;
  } aliases[] = {{"rec709", "bt709"},     {"rec1886", "bt1886"}, {"rec2020", "bt2020"},
                 {"p3", "dci-p3"},        {"dci", "dci-p3"},     {"oprgb", "adobe-rgb"},
                 {"smpte170m", "smpte-c"}};
  std::string key = squash(name);
  for (const auto& a : aliases)
    if (key == a.alias) key = squash(a.name);
  for (const auto& s : standards())
    if (squash(s.name) == key) return s;
  return std::nullopt;
}

std::string standard_names(bool (*keep)(const StandardInfo&)) {
  std::string r;
  for (const auto& s : standards()) {
    if (!keep(s)) continue;
    if (!r.empty()) r += ", ";
    r += s.name;
  }
  return r;
}

colour zero_colour() {
  colour c;
  std::memset(&c, 0, sizeof c);
  return c;
}

static std::vector<double> parse_list(const std::string& spec, const std::string& option) {
  std::vector<double> v;
  for (const auto& f : split_fields(spec)) v.push_back(parse_number(f, option));
  return v;
}

static bool looks_numeric(const std::string& s) {
  return !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' ||
                        s[0] == '+' || s[0] == '.');
}

colour parse_white(const std::string& spec, double Y, const std::string& option) {
  colour w = zero_colour();
  if (!looks_numeric(spec)) {
    const auto s = find_standard(spec);
    if (!s || !s->white)
      throw UsageError(option + ": '" + spec + "' is not a white point; expected one of " +
                       standard_names([](const StandardInfo& i) { return i.white; }) +
                       " (dci: the DCI white), x,y or X,Y,Z");
    check(Colour_getStandardWhitePointValue(&w, s->index), "Colour_getStandardWhitePointValue");
  } else {
    const auto v = parse_list(spec, option);
    if (v.size() == 3) {
      w.X = v[0];
      w.Y = v[1];
      w.Z = v[2];
      Colour_XYZ2xy(&w, w);  // x, y stay 0 for a zero sum; the caller's call reports it
      return w;
    }
    if (v.size() != 2)
      throw UsageError(option + ": expected a name, x,y or X,Y,Z, got " + std::to_string(v.size()) +
                       " numbers");
    w.x = v[0];
    w.y = v[1];
  }
  w.Y = Y;
  colour XYZ = w;
  check(Colour_Yxy2XYZ(&XYZ, w), "Colour_Yxy2XYZ", "a white point needs y > 0");
  XYZ.x = w.x;  // keep the chromaticity as given
  XYZ.y = w.y;
  return XYZ;
}

Primaries parse_primaries(const std::string& spec, const std::string& option) {
  Primaries p;
  colour rgbw[5];
  if (!looks_numeric(spec)) {
    const auto s = find_standard(spec);
    if (!s || !s->primaries)
      throw UsageError(option + ": '" + spec + "' has no primaries; expected one of " +
                       standard_names([](const StandardInfo& i) { return i.primaries; }) +
                       " or eight numbers xr,yr,xg,yg,xb,yb,xw,yw");
    check(Colour_getStandardRGBWgamutValue(rgbw, s->index), "Colour_getStandardRGBWgamutValue");
    p.label = s->name;
  } else {
    const auto v = parse_list(spec, option);
    if (v.size() != 8)
      throw UsageError(option + ": expected eight numbers xr,yr,xg,yg,xb,yb,xw,yw, got " +
                       std::to_string(v.size()));
    for (int i = 0; i < 4; ++i) {
      rgbw[i] = zero_colour();
      rgbw[i].x = v[2 * i];
      rgbw[i].y = v[2 * i + 1];
    }
    p.label = "custom";
  }
  p.red = rgbw[0];
  p.green = rgbw[1];
  p.blue = rgbw[2];
  p.white = rgbw[3];
  return p;
}

// ---------------------------------------------------------------------------
// Values

std::vector<std::string> chromaticity_inputs(bool xyz) {
  return xyz ? std::vector<std::string>{"X", "Y", "Z"} : std::vector<std::string>{"x", "y"};
}

colour chromaticity(const std::vector<double>& v, bool xyz) {
  colour c = zero_colour();
  if (!xyz) {
    c.x = v[0];
    c.y = v[1];
    return c;
  }
  c.X = v[0];
  c.Y = v[1];
  c.Z = v[2];
  check(Colour_XYZ2xy(&c, c), "Colour_XYZ2xy", "X + Y + Z is 0");
  return c;
}

double parse_number(const std::string& text, const std::string& what) {
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s, &end);
  if (text.empty() || end != s + text.size() || std::isspace(static_cast<unsigned char>(s[0])))
    throw UsageError(what + ": '" + text + "' is not a number");
  if (errno == ERANGE && std::isinf(v))
    throw UsageError(what + ": '" + text + "' is too large for a double");
  return v;
}

std::vector<std::string> split_fields(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool had_comma = false;
  auto flush = [&](bool comma) {
    if (!cur.empty() || (comma && had_comma)) out.push_back(cur);
    cur.clear();
  };
  for (char c : line) {
    if (c == ',') {
      flush(true);
      had_comma = true;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      flush(false);
    } else {
      cur += c;
    }
  }
  flush(false);
  return out;
}

void add_output_options(CLI::App& app, Output& out, bool cube, bool with_file) {
  std::vector<std::pair<std::string, Format>> formats = {
      {"text", Format::text}, {"csv", Format::csv}, {"json", Format::json}};
  if (cube) formats.push_back({"cube", Format::cube});
  app.add_option("-f,--format", out.format,
                 cube ? "Output format: text (aligned columns), csv, json or cube (1D LUT)"
                      : "Output format: text (aligned columns), csv or json")
      ->transform(choice(formats))
      ->default_str("text");
  app.add_option("-p,--precision", out.precision,
                 "Significant digits (default: the fewest that read back as the same double)")
      ->check(CLI::Range(1, 17));
  if (with_file)
    app.add_option("-o,--output", out.file, "Write to FILE instead of standard output");
}

std::string format_number(double v, int precision) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char buf[64];
  const auto r =
      precision > 0 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision)
                    : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

static std::string cell_text(const Cell& c, int precision) {
  if (const double* d = std::get_if<double>(&c)) return format_number(*d, precision);
  if (const std::string* s = std::get_if<std::string>(&c)) return *s;
  return "";
}

static std::string csv_field(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string r = "\"";
  for (char c : s) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

static nlohmann::ordered_json json_value(const Cell& c, int precision) {
  if (const double* d = std::get_if<double>(&c)) {
    if (!std::isfinite(*d)) return nullptr;  // JSON has no NaN or infinity
    // Round through the decimal text so that --precision applies to JSON too.
    return precision > 0 ? std::strtod(format_number(*d, precision).c_str(), nullptr) : *d;
  }
  if (const std::string* s = std::get_if<std::string>(&c)) return *s;
  return nullptr;
}

void write_table(std::ostream& os, const Table& t, const Output& out) {
  const size_t n = t.columns.size();
  if (out.format == Format::json) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& r : t.rows) {
      nlohmann::ordered_json o = nlohmann::ordered_json::object();
      for (size_t i = 0; i < n; ++i) o[t.columns[i]] = json_value(r[i], out.precision);
      rows.push_back(o);
    }
    os << rows.dump(2) << '\n';
    return;
  }
  std::vector<std::vector<std::string>> text;
  text.push_back(t.columns);
  for (const auto& r : t.rows) {
    std::vector<std::string> line;
    for (const auto& c : r) line.push_back(cell_text(c, out.precision));
    text.push_back(line);
  }
  if (out.format == Format::csv) {
    for (const auto& line : text)
      for (size_t i = 0; i < n; ++i) os << csv_field(line[i]) << (i + 1 < n ? "," : "\n");
    return;
  }
  // Aligned text: numbers right-aligned, text columns left-aligned.
  std::vector<size_t> width(n, 0);
  std::vector<bool> left(n, false);
  for (const auto& line : text)
    for (size_t i = 0; i < n; ++i) width[i] = std::max(width[i], line[i].size());
  for (const auto& r : t.rows)
    for (size_t i = 0; i < n; ++i) left[i] = left[i] || std::holds_alternative<std::string>(r[i]);
  for (const auto& line : text) {
    std::string s;
    for (size_t i = 0; i < n; ++i) {
      const std::string pad(width[i] - line[i].size(), ' ');
      s += left[i] ? line[i] + pad : pad + line[i];
      if (i + 1 < n) s += "  ";
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    os << s << '\n';
  }
}

// ---------------------------------------------------------------------------
// Rows

static std::string expected(const std::vector<std::string>& inputs) {
  std::string names;
  for (const auto& i : inputs) names += (names.empty() ? "" : " ") + i;
  return std::to_string(inputs.size()) + " numbers (" + names + ")";
}

static std::vector<double> row_from_line(const std::vector<std::string>& fields,
                                         const std::vector<std::string>& inputs,
                                         const std::string& where) {
  if (fields.size() != inputs.size())
    throw UsageError(where + ": expected " + expected(inputs) + ", got " +
                     std::to_string(fields.size()) + " fields");
  std::vector<double> v;
  for (size_t i = 0; i < fields.size(); ++i)
    v.push_back(parse_number(fields[i], where + ", " + inputs[i]));
  return v;
}

static bool has_number(const std::vector<std::string>& fields) {
  for (const auto& f : fields) {
    char* end = nullptr;
    std::strtod(f.c_str(), &end);
    if (end != f.c_str()) return true;
  }
  return false;
}

void for_each_row(const std::vector<std::string>& args, const std::vector<std::string>& inputs,
                  const RowVisitor& visit) {
  const size_t width = inputs.size();
  auto emit = [&](const std::vector<double>& v, const std::string& where) {
    try {
      visit(v);
    } catch (const LibraryError& e) {
      throw LibraryError(e.code, where + ": " + e.what());
    } catch (const UsageError& e) {
      throw UsageError(where + ": " + e.what());
    }
  };
  if (!args.empty()) {
    std::vector<std::string> fields;
    for (const auto& a : args)
      for (const auto& f : split_fields(a)) fields.push_back(f);
    if (fields.size() % width != 0)
      throw UsageError("VALUES: expected " + expected(inputs) + " per colour, got " +
                       std::to_string(fields.size()) + " numbers");
    for (size_t i = 0; i < fields.size(); i += width) {
      const std::vector<std::string> one(fields.begin() + i, fields.begin() + i + width);
      const std::string where = "VALUES, colour " + std::to_string(i / width + 1);
      emit(row_from_line(one, inputs, where), where);
    }
    return;
  }
  if (isatty(STDIN_FILENO))
    std::cerr << "reading " << expected(inputs)
              << " a line from standard input (end with Ctrl-D)\n";
  std::string line;
  size_t number = 0;
  bool first = true;
  while (std::getline(std::cin, line)) {
    ++number;
    const auto fields = split_fields(line);
    if (fields.empty() || fields[0][0] == '#') continue;
    const bool header = first && !has_number(fields);
    first = false;
    if (header) continue;
    const std::string where = "line " + std::to_string(number);
    emit(row_from_line(fields, inputs, where), where);
  }
}

void run_rows(const std::vector<std::string>& args, const std::vector<std::string>& inputs,
              Table table, const Output& out, const RowFunction& row) {
  try {
    for_each_row(args, inputs, [&](const std::vector<double>& v) { table.rows.push_back(row(v)); });
  } catch (...) {
    if (!table.rows.empty()) write_table(std::cout, table, out);  // the rows before the bad one
    throw;
  }
  write_table(std::cout, table, out);
}

// ---------------------------------------------------------------------------
// Output file

Sink::Sink(const std::string& file) {
  if (file.empty() || file == "-") return;
  file_.open(file, std::ios::binary);
  if (!file_) throw UsageError("--output: cannot write '" + file + "': " + std::strerror(errno));
  os_ = &file_;
}

}  // namespace tool

// matrix: RGB/XYZ matrices from a standard's or given primaries and white,
// combined source to target, normalised, and applied to colours.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "common.h"

namespace tool {
namespace {

enum class Normalize { none, y, max_row };

struct Options {
  std::string from, to;
  std::string white, to_white;
  bool inverse = false;
  Normalize normalize = Normalize::none;
  bool apply = false;
  std::vector<std::string> values;
  Output out;
};

void build(Matrix& m, direction dir, const Primaries& p) {
  check(Colour_GetMatrix(m.out(), dir, p.red, p.green, p.blue, p.white), "Colour_GetMatrix");
}

Primaries primaries(const std::string& spec, const std::string& white, const std::string& option,
                    const std::string& white_option) {
  Primaries p = parse_primaries(spec, option);
  if (!white.empty()) {
    const colour w = parse_white(white, 1.0, white_option);
    p.white.x = w.x;
    p.white.y = w.y;
  }
  return p;
}

void write_matrix(const Matrix& m, const std::vector<std::string>& rows,
                  const std::vector<std::string>& cols, const Output& out) {
  double v[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      check(Colour_GetMatrixValue(&v[r][c], m.get(), r, c), "Colour_GetMatrixValue");
  if (out.format == Format::json) {
    nlohmann::ordered_json j = {
        {"rows", rows}, {"columns", cols}, {"matrix", nlohmann::ordered_json::array()}};
    for (const auto& row : v) {
      nlohmann::ordered_json r = nlohmann::ordered_json::array();
      for (double d : row)
        r.push_back(
            out.precision > 0 ? std::strtod(format_number(d, out.precision).c_str(), nullptr) : d);
      j["matrix"].push_back(r);
    }
    std::cout << j.dump(2) << '\n';
    return;
  }
  Table t;
  t.columns = {""};
  t.columns.insert(t.columns.end(), cols.begin(), cols.end());
  for (int r = 0; r < 3; ++r) t.rows.push_back({rows[r], v[r][0], v[r][1], v[r][2]});
  write_table(std::cout, t, out);
}

void run(const Options& o) {
  if (o.from.empty()) throw UsageError("--from: a standard or eight numbers is required");
  if (o.inverse && !o.to.empty())
    throw UsageError("--inverse: not with --to, which already gives an RGB to RGB matrix");
  const Primaries src = primaries(o.from, o.white, "--from", "--white");
  Matrix m;
  std::vector<std::string> rows = {"X", "Y", "Z"}, cols = {"R", "G", "B"};
  if (o.to.empty()) {
    build(m, o.inverse ? XYZ2RGB : RGB2XYZ, src);
    if (o.inverse) std::swap(rows, cols);
  } else {
    // RGB of the source to XYZ, then XYZ to RGB of the target.
    const Primaries dst = primaries(o.to, o.to_white, "--to", "--to-white");
    Matrix first, second;
    build(first, RGB2XYZ, src);
    build(second, XYZ2RGB, dst);
    check(Colour_GetMultiMatrix(m.out(), first.get(), second.get()), "Colour_GetMultiMatrix");
    rows = {"R'", "G'", "B'"};
  }
  if (o.normalize == Normalize::y) {
    check(Colour_NormalizeMatrix_byY(m.out()), "Colour_NormalizeMatrix_byY");
  } else if (o.normalize == Normalize::max_row) {
    check(Colour_NormalizeMatrix_byAllRow(m.out()), "Colour_NormalizeMatrix_byAllRow",
          "no row of the matrix has a positive sum");
  }
  if (!o.apply) {
    if (!o.values.empty()) throw UsageError("VALUES: given without --apply");
    write_matrix(m, rows, cols, o.out);
    return;
  }
  Table t;
  t.columns = rows;
  run_rows(o.values, cols, t, o.out, [&](const std::vector<double>& v) {
    double r[3];
    check(Colour_ConvUsingMatrix(&r[0], &r[1], &r[2], m.get(), v[0], v[1], v[2]),
          "Colour_ConvUsingMatrix");
    return std::vector<Cell>{r[0], r[1], r[2]};
  });
}

}  // namespace

void add_matrix(CLI::App& app) {
  auto o = std::make_shared<Options>();
  auto* sub = app.add_subcommand(
      "matrix", "RGB to XYZ matrices (and back, or RGB to RGB) from primaries and a white");
  sub->add_option("--from", o->from,
                  "Source primaries: a standard (srgb, bt709, bt2020, dci-p3, ...) or "
                  "xr,yr,xg,yg,xb,yb,xw,yw")
      ->required();
  sub->add_option("--to", o->to, "Target primaries for an RGB to RGB matrix, as --from");
  sub->add_option("-w,--white", o->white, "Source white instead of the standard's own");
  sub->add_option("--to-white", o->to_white, "Target white instead of the standard's own");
  sub->add_flag("-i,--inverse", o->inverse, "Build the XYZ to RGB matrix");
  const std::vector<std::pair<std::string, Normalize>> norms = {{"y", Normalize::y},
                                                                {"max-row", Normalize::max_row}};
  sub->add_option("-n,--normalize", o->normalize,
                  "Normalise: y (the Y row sums to 1) or max-row (the largest row sums to 1)")
      ->transform(choice(norms));
  sub->add_flag("-a,--apply", o->apply,
                "Apply the matrix to colours from VALUES or standard input instead of printing it");
  sub->add_option("VALUES", o->values, "Three components a colour, with --apply");
  add_output_options(*sub, o->out);
  sub->footer(
      "Examples:\n  tintwell matrix --from srgb\n  tintwell matrix --from srgb --inverse\n"
      "  tintwell matrix --from bt709 --to bt2020 --apply 1 0 0\n"
      "  tintwell matrix --from dci-p3 --white D65 --normalize max-row");
  sub->callback([o] { run(*o); });
}

}  // namespace tool

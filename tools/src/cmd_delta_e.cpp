// delta-e: CIE76 (with its lightness, chroma and hue parts), CIE94,
// CIEDE2000 and CIE 1976 u*v* colour differences.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>

#include "commands.h"
#include "common.h"

namespace tool {
namespace {

enum Method : unsigned { cie76 = 1, cie94 = 2, ciede2000 = 4, cieuv = 8, all = 15 };

const char* kZeroWhite = "a component of the white is 0";

void add_differences(std::vector<Cell>& row, unsigned methods, const colour& c1, const colour& c2,
                     const colour& white, const double k[3]) {
  if (methods & cie76) {
    double dE, dL, dC, dH;
    check(Colour_cieDeltaE(&dE, &dL, &dC, &dH, c1, c2, white), "Colour_cieDeltaE", kZeroWhite);
    row.insert(row.end(), {dE, dL, dC, dH});
  }
  if (methods & cie94) {
    double d;
    check(Colour_cieDeltaE94(&d, c1, c2, white, k[0], k[1], k[2]), "Colour_cieDeltaE94",
          kZeroWhite);
    row.push_back(d);
  }
  if (methods & ciede2000) {
    double d;
    check(Colour_cieDeltaE2000(&d, c1, c2, white), "Colour_cieDeltaE2000", kZeroWhite);
    row.push_back(d);
  }
  if (methods & cieuv) {
    double d;
    check(Colour_CIEDeltaEuv(&d, c1, c2, white), "Colour_CIEDeltaEuv",
          "a colour or the white has X + 15Y + 3Z near zero, or the white's Y is");
    row.push_back(d);
  }
}

}  // namespace

void add_delta_e(CLI::App& app) {
  struct Options {
    std::vector<unsigned> methods;
    bool lab = false;
    std::string white = "D65";
    double white_Y = 1.0;
    double k[3] = {1.0, 1.0, 1.0};
    std::vector<std::string> values;
    Output out;
  };
  auto o = std::make_shared<Options>();
  auto* sub = app.add_subcommand(
      "delta-e", "Colour differences between pairs of colours: CIE76, CIE94, CIEDE2000, dE*uv");
  sub->add_option("VALUES", o->values,
                  "Six numbers a pair: X1 Y1 Z1 X2 Y2 Z2, or L1 a1 b1 L2 a2 b2 with --lab "
                  "(default: rows on standard input)");
  const std::vector<std::pair<std::string, unsigned>> methods = {
      {"all", all},  {"cie76", cie76},    {"76", cie76},     {"cie94", cie94},
      {"94", cie94}, {"2000", ciede2000}, {"00", ciede2000}, {"ciede2000", ciede2000},
      {"uv", cieuv}};
  sub->add_option("-m,--method", o->methods,
                  "Differences to compute, comma separated: cie76, cie94, ciede2000, uv, all")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->transform(choice(methods))
      ->default_str("all");
  sub->add_flag("--lab", o->lab,
                "Colours are CIELAB L* a* b*, turned into XYZ against the white by the library");
  sub->add_option("-w,--white", o->white,
                  "Reference white: D50, D65, dci, a standard, x,y or X,Y,Z")
      ->default_str("D65");
  sub->add_option("--white-Y", o->white_Y, "Luminance Y of a white given by name or x,y")
      ->default_str("1");
  sub->add_option("--kL", o->k[0], "CIE94 lightness weight")->default_str("1");
  sub->add_option("--kC", o->k[1], "CIE94 chroma weight")->default_str("1");
  sub->add_option("--kH", o->k[2], "CIE94 hue weight")->default_str("1");
  add_output_options(*sub, o->out);
  sub->footer(
      "The first colour of a pair is the reference: differences are first minus second, and "
      "CIE94 weights by the first colour's chroma (use --kL 2 for textiles).\n\n"
      "Examples:\n  tintwell delta-e 0.4124 0.2126 0.0193 0.40 0.21 0.02\n"
      "  tintwell delta-e --lab -m ciede2000 50,2.6772,-79.7751 50,0,-82.7485");
  sub->callback([o] {
    unsigned m = 0;
    for (unsigned x : o->methods) m |= x;
    if (m == 0) m = all;
    const colour white = parse_white(o->white, o->white_Y, "--white");
    Table t;
    if (m & cie76) t.columns.insert(t.columns.end(), {"dE76", "dL", "dC", "dH"});
    if (m & cie94) t.columns.push_back("dE94");
    if (m & ciede2000) t.columns.push_back("dE00");
    if (m & cieuv) t.columns.push_back("dEuv");
    const std::vector<std::string> inputs =
        o->lab ? std::vector<std::string>{"L1", "a1", "b1", "L2", "a2", "b2"}
               : std::vector<std::string>{"X1", "Y1", "Z1", "X2", "Y2", "Z2"};
    run_rows(o->values, inputs, t, o->out, [&](const std::vector<double>& v) {
      colour c[2] = {zero_colour(), zero_colour()};
      for (int i = 0; i < 2; ++i) {
        if (o->lab) {
          colour lab = zero_colour();
          lab.L = v[3 * i];
          lab.a = v[3 * i + 1];
          lab.b = v[3 * i + 2];
          check(Colour_Lab2XYZ(&c[i], lab, white), "Colour_Lab2XYZ");
        } else {
          c[i].X = v[3 * i];
          c[i].Y = v[3 * i + 1];
          c[i].Z = v[3 * i + 2];
        }
      }
      std::vector<Cell> row;
      add_differences(row, m, c[0], c[1], white, o->k);
      return row;
    });
  });
}

}  // namespace tool

// ciecam02: the CIECAM02 colour appearance model (CIE 159:2004), forward and
// inverse.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>

#include "commands.h"
#include "common.h"

namespace tool {

void add_ciecam02(CLI::App& app) {
  struct Options {
    std::string white = "D65";
    double white_Y = 100.0;
    double La = 64.0;
    double Yb = 20.0;
    ciecam02_surround surround = ciecam02_average;
    bool inverse = false;
    std::vector<std::string> values;
    Output out;
  };
  auto o = std::make_shared<Options>();
  auto* sub = app.add_subcommand(
      "ciecam02", "CIECAM02 appearance correlates J C h Q M s H of XYZ colours, or XYZ of J C h");
  sub->alias("cam02");
  sub->add_option(
      "VALUES", o->values,
      "X Y Z of each colour, or J C h with --inverse (default: rows on standard input)");
  sub->add_option("-w,--white", o->white, "Adopted white: D50, D65, dci, a standard, x,y or X,Y,Z")
      ->default_str("D65");
  sub->add_option("--white-Y", o->white_Y,
                  "Luminance Y of a white given by name or x,y; samples on the same scale")
      ->default_str("100");
  sub->add_option("--La", o->La, "Luminance of the adapting field, cd/m2")->default_str("64");
  sub->add_option("--Yb", o->Yb, "Luminance factor of the background, on the white's scale")
      ->default_str("20");
  const std::vector<std::pair<std::string, ciecam02_surround>> surrounds = {
      {"average", ciecam02_average}, {"dim", ciecam02_dim}, {"dark", ciecam02_dark}};
  sub->add_option("-s,--surround", o->surround, "Surround: average, dim or dark")
      ->transform(choice(surrounds))
      ->default_str("average");
  sub->add_flag("-i,--inverse", o->inverse, "Convert J C h (hue angle in degrees) back to XYZ");
  add_output_options(*sub, o->out);
  sub->footer(
      "The model expects the white's Y near 100 and samples on the same scale.\n\n"
      "Examples:\n  tintwell ciecam02 --white 95.05,100,108.88 --La 318.31 19.31 23.93 10.14\n"
      "  tintwell ciecam02 --inverse 41.73 0.1 219");
  sub->callback([o] {
    const colour white = parse_white(o->white, o->white_Y, "--white");
    const char* hint = "the viewing conditions cannot be set up (Yw, La or Yb is 0)";
    Table t;
    if (o->inverse) {
      t.columns = {"X", "Y", "Z"};
      run_rows(o->values, {"J", "C", "h"}, t, o->out, [&](const std::vector<double>& v) {
        colour out = zero_colour();
        check(Colour_JCh2XYZ(&out, v[0], v[1], v[2], white, o->Yb, o->La, o->surround),
              "Colour_JCh2XYZ", hint);
        return std::vector<Cell>{out.X, out.Y, out.Z};
      });
      return;
    }
    t.columns = {"J", "C", "h", "Q", "M", "s", "H"};
    run_rows(o->values, {"X", "Y", "Z"}, t, o->out, [&](const std::vector<double>& v) {
      colour in = zero_colour();
      in.X = v[0];
      in.Y = v[1];
      in.Z = v[2];
      double J, C, h, Q, M, s, H;
      check(Colour_XYZ2JChQMsH(&J, &C, &h, &Q, &M, &s, &H, in, white, o->Yb, o->La, o->surround),
            "Colour_XYZ2JChQMsH", hint);
      return std::vector<Cell>{J, C, h, Q, M, s, H};
    });
  });
}

}  // namespace tool

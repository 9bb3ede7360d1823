// temperature: chromaticity of a colour temperature (Planckian and CIE
// daylight loci); cct: correlated colour temperature of a chromaticity.
#include <CLI/CLI.hpp>
#include <climits>
#include <cmath>
#include <memory>

#include "commands.h"
#include "common.h"

namespace tool {

void add_temperature(CLI::App& app) {
  struct Options {
    std::vector<std::string> values;
    Output out;
  };
  auto o = std::make_shared<Options>();
  auto* sub = app.add_subcommand(
      "temperature", "Chromaticity x, y of colour temperatures in kelvin (Planckian or daylight)");
  sub->add_option("VALUES", o->values,
                  "Temperatures in whole kelvins (default: rows on standard input)");
  add_output_options(*sub, o->out);
  sub->footer(
      "The library covers 2000 K to below 3500 K with the Planckian radiator and 4000 K to "
      "25000 K with the CIE daylight locus.\n\nExample:\n  tintwell temperature 2856 6504");
  sub->callback([o] {
    Table t;
    t.columns = {"T", "x", "y"};
    run_rows(o->values, {"T"}, t, o->out, [](const std::vector<double>& v) {
      if (!(v[0] >= 0) || v[0] != std::floor(v[0]) || v[0] > static_cast<double>(ULONG_MAX / 2))
        throw UsageError("T: expected a whole number of kelvins, got " + format_number(v[0], 0));
      colour in = zero_colour(), out = zero_colour();
      in.tmp = static_cast<unsigned long>(v[0]);
      check(Colour_tmp2xy(&out, in), "Colour_tmp2xy",
            "the temperature lies outside 2000-3499 K (Planckian) and 4000-25000 K (daylight)");
      return std::vector<Cell>{v[0], out.x, out.y};
    });
  });
}

void add_cct(CLI::App& app) {
  struct Options {
    bool xyz = false;
    std::vector<std::string> values;
    Output out;
  };
  auto o = std::make_shared<Options>();
  auto* sub = app.add_subcommand(
      "cct", "Correlated colour temperature of chromaticities x, y (McCamy's cubic)");
  sub->add_option("VALUES", o->values,
                  "x y of each colour, or X Y Z with --xyz (default: rows on standard input)");
  sub->add_flag("--xyz", o->xyz, "Colours are given as X Y Z");
  add_output_options(*sub, o->out);
  sub->footer(
      "The temperature is truncated to whole kelvins. McCamy's approximation holds near the "
      "Planckian locus; far from it the value means little.\n\n"
      "Examples:\n  tintwell cct 0.3127 0.329\n  tintwell cct --xyz 95.047 100 108.883");
  sub->callback([o] {
    Table t;
    t.columns = {"x", "y", "CCT"};
    run_rows(o->values, chromaticity_inputs(o->xyz), t, o->out, [&](const std::vector<double>& v) {
      const colour in = chromaticity(v, o->xyz);
      colour out = zero_colour();
      check(Colour_xy2tmp(&out, in), "Colour_xy2tmp",
            "y is 0.1858 or the temperature is not a number a kelvin count can hold");
      // A chromaticity far from the locus can give a negative temperature,
      // which the library stores as its two's-complement pattern.
      return std::vector<Cell>{in.x, in.y, static_cast<double>(static_cast<long>(out.tmp))};
    });
  });
}

}  // namespace tool

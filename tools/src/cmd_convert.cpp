// convert: between XYZ, xy, Yxy, CIELAB, CIE 1976 u'v' and CIELUV;
// judd-vos: the Judd-Vos modification of a chromaticity.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>

#include "commands.h"
#include "common.h"

namespace tool {
namespace {

enum class Space { xyz, xy, yxy, lab, uv, luv };

struct SpaceInfo {
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
  bool luminance;  // chromaticity alone (xy, u'v') cannot reach XYZ
};

const SpaceInfo& info(Space s) {
  static const std::map<Space, SpaceInfo> table = {
      {Space::xyz, {{"X", "Y", "Z"}, {"X", "Y", "Z"}, true}},
      {Space::xy, {{"x", "y"}, {"x", "y"}, false}},
      {Space::yxy, {{"Y", "x", "y"}, {"Y", "x", "y"}, true}},
      {Space::lab, {{"L", "a", "b"}, {"L", "a", "b", "Cab", "hab"}, true}},
      {Space::uv, {{"u'", "v'"}, {"u'", "v'"}, false}},
      {Space::luv, {{"L", "u", "v"}, {"L", "u", "v"}, true}},
  };
  return table.at(s);
}

struct Values {
  colour c = zero_colour();  // X Y Z, x y, L a b Cab hab
  CIEUCSColour uv{0, 0};
  CIELUVColour luv{0, 0, 0};
};

Values load(Space s, const std::vector<double>& v) {
  Values r;
  switch (s) {
    case Space::xyz:
      r.c.X = v[0], r.c.Y = v[1], r.c.Z = v[2];
      break;
    case Space::xy:
      r.c.x = v[0], r.c.y = v[1];
      break;
    case Space::yxy:
      r.c.Y = v[0], r.c.x = v[1], r.c.y = v[2];
      break;
    case Space::lab:
      r.c.L = v[0], r.c.a = v[1], r.c.b = v[2];
      break;
    case Space::uv:
      r.uv.u = v[0], r.uv.v = v[1];
      break;
    case Space::luv:
      r.luv.L = v[0], r.luv.u = v[1], r.luv.v = v[2];
      break;
  }
  return r;
}

std::vector<Cell> store(Space s, const Values& r) {
  switch (s) {
    case Space::xyz:
      return {r.c.X, r.c.Y, r.c.Z};
    case Space::xy:
      return {r.c.x, r.c.y};
    case Space::yxy:
      return {r.c.Y, r.c.x, r.c.y};
    case Space::lab:
      return {r.c.L, r.c.a, r.c.b, r.c.Cab, r.c.hab};
    case Space::uv:
      return {r.uv.u, r.uv.v};
    case Space::luv:
      return {r.luv.L, r.luv.u, r.luv.v};
  }
  return {};
}

const char* kZeroSum = "X + Y + Z is 0";
const char* kZeroWhite = "a component of the white is 0";
const char* kDenominator = "a denominator is near zero (a black colour, or a degenerate white)";

void to_xyz(Space from, Values& r, const colour& white) {
  switch (from) {
    case Space::xyz:
      break;
    case Space::yxy:
      check(Colour_Yxy2XYZ(&r.c, r.c), "Colour_Yxy2XYZ", "y is 0");
      break;
    case Space::lab:
      check(Colour_Lab2XYZ(&r.c, r.c, white), "Colour_Lab2XYZ");
      break;
    case Space::luv:
      check(Colour_Luv2XYZ(&r.c, r.luv, white), "Colour_Luv2XYZ",
            "L* or the white's luminance is near zero, or v' is");
      break;
    default:
      break;
  }
}

void from_xyz(Space to, Values& r, const colour& white) {
  switch (to) {
    case Space::xyz:
      break;
    case Space::xy:
      check(Colour_XYZ2xy(&r.c, r.c), "Colour_XYZ2xy", kZeroSum);
      break;
    case Space::yxy:
      check(Colour_XYZ2Yxy_UsingOneStruct(&r.c), "Colour_XYZ2Yxy_UsingOneStruct", kZeroSum);
      break;
    case Space::lab:
      check(Colour_XYZ2Lab(&r.c, r.c, white), "Colour_XYZ2Lab", kZeroWhite);
      break;
    case Space::uv:
      check(Colour_XYZ2uv_CIE1976(&r.uv, r.c), "Colour_XYZ2uv_CIE1976", kDenominator);
      break;
    case Space::luv:
      check(Colour_XYZ2Luv(&r.luv, r.c, white), "Colour_XYZ2Luv", kDenominator);
      break;
  }
}

// Uses the library's direct conversion where it has one, else goes through XYZ.
std::vector<Cell> convert(Space from, Space to, const std::vector<double>& v, const colour& white) {
  Values r = load(from, v);
  if (from == to) return store(to, r);
  if ((from == Space::xy || from == Space::yxy) && to == Space::uv) {
    check(Colour_xy2uv_CIE1976(&r.uv, r.c), "Colour_xy2uv_CIE1976", "12y - 2x + 3 is near zero");
  } else if (from == Space::uv && to == Space::xy) {
    check(Colour_uv2xy_CIE1976(&r.c, r.uv), "Colour_uv2xy_CIE1976", "6u' - 16v' + 12 is near zero");
  } else if (from == Space::yxy && to == Space::xy) {
    // The chromaticity is already there.
  } else if (from == Space::yxy && to == Space::luv) {
    check(Colour_Yxy2Luv(&r.luv, r.c, white), "Colour_Yxy2Luv", kDenominator);
  } else if (from == Space::luv && to == Space::yxy) {
    check(Colour_Luv2Yxy(&r.c, r.luv, white), "Colour_Luv2Yxy",
          "L* or the white's luminance is near zero");
  } else {
    to_xyz(from, r, white);
    from_xyz(to, r, white);
  }
  return store(to, r);
}

const std::vector<std::pair<std::string, Space>> kSpaces = {
    {"xyz", Space::xyz}, {"xy", Space::xy}, {"yxy", Space::yxy},
    {"lab", Space::lab}, {"uv", Space::uv}, {"luv", Space::luv}};

struct ConvertOptions {
  Space from = Space::xyz, to = Space::xyz;
  std::string white = "D65";
  double white_Y = 1.0;
  std::vector<std::string> values;
  Output out;
};

}  // namespace

void add_convert(CLI::App& app) {
  auto o = std::make_shared<ConvertOptions>();
  auto* sub = app.add_subcommand("convert",
                                 "Convert colours between XYZ, xy, Yxy, CIELAB (lab), CIE 1976 "
                                 "u'v' (uv) and CIELUV (luv)");
  sub->add_option("FROM", o->from, "Space of the input: xyz, xy, yxy, lab, uv, luv")
      ->required()
      ->transform(choice(kSpaces));
  sub->add_option("TO", o->to, "Space of the output: xyz, xy, yxy, lab, uv, luv")
      ->required()
      ->transform(choice(kSpaces));
  sub->add_option("VALUES", o->values, "The colours' components (default: rows on standard input)");
  sub->add_option("-w,--white", o->white,
                  "Reference white for lab and luv: D50, D65, dci, a standard, x,y or X,Y,Z")
      ->default_str("D65");
  sub->add_option("--white-Y", o->white_Y, "Luminance Y of a white given by name or x,y")
      ->default_str("1");
  add_output_options(*sub, o->out);
  sub->footer(
      "CIELAB output: L a b, chroma Cab and hue angle hab in radians (the single-argument "
      "arctangent of b/a). xy and u'v' carry no luminance: they convert only into each other.\n\n"
      "Examples:\n  tintwell convert xyz lab 0.4124 0.2126 0.0193\n"
      "  tintwell convert lab xyz --white D50 50,20,-10\n"
      "  printf '0.4124 0.2126 0.0193\\n0.3576 0.7152 0.1192\\n' | tintwell convert xyz luv -f "
      "csv");
  sub->callback([o] {
    const SpaceInfo& from = info(o->from);
    const SpaceInfo& to = info(o->to);
    if (!from.luminance && to.luminance)
      throw UsageError("FROM: " + std::string(o->from == Space::xy ? "xy" : "uv") +
                       " carries no luminance and converts only to xy or uv; give yxy instead");
    const colour white = parse_white(o->white, o->white_Y, "--white");
    Table t;
    t.columns = to.outputs;
    run_rows(o->values, from.inputs, t, o->out,
             [&](const std::vector<double>& v) { return convert(o->from, o->to, v, white); });
  });
}

void add_judd_vos(CLI::App& app) {
  struct Options {
    std::vector<std::string> values;
    Output out;
  };
  auto o = std::make_shared<Options>();
  auto* sub = app.add_subcommand("judd-vos", "Judd-Vos modification of chromaticities x, y");
  sub->add_option("VALUES", o->values, "x y of each colour (default: rows on standard input)");
  add_output_options(*sub, o->out);
  sub->footer("Example:\n  tintwell judd-vos 0.3127 0.329");
  sub->callback([o] {
    Table t;
    t.columns = {"x'", "y'"};
    run_rows(o->values, {"x", "y"}, t, o->out, [](const std::vector<double>& v) {
      colour in = zero_colour(), out = zero_colour();
      in.x = v[0];
      in.y = v[1];
      check(Colour_JuddVosCorrection(&out, in), "Colour_JuddVosCorrection",
            "the denominator 1 + 0.03845x + 0.01496y is 0");
      return std::vector<Cell>{out.x, out.y};
    });
  });
}

}  // namespace tool

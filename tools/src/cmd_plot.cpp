// plot chromaticity: a CIE 1931 xy diagram with the spectral, Planckian and
// daylight loci and the gamuts of chosen standards; plot curve: tone curves.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <memory>

#include "commands.h"
#include "common.h"
#include "svg.h"

namespace tool {
namespace {

// The CIE 1931 2-degree observer at 1 nm, 380-780 nm, as the library holds it
// (generated from the published table): wavelength, xbar, ybar, zbar.
#include "tintwell/cmf02.inc"

const char* const kPalette[] = {"#d62728", "#1f77b4", "#2ca02c", "#9467bd",
                                "#ff7f0e", "#8c564b", "#e377c2", "#17becf"};
const char* colour_of(size_t i) {
  return kPalette[i % (sizeof kPalette / sizeof kPalette[0])];
}

// Chromaticity of a black body by Planck's law summed over the CIE 1931
// observer, for the stretches of the locus outside the library's Planckian
// range (2000 K to 3500 K).
Point planck_xy(double T) {
  const double c2 = 1.4387768775039337e-2;  // second radiation constant, m K (CODATA 2018)
  double X = 0, Y = 0, Z = 0;
  for (const auto& row : cmf02) {
    const double l = row[0] * 1e-9;
    const double M = 1.0 / (std::pow(l, 5) * (std::exp(c2 / (l * T)) - 1.0));
    X += M * row[1];
    Y += M * row[2];
    Z += M * row[3];
  }
  return {X / (X + Y + Z), Y / (X + Y + Z)};
}

// The library's chromaticity of T; false when T is outside its range.
bool library_xy(double T, Point& p) {
  colour in = zero_colour(), out = zero_colour();
  in.tmp = static_cast<unsigned long>(T);
  if (Colour_tmp2xy(&out, in) != COLOUR_OK) return false;
  p = {out.x, out.y};
  return true;
}

// A tick across the curve through p, from the direction q - p.
void tick(Svg& svg, const Axes& ax, Point p, Point q, double side, const std::string& label) {
  const Point a = ax.map(p.first, p.second), b = ax.map(q.first, q.second);
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  const double nx = -dy / len * side, ny = dx / len * side;
  svg.line({a.first - nx * 5, a.second - ny * 5}, {a.first + nx * 5, a.second + ny * 5},
           "stroke=\"#404040\"");
  svg.text({a.first + nx * 12, a.second + ny * 12 + 4}, label,
           std::string("font-size=\"10\" text-anchor=\"") +
               (std::abs(nx) < 0.5 ? "middle"
                : nx < 0           ? "end"
                                   : "start") +
               "\"");
}

void spectral_locus(Svg& svg, const Axes& ax) {
  svg.open_group("spectral-locus");
  std::vector<Point> pts;
  for (const auto& row : cmf02) {
    const double s = (row[1] + row[2]) + row[3];
    pts.push_back(ax.map(row[1] / s, row[2] / s));
  }
  svg.polyline(pts, "fill=\"none\" stroke=\"black\" stroke-width=\"1.5\"", true);
  const Point centre = ax.map(0.3333, 0.3333);
  for (int nm : {460, 470, 480, 490, 500, 510, 520, 540, 560, 580, 600, 620, 700}) {
    const Point p = pts[static_cast<size_t>(nm) - static_cast<size_t>(cmf02[0][0])];
    const double dx = p.first - centre.first, dy = p.second - centre.second;
    const double len = std::hypot(dx, dy);
    const Point at = {p.first + dx / len * 14, p.second + dy / len * 14 + 4};
    svg.circle(p, 1.5, "fill=\"black\"");
    svg.text(at, std::to_string(nm),
             std::string("font-size=\"10\" text-anchor=\"") + (dx < 0 ? "end" : "start") + "\"");
  }
  svg.close_group();
}

void planckian_locus(Svg& svg, const Axes& ax) {
  svg.open_group("planckian-locus");
  std::vector<Point> pts;
  for (double T = 1000; T <= 25000; T *= 1.02) {
    Point p;
    if (T >= 3500 || !library_xy(T, p)) p = planck_xy(T);
    pts.push_back(ax.map(p.first, p.second));
  }
  svg.polyline(pts, "fill=\"none\" stroke=\"#606060\" stroke-width=\"1.2\"");
  for (double T : {1500.0, 2000.0, 3000.0, 4000.0, 6500.0, 10000.0}) {
    Point p;
    if (T >= 3500 || !library_xy(T, p)) p = planck_xy(T);
    tick(svg, ax, p, planck_xy(T * 1.05), -1, std::to_string(static_cast<int>(T)) + " K");
  }
  svg.close_group();
}

void daylight_locus(Svg& svg, const Axes& ax) {
  svg.open_group("daylight-locus");
  std::vector<Point> pts;
  Point p;
  for (double T = 4000; T <= 25000; T += 250)
    if (library_xy(T, p)) pts.push_back(ax.map(p.first, p.second));
  svg.polyline(pts, "fill=\"none\" stroke=\"#606060\" stroke-dasharray=\"4 3\"");
  for (double T : {4000.0, 5000.0, 6500.0, 10000.0, 25000.0}) {
    Point q;
    if (library_xy(T, p) && library_xy(T * 0.98, q))
      // On the side away from the Planckian ticks, which run the other way.
      tick(svg, ax, p, q, -1, std::to_string(static_cast<int>(T)) + " K");
  }
  svg.close_group();
}

struct LegendEntry {
  std::string label, style;
  bool swatch;  // a filled box, else a line
};

void legend(Svg& svg, const std::vector<LegendEntry>& entries, double x, double y) {
  svg.open_group("legend");
  size_t longest = 0;
  for (const auto& e : entries) longest = std::max(longest, e.label.size());
  svg.rect(x, y, 52 + 6.8 * static_cast<double>(longest), 14 + 18.0 * entries.size(),
           "fill=\"white\" fill-opacity=\"0.9\" stroke=\"#808080\"");
  for (size_t i = 0; i < entries.size(); ++i) {
    const double cy = y + 16 + 18.0 * i;
    if (entries[i].swatch)
      svg.rect(x + 10, cy - 6, 24, 12, entries[i].style);
    else
      svg.line({x + 10, cy}, {x + 34, cy}, entries[i].style);
    svg.text({x + 42, cy + 4}, entries[i].label);
  }
  svg.close_group();
}

struct ChromaticityOptions {
  std::vector<std::string> standards = {"srgb", "dci-p3", "bt2020"};
  bool points = false, xyz = false;
  std::vector<std::string> values;
  std::string file;
};

void plot_chromaticity(const ChromaticityOptions& o) {
  std::vector<std::pair<StandardInfo, Primaries>> gamuts;
  for (const auto& name : o.standards) {
    if (name == "none") continue;
    const auto s = find_standard(name);
    if (!s || !s->primaries)
      throw UsageError("--standards: '" + name + "' has no primaries; expected " +
                       standard_names([](const StandardInfo& i) { return i.primaries; }));
    gamuts.push_back({*s, parse_primaries(name, "--standards")});
  }
  std::vector<Point> points;
  if (o.points || !o.values.empty()) {
    for_each_row(o.values, chromaticity_inputs(o.xyz), [&](const std::vector<double>& v) {
      const colour c = chromaticity(v, o.xyz);
      points.push_back({c.x, c.y});
    });
  }

  const Axes ax{70, 30, 640, 720, 0.0, 0.8, 0.0, 0.9};
  Svg svg(760, 820, "CIE 1931 xy chromaticity diagram");
  svg.axes(ax, 0.1, 0.1, "x", "y");
  spectral_locus(svg, ax);
  planckian_locus(svg, ax);
  daylight_locus(svg, ax);
  std::vector<LegendEntry> entries = {
      {"Spectral locus (CIE 1931 2\xC2\xB0)", "stroke=\"black\" stroke-width=\"1.5\"", false},
      {"Planckian locus", "stroke=\"#606060\" stroke-width=\"1.2\"", false},
      {"CIE daylight locus", "stroke=\"#606060\" stroke-dasharray=\"4 3\"", false}};
  svg.open_group("gamuts");
  for (size_t i = 0; i < gamuts.size(); ++i) {
    const Primaries& p = gamuts[i].second;
    const std::string c = colour_of(i);
    svg.open_group(std::string("gamut-") + gamuts[i].first.name, "gamut");
    svg.polyline(
        {ax.map(p.red.x, p.red.y), ax.map(p.green.x, p.green.y), ax.map(p.blue.x, p.blue.y)},
        "fill=\"" + c + "\" fill-opacity=\"0.08\" stroke=\"" + c + "\" stroke-width=\"1.5\"", true);
    svg.circle(ax.map(p.white.x, p.white.y), 3.5,
               "class=\"white-point\" fill=\"white\" stroke=\"" + c + "\" stroke-width=\"1.5\"");
    svg.close_group();
    entries.push_back({std::string(gamuts[i].first.title) + " gamut and white",
                       "fill=\"" + c + "\" fill-opacity=\"0.3\" stroke=\"" + c + "\"", true});
  }
  svg.close_group();
  if (!points.empty()) {
    svg.open_group("points");
    for (const Point& p : points) svg.circle(ax.map(p.first, p.second), 2.5, "fill=\"black\"");
    svg.close_group();
    entries.push_back(
        {std::to_string(points.size()) + " measured point" + (points.size() == 1 ? "" : "s"),
         "fill=\"black\"", true});
  }
  legend(svg, entries, 460, 40);
  Sink sink(o.file);
  sink.stream() << svg.str();
}

struct CurveOptions {
  std::vector<std::string> curves = {"srgb", "bt1886", "pq", "hlg", "lstar"};
  double white_Y = 100.0, black_Y = 0.0;
  std::string file;
};

void plot_curves(const CurveOptions& o) {
  std::vector<ToneTable> tables;
  for (const auto& name : o.curves) tables.push_back(tone_table(name, 1024, o.white_Y, o.black_Y));
  const Axes ax{70, 30, 600, 600, 0.0, 1.0, 0.0, 1.0};
  Svg svg(720, 700, "Tone curves");
  svg.axes(ax, 0.1, 0.1, "code value V", "linear light");
  std::vector<LegendEntry> entries;
  svg.open_group("curves");
  for (size_t i = 0; i < tables.size(); ++i) {
    std::vector<Point> pts;
    const auto& v = tables[i].values;
    for (size_t k = 0; k < v.size(); ++k)
      pts.push_back(ax.map(static_cast<double>(k) / static_cast<double>(v.size() - 1), v[k]));
    const std::string style =
        std::string("fill=\"none\" stroke=\"") + colour_of(i) + "\" stroke-width=\"1.5\"";
    svg.open_group("curve-" + tables[i].name, "curve");
    svg.polyline(pts, style);
    svg.close_group();
    entries.push_back({tables[i].title, style, false});
  }
  svg.close_group();
  legend(svg, entries, 90, 40);
  Sink sink(o.file);
  sink.stream() << svg.str();
}

}  // namespace

void add_plot(CLI::App& app) {
  auto* plot = app.add_subcommand("plot", "Plots as SVG: chromaticity diagram, tone curves");
  plot->require_subcommand(1);
  plot->footer("Example:\n  tintwell plot chromaticity -o gamut.svg");

  auto c = std::make_shared<ChromaticityOptions>();
  auto* chroma = plot->add_subcommand(
      "chromaticity", "CIE 1931 xy diagram: loci, gamut triangles and white points, points");
  chroma
      ->add_option("-s,--standards", c->standards,
                   "Gamuts to draw, comma separated (default srgb,dci-p3,bt2020; none for none)")
      ->delimiter(',')
      ->allow_extra_args(false);
  chroma->add_flag("--points", c->points, "Draw points read from standard input (x y a line)");
  chroma->add_flag("--xyz", c->xyz, "Points are X Y Z instead of x y");
  chroma->add_option("VALUES", c->values, "Points to draw, x y each (or X Y Z with --xyz)");
  chroma->add_option("-o,--output", c->file, "Write to FILE instead of standard output");
  chroma->footer(
      "Examples:\n  tintwell plot chromaticity -o gamut.svg\n"
      "  tintwell plot chromaticity -s bt709,bt2020 --points < measured-xy.txt > gamut.svg");
  chroma->callback([c] { plot_chromaticity(*c); });

  auto k = std::make_shared<CurveOptions>();
  auto* curve = plot->add_subcommand("curve", "Tone curves (and the L* curve) on one axis");
  curve
      ->add_option("-c,--curves", k->curves,
                   "Curves, comma separated: standards with a tone curve and lstar "
                   "(default srgb,bt1886,pq,hlg,lstar)")
      ->delimiter(',')
      ->allow_extra_args(false);
  curve->add_option("--white-Y", k->white_Y, "White luminance of the L* curve")->default_str("100");
  curve->add_option("--black-Y", k->black_Y, "Black luminance of the L* curve")->default_str("0");
  curve->add_option("-o,--output", k->file, "Write to FILE instead of standard output");
  curve->footer("Example:\n  tintwell plot curve -c srgb,bt709,lstar -o curves.svg");
  curve->callback([k] { plot_curves(*k); });
}

}  // namespace tool

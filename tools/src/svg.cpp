#include "svg.h"

#include <cmath>
#include <cstdio>

namespace tool {

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string Svg::escape(const std::string& s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

Svg::Svg(int width, int height, const std::string& title) {
  os_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "  <title>" << escape(title) << "</title>\n"
      << "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

std::string Svg::str() const {
  return os_.str() + "</svg>\n";
}

void Svg::pad() {
  os_ << std::string(2 * indent_, ' ');
}

void Svg::open_group(const std::string& id, const std::string& cls) {
  pad();
  os_ << "<g id=\"" << escape(id) << '"';
  if (!cls.empty()) os_ << " class=\"" << escape(cls) << '"';
  os_ << ">\n";
  ++indent_;
}

void Svg::close_group() {
  --indent_;
  pad();
  os_ << "</g>\n";
}

void Svg::line(Point a, Point b, const std::string& style) {
  pad();
  os_ << "<line x1=\"" << num(a.first) << "\" y1=\"" << num(a.second) << "\" x2=\"" << num(b.first)
      << "\" y2=\"" << num(b.second) << "\" " << style << "/>\n";
}

void Svg::polyline(const std::vector<Point>& pts, const std::string& style, bool closed) {
  pad();
  os_ << '<' << (closed ? "polygon" : "polyline") << " points=\"";
  for (size_t i = 0; i < pts.size(); ++i)
    os_ << (i ? " " : "") << num(pts[i].first) << ',' << num(pts[i].second);
  os_ << "\" " << style << "/>\n";
}

void Svg::circle(Point c, double r, const std::string& style) {
  pad();
  os_ << "<circle cx=\"" << num(c.first) << "\" cy=\"" << num(c.second) << "\" r=\"" << num(r)
      << "\" " << style << "/>\n";
}

void Svg::rect(double x, double y, double w, double h, const std::string& style) {
  pad();
  os_ << "<rect x=\"" << num(x) << "\" y=\"" << num(y) << "\" width=\"" << num(w) << "\" height=\""
      << num(h) << "\" " << style << "/>\n";
}

void Svg::text(Point at, const std::string& s, const std::string& attrs) {
  pad();
  os_ << "<text x=\"" << num(at.first) << "\" y=\"" << num(at.second) << '"'
      << (attrs.empty() ? "" : " ") << attrs << '>' << escape(s) << "</text>\n";
}

void Svg::axes(const Axes& a, double xstep, double ystep, const std::string& xlabel,
               const std::string& ylabel) {
  open_group("axes");
  const std::string grid = "stroke=\"#e0e0e0\" stroke-width=\"1\"";
  char label[16];
  for (int i = 0; a.x0 + i * xstep <= a.x1 + 1e-9; ++i) {
    const double x = a.x0 + i * xstep;
    line(a.map(x, a.y0), a.map(x, a.y1), grid);
    std::snprintf(label, sizeof label, "%.1f", x);
    const Point p = a.map(x, a.y0);
    text({p.first, p.second + 16}, label, "text-anchor=\"middle\"");
  }
  for (int i = 0; a.y0 + i * ystep <= a.y1 + 1e-9; ++i) {
    const double y = a.y0 + i * ystep;
    line(a.map(a.x0, y), a.map(a.x1, y), grid);
    std::snprintf(label, sizeof label, "%.1f", y);
    const Point p = a.map(a.x0, y);
    text({p.first - 6, p.second + 4}, label, "text-anchor=\"end\"");
  }
  rect(a.left, a.top, a.width, a.height, "fill=\"none\" stroke=\"#808080\"");
  text({a.left + a.width / 2, a.top + a.height + 36}, xlabel,
       "text-anchor=\"middle\" font-size=\"14\"");
  const Point c = {a.left - 44, a.top + a.height / 2};
  text(c, ylabel,
       "text-anchor=\"middle\" font-size=\"14\" transform=\"rotate(-90 " + num(c.first) + " " +
           num(c.second) + ")\"");
  close_group();
}

}  // namespace tool

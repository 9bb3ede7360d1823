// A minimal SVG writer for the tool's plots.
#ifndef TINTWELL_TOOLS_SVG_H
#define TINTWELL_TOOLS_SVG_H

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tool {

using Point = std::pair<double, double>;

// Maps data coordinates (x right, y up) into a plot area of the picture.
struct Axes {
  double left, top, width, height;  // plot area in pixels
  double x0, x1, y0, y1;            // data range
  Point map(double x, double y) const {
    return {left + (x - x0) / (x1 - x0) * width, top + (y1 - y) / (y1 - y0) * height};
  }
};

class Svg {
 public:
  Svg(int width, int height, const std::string& title);
  std::string str() const;

  void open_group(const std::string& id, const std::string& cls = "");
  void close_group();
  void line(Point a, Point b, const std::string& style);
  void polyline(const std::vector<Point>& pts, const std::string& style, bool closed = false);
  void circle(Point c, double r, const std::string& style);
  void rect(double x, double y, double w, double h, const std::string& style);
  void text(Point at, const std::string& s, const std::string& attrs = "");
  // Grid lines, ticks and labels every `step` in both directions.
  void axes(const Axes& a, double xstep, double ystep, const std::string& xlabel,
            const std::string& ylabel);

  static std::string escape(const std::string& s);

 private:
  std::ostringstream os_;
  int indent_ = 1;
  void pad();
};

std::string num(double v);  // a coordinate, two decimals

}  // namespace tool

#endif

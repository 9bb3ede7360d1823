// The CIE 1931 2-degree standard colorimetric observer at 1 nm, 380-780 nm,
// generated at build time from the published table (tools/gen-cmf1931.cmake).
#ifndef TINTWELL_TOOLS_CMF1931_H
#define TINTWELL_TOOLS_CMF1931_H

#include <cstddef>

namespace tool {

struct CmfRow {
  double nm, xbar, ybar, zbar;
};
extern const CmfRow kCmf1931[];
extern const std::size_t kCmf1931Rows;

}  // namespace tool

#endif

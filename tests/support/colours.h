// Records and numbers the test suites build their inputs from.
#ifndef TINTWELL_TESTS_SUPPORT_COLOURS_H
#define TINTWELL_TESTS_SUPPORT_COLOURS_H

#include <cstdint>
#include <cstring>
#include <limits>

#include "tintwell/tintwell2.h"

namespace tw_test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline uint64_t bits(double d) {
  uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

inline colour zeroed() {
  colour c;
  std::memset(&c, 0, sizeof c);
  return c;
}

// A record whose every byte is a recognisable sentinel, so that a member a
// function must not write shows up if it was written.
inline colour sentinel() {
  colour c;
  std::memset(&c, 0x5a, sizeof c);
  return c;
}

// Byte-wise comparison of two records, for "nothing else was written".
inline bool same_bytes(const colour& a, const colour& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// `after` has the bytes of `before` in every member but those named (given
// as &colour::X, ...): "only these may change".
template <class... Members>
bool same_except(colour before, const colour& after, Members colour::*... members) {
  ((before.*members = after.*members), ...);
  return same_bytes(before, after);
}

// `base` with the members named set; a sentinel base shows that a function
// reads no other member.
inline colour xyz(double X, double Y, double Z, colour base = zeroed()) {
  base.X = X;
  base.Y = Y;
  base.Z = Z;
  return base;
}

inline colour xy(double x, double y, colour base = zeroed()) {
  base.x = x;
  base.y = y;
  return base;
}

inline colour yxy(double Y, double x, double y, colour base = zeroed()) {
  base.Y = Y;
  return xy(x, y, base);
}

inline colour lab(double L, double a, double b, colour base = zeroed()) {
  base.L = L;
  base.a = a;
  base.b = b;
  return base;
}

inline colour with_tmp(unsigned long t, colour base = zeroed()) {
  base.tmp = t;
  return base;
}

// D65 (CIE 15) at Y = 1, and on the 0..100 scale CIECAM02 expects.
inline colour D65() {
  return xyz(0.95047, 1.0, 1.08883);
}
inline colour D65_100() {
  return xyz(95.047, 100.0, 108.883);
}

}  // namespace tw_test

#endif  // TINTWELL_TESTS_SUPPORT_COLOURS_H

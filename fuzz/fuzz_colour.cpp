// libFuzzer harness for the public C interface. The input is a sequence of
// operations, each a selector byte followed by its arguments; every
// `Colour_...` function and the matrix-handle lifecycle can be reached.
//
// Every call is checked, not only survived:
// - the result is one of the codes the function may return;
// - members and buffers the function must not write keep their sentinel
//   bytes, on success and on failure alike;
// - the same arguments give the same bits twice, also when the members the
//   function does not read hold different bytes the second time;
// - no heap allocation except when building or combining matrices, and a
//   failed allocation there is reported as COLOUR_E_FAIL with the handle
//   variable untouched and nothing leaked (LeakSanitizer checks each input);
// - the matrix operations give exactly M·v, second·first and M/s summed in
//   their fixed order.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <new>
#include <vector>

#include "tintwell/tintwell2.h"

// ---------------------------------------------------------------------------
// Allocation counting and failure injection. The library's operator new
// resolves to these definitions, so every allocation it makes passes here.

namespace {
unsigned long g_allocations = 0;
long g_fail_countdown = -1;  // the allocation that reaches 0 fails; -1: none
}  // namespace

void* operator new(std::size_t n) {
  ++g_allocations;
  if (g_fail_countdown >= 0 && g_fail_countdown-- == 0) throw std::bad_alloc();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
  return operator new(n, t);
}
void* operator new(std::size_t n, std::align_val_t a) {
  ++g_allocations;
  if (g_fail_countdown >= 0 && g_fail_countdown-- == 0) throw std::bad_alloc();
  const std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return operator new(n, a);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace {

[[noreturn]] void fail(const char* what, int line) {
  std::fprintf(stderr, "fuzz property violated (line %d): %s\n", line, what);
  std::abort();
}
#define CHECK(cond)                     \
  do {                                  \
    if (!(cond)) fail(#cond, __LINE__); \
  } while (0)

uint64_t bits(double d) {
  uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}
bool same(double a, double b) {
  return bits(a) == bits(b);
}
// Equal as numbers (+0 equals -0), or both not a number.
bool equal(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}
// Equal bits, or both not a number (whose sign and payload may differ).
bool same_value(double a, double b) {
  return same(a, b) || (std::isnan(a) && std::isnan(b));
}

// ---------------------------------------------------------------------------
// Reading the fuzzer's bytes. Past the end every read gives zeros.

// Values of every class and the thresholds the library tests.
const double kSpecial[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(),
                           DBL_MIN,
                           DBL_MAX,
                           -DBL_MAX,
                           DBL_EPSILON,
                           -DBL_EPSILON,
                           1.1102230246251565e-16,
                           2.2204460492503136e-16,
                           1e300,
                           -1e300,
                           1e-300,
                           0.008856,
                           0.008856451679035631,
                           7.999553951999999,
                           8.0,
                           7.9996247999999985,
                           903.292,
                           0.1858,
                           0.332,
                           0.3127,
                           0.329,
                           0.64,
                           0.33,
                           0.3,
                           0.6,
                           0.15,
                           0.06,
                           1.5,
                           0.75,
                           2000.0,
                           3499.0,
                           3500.0,
                           4000.0,
                           7000.0,
                           7001.0,
                           25000.0,
                           25001.0,
                           2147483648.0,
                           4294967296.0,
                           9223372036854775808.0,
                           18446744073709551616.0,
                           100.0,
                           90.0,
                           20.14,
                           164.25,
                           237.53,
                           180.0,
                           360.0,
                           18.0,
                           200.0,
                           0.95047,
                           1.08883,
                           98.88,
                           32.03,
                           19.31};
constexpr size_t kSpecials = sizeof kSpecial / sizeof kSpecial[0];

class Reader {
 public:
  Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool more() const { return n_ > 0; }
  uint8_t byte() {
    if (!n_) return 0;
    --n_;
    return *p_++;
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
    return v;
  }
  uint64_t u64() { return (static_cast<uint64_t>(u32()) << 32) | u32(); }
  double real() {
    const uint8_t sel = byte();
    switch (sel >> 6) {
      case 0:
        return kSpecial[sel % kSpecials];
      case 1: {  // any bit pattern
        const uint64_t u = u64();
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
      }
      case 2:  // an ordinary value within +-128, in steps of 1/256
        return static_cast<int16_t>((byte() << 8) | byte()) / 256.0;
      default: {  // near a special value, a few units in the last place away
        double d = kSpecial[byte() % kSpecials];
        for (int k = sel & 7; k > 0; --k) d = std::nextafter(d, (sel & 8) ? -DBL_MAX : DBL_MAX);
        return d;
      }
    }
  }
  // An integer that is mostly small, sometimes anything.
  int32_t index() {
    const uint8_t sel = byte();
    if (sel < 224) return static_cast<int32_t>(sel % 16) - 2;
    return static_cast<int32_t>(u32());
  }

 private:
  const uint8_t* p_;
  size_t n_;
};

// ---------------------------------------------------------------------------
// Members of the colour record, as bits of a mask.

enum Member : unsigned {
  mJ,
  mC,
  mh,
  mQ,
  mM,
  ms,
  mH,
  mX,
  mY,
  mZ,
  mx,
  my,
  mtmp,
  mL,
  ma,
  mb,
  mCab,
  mhab,
  kMembers
};
constexpr unsigned bit(Member m) {
  return 1u << m;
}
constexpr unsigned kXYZ = bit(mX) | bit(mY) | bit(mZ);
constexpr unsigned kYxy = bit(mY) | bit(mx) | bit(my);
constexpr unsigned kxy = bit(mx) | bit(my);
constexpr unsigned kLab5 = bit(mL) | bit(ma) | bit(mb) | bit(mCab) | bit(mhab);
constexpr unsigned kLab3 = bit(mL) | bit(ma) | bit(mb);

const size_t kOffset[kMembers] = {
    offsetof(colour, J),   offsetof(colour, C),  offsetof(colour, h), offsetof(colour, Q),
    offsetof(colour, M),   offsetof(colour, s),  offsetof(colour, H), offsetof(colour, X),
    offsetof(colour, Y),   offsetof(colour, Z),  offsetof(colour, x), offsetof(colour, y),
    offsetof(colour, tmp), offsetof(colour, L),  offsetof(colour, a), offsetof(colour, b),
    offsetof(colour, Cab), offsetof(colour, hab)};
size_t member_size(unsigned m) {
  return m == mtmp ? sizeof(unsigned long) : sizeof(double);
}

// A record whose every byte is `fill`.
colour filled(uint8_t fill) {
  colour c;
  std::memset(&c, fill, sizeof c);
  return c;
}

// Every member outside `written` has the same bytes in both records.
bool untouched(const colour& before, const colour& after, unsigned written) {
  const auto* a = reinterpret_cast<const unsigned char*>(&before);
  const auto* b = reinterpret_cast<const unsigned char*>(&after);
  for (unsigned m = 0; m < kMembers; ++m) {
    if (written & (1u << m)) continue;
    if (std::memcmp(a + kOffset[m], b + kOffset[m], member_size(m)) != 0) return false;
  }
  return true;
}

bool same_record(const colour& a, const colour& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A colour from the fuzzer: the members in `read` get fuzzer values and the
// rest is junk. Variant 1 of the same colour has other junk, which the
// function must not notice.
struct FuzzColour {
  colour values;
  unsigned read;
  colour variant(int v) const {
    colour c = filled(v ? 0xa5 : 0x5a);
    auto* dst = reinterpret_cast<unsigned char*>(&c);
    const auto* src = reinterpret_cast<const unsigned char*>(&values);
    for (unsigned m = 0; m < kMembers; ++m) {
      if (read & (1u << m)) std::memcpy(dst + kOffset[m], src + kOffset[m], member_size(m));
    }
    return c;
  }
};

FuzzColour read_colour(Reader& in, unsigned read) {
  FuzzColour f{filled(0), read};
  auto* bytes = reinterpret_cast<unsigned char*>(&f.values);
  for (unsigned m = 0; m < kMembers; ++m) {
    if (!(read & (1u << m))) continue;
    if (m == mtmp) {  // mostly around the supported temperatures
      f.values.tmp = in.byte() < 64 ? static_cast<unsigned long>(in.u64())
                                    : static_cast<unsigned long>(in.u32() % 30000u);
    } else {
      const double d = in.real();
      std::memcpy(bytes + kOffset[m], &d, sizeof d);
    }
  }
  return f;
}

// The members in `mask` have the same bytes in both records.
bool same_members(const colour& a, const colour& b, unsigned mask) {
  return untouched(a, b, ~mask & ((1u << kMembers) - 1));
}

bool one_of(uint32_t code, std::initializer_list<uint32_t> codes) {
  for (uint32_t c : codes) {
    if (c == code) return true;
  }
  return false;
}

// Runs `call` (no allocation allowed) and returns its result.
template <typename F>
uint32_t no_alloc(F&& call) {
  const unsigned long before = g_allocations;
  const uint32_t r = call();
  CHECK(g_allocations == before);
  return r;
}

// ---------------------------------------------------------------------------
// Functions that write members of one colour record.

// Calls fn(out, variant) twice, with different junk in unread input members,
// and checks the code, the members written and the repeatability. Returns
// the result and leaves the output of the first call in `out`.
template <typename F>
uint32_t record_call(F&& fn, colour& out, unsigned written_ok, unsigned written_fail,
                     std::initializer_list<uint32_t> codes) {
  const colour before = filled(0x5a);
  out = before;
  const uint32_t r = no_alloc([&] { return fn(&out, 0); });
  CHECK(one_of(r, codes));
  CHECK(untouched(before, out, r == COLOUR_OK ? written_ok : written_fail));
  colour again = before;
  CHECK(no_alloc([&] { return fn(&again, 1); }) == r);
  CHECK(same_record(out, again));
  return r;
}

constexpr std::initializer_list<uint32_t> kOkFail = {COLOUR_OK, COLOUR_E_FAIL};

void chromaticity(Reader& in, uint8_t op) {
  colour out;
  switch (op) {
    case 0: {
      const FuzzColour c = read_colour(in, kXYZ);
      const uint32_t r = record_call(
          [&](colour* o, int v) { return Colour_XYZ2xy(o, c.variant(v)); }, out, kxy, 0, kOkFail);
      CHECK((r == COLOUR_E_FAIL) == ((c.values.X + c.values.Y) + c.values.Z == 0.0));
      break;
    }
    case 1:
    case 4: {  // the one-struct forms read and write one record
      const FuzzColour c = read_colour(in, op == 1 ? kXYZ : kYxy);
      const unsigned written = op == 1 ? kxy : bit(mX) | bit(mZ);
      colour first = c.variant(0), second = c.variant(1);
      const colour b1 = first, b2 = second;
      const uint32_t r1 = no_alloc([&] {
        return op == 1 ? Colour_XYZ2Yxy_UsingOneStruct(&first)
                       : Colour_Yxy2XYZ_UsingOneStruct(&first);
      });
      const uint32_t r2 = no_alloc([&] {
        return op == 1 ? Colour_XYZ2Yxy_UsingOneStruct(&second)
                       : Colour_Yxy2XYZ_UsingOneStruct(&second);
      });
      CHECK(one_of(r1, kOkFail) && r1 == r2);
      CHECK(untouched(b1, first, r1 == COLOUR_OK ? written : 0));
      CHECK(untouched(b2, second, r2 == COLOUR_OK ? written : 0));
      if (r1 == COLOUR_OK) CHECK(same_members(first, second, written));
      break;
    }
    case 2: {
      const FuzzColour c = read_colour(in, kYxy);
      const uint32_t r =
          record_call([&](colour* o, int v) { return Colour_Yxy2XZ(o, c.variant(v)); }, out,
                      bit(mX) | bit(mZ), 0, kOkFail);
      CHECK((r == COLOUR_E_FAIL) == (c.values.y == 0.0));
      break;
    }
    case 3: {
      const FuzzColour c = read_colour(in, kYxy);
      const unsigned w = kXYZ | kxy;
      const uint32_t r = record_call(
          [&](colour* o, int v) { return Colour_Yxy2XYZ(o, c.variant(v)); }, out, w, w, kOkFail);
      CHECK(same(out.Y, c.values.Y) && same(out.x, 0.0) && same(out.y, 0.0));
      if (r != COLOUR_OK) CHECK(same(out.X, 0.0) && same(out.Z, 0.0));
      break;
    }
    case 5: {
      const FuzzColour c = read_colour(in, kxy);
      record_call([&](colour* o, int v) { return Colour_JuddVosCorrection(o, c.variant(v)); }, out,
                  kxy, 0, kOkFail);
      break;
    }
  }
}

bool has_zero_component(const colour& w) {
  return w.X == 0.0 || w.Y == 0.0 || w.Z == 0.0;
}

void cielab(Reader& in, uint8_t op) {
  colour out;
  const FuzzColour s = read_colour(in, op == 6 ? kXYZ : kLab3);
  const FuzzColour w = read_colour(in, kXYZ);
  if (op == 6) {
    const uint32_t r =
        record_call([&](colour* o, int v) { return Colour_XYZ2Lab(o, s.variant(v), w.variant(v)); },
                    out, kLab5, kLab5, kOkFail);
    CHECK((r == COLOUR_E_FAIL) == has_zero_component(w.values));
    if (r != COLOUR_OK) {
      CHECK(same(out.L, 0) && same(out.a, 0) && same(out.b, 0) && same(out.Cab, 0) &&
            same(out.hab, 0));
    }
  } else {
    record_call([&](colour* o, int v) { return Colour_Lab2XYZ(o, s.variant(v), w.variant(v)); },
                out, kXYZ, kXYZ, {COLOUR_OK});
  }
}

// ---------------------------------------------------------------------------
// Direct-style functions: a null output gives COLOUR_E_INVALIDARG, a failure
// writes nothing.

template <typename T>
bool same_bytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

constexpr std::initializer_list<uint32_t> kDirect = {COLOUR_OK, COLOUR_E_INVALIDARG,
                                                     COLOUR_E_ZERO_DIVIDE};

// For outputs of type T (CIEUCSColour, CIELUVColour, double).
// Returns the result (a null output: COLOUR_E_INVALIDARG) with the output of
// the first call in `out`.
template <typename T, typename F>
uint32_t direct_call(Reader& in, T* out, F&& fn) {
  if (in.byte() == 0) {
    const uint32_t r = no_alloc([&] { return fn(static_cast<T*>(nullptr), 0); });
    CHECK(r == COLOUR_E_INVALIDARG);
    return r;
  }
  T before;
  std::memset(&before, 0x5a, sizeof before);
  T again = before;
  *out = before;
  const uint32_t r = no_alloc([&] { return fn(out, 0); });
  CHECK(one_of(r, kDirect));
  if (r != COLOUR_OK) CHECK(same_bytes(before, *out));
  CHECK(no_alloc([&] { return fn(&again, 1); }) == r);
  CHECK(same_bytes(*out, again));
  return r;
}

// The same for functions that write members of a colour record.
template <typename F>
void direct_record(Reader& in, F&& fn, unsigned written) {
  if (in.byte() == 0) {
    CHECK(no_alloc([&] { return fn(nullptr, 0); }) == COLOUR_E_INVALIDARG);
    return;
  }
  colour out;
  record_call(fn, out, written, 0, kDirect);
}

void ucs(Reader& in, uint8_t op) {
  CIEUCSColour uv;
  CIELUVColour luv;
  switch (op) {
    case 8: {
      const FuzzColour c = read_colour(in, kxy);
      direct_call(in, &uv,
                  [&](CIEUCSColour* o, int v) { return Colour_xy2uv_CIE1976(o, c.variant(v)); });
      break;
    }
    case 9: {
      const FuzzColour c = read_colour(in, kXYZ);
      direct_call(in, &uv,
                  [&](CIEUCSColour* o, int v) { return Colour_XYZ2uv_CIE1976(o, c.variant(v)); });
      break;
    }
    case 10: {
      const CIEUCSColour in_uv = {in.real(), in.real()};
      direct_record(
          in, [&](colour* o, int) { return Colour_uv2xy_CIE1976(o, in_uv); }, kxy);
      break;
    }
    case 11:
    case 12: {
      const FuzzColour s = read_colour(in, op == 11 ? kXYZ : kYxy);
      const FuzzColour w = read_colour(in, kXYZ);
      direct_call(in, &luv, [&](CIELUVColour* o, int v) {
        return op == 11 ? Colour_XYZ2Luv(o, s.variant(v), w.variant(v))
                        : Colour_Yxy2Luv(o, s.variant(v), w.variant(v));
      });
      break;
    }
    case 13:
    case 14: {
      const CIELUVColour in_luv = {in.real(), in.real(), in.real()};
      const FuzzColour w = read_colour(in, kXYZ);
      direct_record(
          in,
          [&](colour* o, int v) {
            return op == 13 ? Colour_Luv2XYZ(o, in_luv, w.variant(v))
                            : Colour_Luv2Yxy(o, in_luv, w.variant(v));
          },
          op == 13 ? kXYZ : kYxy);
      break;
    }
  }
}

// ---------------------------------------------------------------------------
// CIECAM02 and the colour differences write separate doubles.

// Calls fn(outs, variant) twice on n sentinel doubles; on failure none may
// change. Returns the result, with the outputs of the first call in `outs`.
template <typename F>
uint32_t doubles_call(F&& fn, double* outs, int n, std::initializer_list<uint32_t> codes) {
  double before[8], again[8];
  std::memset(before, 0x5a, sizeof before);
  std::memcpy(outs, before, n * sizeof(double));
  std::memcpy(again, before, sizeof again);
  const uint32_t r = no_alloc([&] { return fn(outs, 0); });
  CHECK(one_of(r, codes));
  if (r != COLOUR_OK) CHECK(std::memcmp(outs, before, n * sizeof(double)) == 0);
  CHECK(no_alloc([&] { return fn(again, 1); }) == r);
  CHECK(std::memcmp(outs, again, n * sizeof(double)) == 0);
  return r;
}

bool known_surround(int32_t s) {
  return s >= 0 && s <= 2;
}

void ciecam02(Reader& in, uint8_t op) {
  const FuzzColour s = read_colour(in, op == 16 ? 0 : kXYZ);
  const double J = in.real(), C = in.real(), h = in.real();
  const FuzzColour w = read_colour(in, kXYZ);
  const double Yb = in.real(), La = in.real();
  const auto surround = static_cast<ciecam02_surround>(in.index());
  uint32_t r;
  if (op == 16) {
    colour out;
    r = record_call(
        [&](colour* o, int v) {
          return Colour_JCh2XYZ(o, J, C, h, w.variant(v), Yb, La, surround);
        },
        out, kXYZ, 0, kOkFail);
  } else {
    double o[8];
    r = doubles_call(
        [&](double* d, int v) {
          return op == 15 ? Colour_XYZ2JCh(&d[0], &d[1], &d[2], s.variant(v), w.variant(v), Yb, La,
                                           surround)
                          : Colour_XYZ2JChQMsH(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6],
                                               s.variant(v), w.variant(v), Yb, La, surround);
        },
        o, op == 15 ? 3 : 7, kOkFail);
    if (op == 17 && r == COLOUR_OK) {  // J, C, h agree with the short form
      double jch[3];
      CHECK(Colour_XYZ2JCh(&jch[0], &jch[1], &jch[2], s.values, w.values, Yb, La, surround) ==
            COLOUR_OK);
      CHECK(same(jch[0], o[0]) && same(jch[1], o[1]) && same(jch[2], o[2]));
    }
  }
  if (!known_surround(surround)) CHECK(r == COLOUR_E_FAIL);
  if (w.values.Y == 0.0 || La == 0.0) CHECK(r == COLOUR_E_FAIL);
}

void difference(Reader& in, uint8_t op) {
  const FuzzColour a = read_colour(in, kXYZ), b = read_colour(in, kXYZ), w = read_colour(in, kXYZ);
  double o[8];
  switch (op) {
    case 18: {
      const uint32_t r = doubles_call(
          [&](double* d, int v) {
            return Colour_cieDeltaE(&d[0], &d[1], &d[2], &d[3], a.variant(v), b.variant(v),
                                    w.variant(v));
          },
          o, 4, kOkFail);
      CHECK((r == COLOUR_E_FAIL) == has_zero_component(w.values));
      if (r == COLOUR_OK) {
        CHECK(!(o[3] < 0));  // dH is a magnitude
        // Swapping the colours changes the signs of dL and dC only.
        double q[4];
        CHECK(Colour_cieDeltaE(&q[0], &q[1], &q[2], &q[3], b.values, a.values, w.values) ==
              COLOUR_OK);
        CHECK(same_value(q[0], o[0]) && equal(q[1], -o[1]) && equal(q[2], -o[2]) &&
              same_value(q[3], o[3]));
      }
      break;
    }
    case 19: {
      const double kL = in.real(), kC = in.real(), kH = in.real();
      const uint32_t r = doubles_call(
          [&](double* d, int v) {
            return Colour_cieDeltaE94(d, a.variant(v), b.variant(v), w.variant(v), kL, kC, kH);
          },
          o, 1, kOkFail);
      CHECK((r == COLOUR_E_FAIL) == has_zero_component(w.values));
      break;
    }
    case 20: {
      const uint32_t r = doubles_call(
          [&](double* d, int v) {
            return Colour_cieDeltaE2000(d, a.variant(v), b.variant(v), w.variant(v));
          },
          o, 1, kOkFail);
      CHECK((r == COLOUR_E_FAIL) == has_zero_component(w.values));
      if (r == COLOUR_OK) {  // symmetric in the two colours
        double swapped;
        CHECK(Colour_cieDeltaE2000(&swapped, b.values, a.values, w.values) == COLOUR_OK);
        CHECK(same_value(swapped, o[0]));
      }
      break;
    }
    case 21: {
      const uint32_t r = direct_call<double>(in, o, [&](double* d, int v) {
        return Colour_CIEDeltaEuv(d, a.variant(v), b.variant(v), w.variant(v));
      });
      double swapped;
      if (r == COLOUR_OK &&
          Colour_CIEDeltaEuv(&swapped, b.values, a.values, w.values) == COLOUR_OK) {
        CHECK(same_value(swapped, o[0]));
      }
      break;
    }
  }
}

// ---------------------------------------------------------------------------
// Colour temperature.

void temperature(Reader& in, uint8_t op) {
  colour out;
  if (op == 22) {
    const FuzzColour c = read_colour(in, bit(mtmp));
    const uint32_t r = record_call([&](colour* o, int v) { return Colour_tmp2xy(o, c.variant(v)); },
                                   out, kxy, kxy, {COLOUR_OK, COLOUR_E_RANGE});
    const unsigned long t = c.values.tmp;
    const bool planck = t >= 2000 && t < 3500, daylight = t >= 4000 && t <= 25000;
    CHECK((r == COLOUR_OK) == (planck || daylight));
    if (r != COLOUR_OK) CHECK(same(out.x, 0) && same(out.y, 0));
  } else {
    const FuzzColour c = read_colour(in, kxy);
    const uint32_t r = record_call([&](colour* o, int v) { return Colour_xy2tmp(o, c.variant(v)); },
                                   out, bit(mtmp), bit(mtmp), kOkFail);
    if (r != COLOUR_OK) CHECK(out.tmp == 0);
    if (c.values.y - 0.1858 == 0.0) CHECK(r == COLOUR_E_FAIL);
  }
}

// ---------------------------------------------------------------------------
// Matrix handles: a few slots, used in whatever order the fuzzer picks.

constexpr int kSlots = 4;

struct Matrices {
  void* slot[kSlots] = {};
  std::vector<void*> live;  // every handle created, released at the end

  ~Matrices() {
    for (void* h : live) CHECK(Colour_ReleaseMatrix(&h) == COLOUR_OK);
  }
  void forget(void* h) {
    for (size_t i = 0; i < live.size(); ++i) {
      if (live[i] == h) {
        live.erase(live.begin() + static_cast<long>(i));
        return;
      }
    }
  }
  void adopt(int i, void* h) {
    slot[i] = h;
    live.push_back(h);
  }
};

bool read_all(void* h, double m[9]) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (Colour_GetMatrixValue(&m[3 * r + c], h, r, c) != COLOUR_OK) return false;
    }
  }
  return true;
}

// Runs a building call with the fuzzer's allocation failure armed (or not).
template <typename F>
uint32_t build(Reader& in, F&& call) {
  const uint8_t f = in.byte();
  g_fail_countdown = f < 32 ? f % 16 : -1;
  const uint32_t r = call();
  g_fail_countdown = -1;
  return r;
}

void matrices(Reader& in, uint8_t op, Matrices& ms) {
  const int i = in.byte() % kSlots;
  void* const h0 = ms.slot[i];
  switch (op) {
    case 24: {
      const auto dir = static_cast<direction>(in.index());
      FuzzColour p[4];
      for (FuzzColour& c : p) c = read_colour(in, kxy);
      void* h = h0;
      const uint32_t r = build(in, [&] {
        return Colour_GetMatrix(&h, dir, p[0].variant(0), p[1].variant(1), p[2].variant(0),
                                p[3].variant(1));
      });
      CHECK(one_of(r, kOkFail));
      if (r != COLOUR_OK) {
        CHECK(h == h0);
        break;
      }
      CHECK(h != nullptr && h != h0);
      double m[9];
      CHECK(read_all(h, m));
      for (double v : m) CHECK(std::isfinite(v));
      ms.adopt(i, h);
      break;
    }
    case 25: {
      void* first = ms.slot[in.byte() % kSlots];
      void* second = ms.slot[in.byte() % kSlots];
      void* h = h0;
      const uint32_t r = build(in, [&] { return Colour_GetMultiMatrix(&h, first, second); });
      CHECK(one_of(r, kOkFail));
      if (!first || !second) CHECK(r == COLOUR_E_FAIL);
      if (r != COLOUR_OK) {
        CHECK(h == h0);
        break;
      }
      double a[9], b[9], p[9];
      CHECK(read_all(first, a) && read_all(second, b) && read_all(h, p));
      for (int r2 = 0; r2 < 3; ++r2) {
        for (int c = 0; c < 3; ++c) {
          double s = 0;
          for (int k = 0; k < 3; ++k) s = s + b[3 * r2 + k] * a[3 * k + c];
          CHECK(same_value(s, p[3 * r2 + c]));
        }
      }
      ms.adopt(i, h);
      break;
    }
    case 26: {
      const int row = in.index(), col = in.index();
      double d = 0.5;
      const uint32_t r = no_alloc([&] { return Colour_GetMatrixValue(&d, h0, row, col); });
      const bool inside = row >= 0 && row <= 2 && col >= 0 && col <= 2 && h0;
      CHECK(r == (inside ? COLOUR_OK : COLOUR_E_FAIL));
      if (!inside) CHECK(same(d, 0.5));
      break;
    }
    case 27:
    case 28: {
      double before[9], after[9];
      const bool live = h0 && read_all(h0, before);
      void* h = h0;
      const uint32_t r = no_alloc([&] {
        return op == 27 ? Colour_NormalizeMatrix_byAllRow(&h) : Colour_NormalizeMatrix_byY(&h);
      });
      CHECK(h == h0 && one_of(r, kOkFail));
      if (!live) {
        CHECK(r == COLOUR_E_FAIL);
        break;
      }
      CHECK(read_all(h0, after));
      double s = 0;
      if (op == 27) {
        for (int row = 0; row < 3; ++row) {
          const double sum = ((0 + before[3 * row]) + before[3 * row + 1]) + before[3 * row + 2];
          if (sum > s) s = sum;
        }
      } else {
        s = ((0 + before[3]) + before[4]) + before[5];
      }
      CHECK((r == COLOUR_OK) == (s > 0));
      for (int k = 0; k < 9; ++k) CHECK(same(after[k], r == COLOUR_OK ? before[k] / s : before[k]));
      break;
    }
    case 29: {
      void* h = h0;
      CHECK(no_alloc([&] { return Colour_ReleaseMatrix(&h); }) == COLOUR_OK);
      CHECK(h == h0);  // the variable is not written
      if (h0) {
        ms.forget(h0);
        for (void*& s : ms.slot) {
          if (s == h0) s = nullptr;  // the caller must not use it again
        }
      }
      break;
    }
    case 30: {
      const double v[3] = {in.real(), in.real(), in.real()};
      double o[3] = {0.5, 0.5, 0.5}, m[9];
      const uint32_t r = no_alloc(
          [&] { return Colour_ConvUsingMatrix(&o[0], &o[1], &o[2], h0, v[0], v[1], v[2]); });
      CHECK(r == (h0 ? COLOUR_OK : COLOUR_E_FAIL));
      if (!h0) {
        CHECK(same(o[0], 0.5) && same(o[1], 0.5) && same(o[2], 0.5));
        break;
      }
      CHECK(read_all(h0, m));
      for (int row = 0; row < 3; ++row) {
        double s = 0;
        for (int k = 0; k < 3; ++k) s = s + m[3 * row + k] * v[k];
        CHECK(same_value(s, o[row]));  // which of two NaNs propagates is open
      }
      break;
    }
  }
}

// ---------------------------------------------------------------------------
// Standard data and tone curves.

void standard_data(Reader& in, uint8_t op) {
  const int32_t idx = in.index();
  const auto std_index = static_cast<colour_standard>(idx);
  const uint32_t u = static_cast<uint32_t>(idx);
  switch (op) {
    case 31:
    case 32: {
      const int n = op == 31 ? 5 : 1;
      const uint32_t limit = op == 31 ? 7u : 9u;
      if (in.byte() == 0) {
        CHECK(no_alloc([&] {
                return op == 31 ? Colour_getStandardRGBWgamutValue(nullptr, std_index)
                                : Colour_getStandardWhitePointValue(nullptr, std_index);
              }) == COLOUR_E_INVALIDARG);
        break;
      }
      colour recs[5], again[5];
      for (colour& c : recs) c = filled(0x5a);
      std::memcpy(again, recs, sizeof recs);
      const uint32_t r = no_alloc([&] {
        return op == 31 ? Colour_getStandardRGBWgamutValue(recs, std_index)
                        : Colour_getStandardWhitePointValue(recs, std_index);
      });
      CHECK(r == (u <= limit ? COLOUR_OK : COLOUR_E_FAIL));
      CHECK((op == 31 ? Colour_getStandardRGBWgamutValue(again, std_index)
                      : Colour_getStandardWhitePointValue(again, std_index)) == r);
      CHECK(std::memcmp(recs, again, sizeof recs) == 0);
      for (int k = 0; k < 5; ++k) {  // whole records written; only x, y non-zero
        if (k >= n) {
          CHECK(same_record(recs[k], filled(0x5a)));
          continue;
        }
        CHECK(untouched(filled(0), recs[k], (r == COLOUR_OK && k < 4) ? kxy : 0));
      }
      break;
    }
    default: {  // tone tables: an exactly sized heap buffer, so ASan sees overruns
      const uint8_t s = in.byte();
      unsigned int size = 256;
      if (op == 34 || op == 36) {
        size = s < 96 ? 256u : s < 192 ? 1024u : in.u32() % 2048u;
      }
      const double Yw = in.real(), Yb = in.real();
      const bool null_lut = in.byte() == 0;
      const size_t n = (size == 256 || size == 1024) ? size : 1;
      std::vector<double> lut(n, -7.0), again(n, -7.0);
      auto call = [&](double* p) {
        switch (op) {
          case 33:
            return Colour_getStandardLutValue(p, std_index);
          case 34:
            return Colour_getStandardLut(p, size, std_index);
          case 35:
            return Colour_getLSTARLutValue(p, Yw, Yb);
          default:
            return Colour_getLSTARLut(p, size, Yw, Yb);
        }
      };
      if (null_lut) {
        const uint32_t r = no_alloc([&] { return call(nullptr); });
        CHECK(r == COLOUR_E_INVALIDARG || (n == 1 && r == COLOUR_E_SIZE));
        break;
      }
      const uint32_t r = no_alloc([&] { return call(lut.data()); });
      CHECK(call(again.data()) == r);
      CHECK(std::memcmp(lut.data(), again.data(), n * sizeof(double)) == 0);
      if (n == 1) CHECK(r == COLOUR_E_SIZE);
      if (r != COLOUR_OK) {
        for (double v : lut) CHECK(same(v, -7.0));
        CHECK(one_of(r, {COLOUR_E_FAIL, COLOUR_E_INVALIDARG, COLOUR_E_SIZE, COLOUR_E_ZERO_DIVIDE}));
        break;
      }
      if (op == 33 || op == 34) {  // every table rises from exactly 0 to exactly 1
        CHECK(same(lut.front(), 0.0) && same(lut.back(), 1.0));
        for (size_t k = 1; k < n; ++k) CHECK(lut[k - 1] <= lut[k]);
      } else {
        CHECK(Yw != 0.0 && !(std::fabs(Yw - Yb) < DBL_EPSILON));
        CHECK(lut.front() == 0.0 || std::isnan(lut.front()));
      }
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  Matrices ms;
  for (int ops = 0; ops < 64 && in.more(); ++ops) {
    const uint8_t op = in.byte() % 37;
    if (op <= 5) {
      chromaticity(in, op);
    } else if (op <= 7) {
      cielab(in, op);
    } else if (op <= 14) {
      ucs(in, op);
    } else if (op <= 17) {
      ciecam02(in, op);
    } else if (op <= 21) {
      difference(in, op);
    } else if (op <= 23) {
      temperature(in, op);
    } else if (op <= 30) {
      matrices(in, op, ms);
    } else {
      standard_data(in, op);
    }
  }
  return 0;
}

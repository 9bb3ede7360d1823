// The reference model of tintwell's formulas: a step-by-step transcription of
// the published formulas, written apart from the library, in plain records
// passed by value. The white-box tests check the library against it bit for
// bit (so a regrouped or reordered operation shows), and the benchmark times
// it as the floor of each operation. Every result is the value the IEEE
// double operations give in the order written; compile with the library's
// arithmetic flags.
//
// This header: the records and results the others share. A model of a core
// function gives its core result (COLOUR_CORE_...), a model of a
// direct-style public function its public code (COLOUR_...).
#ifndef TINTWELL_TESTS_REFERENCE_RESULTS_H
#define TINTWELL_TESTS_REFERENCE_RESULTS_H

#include <cstdint>

#include "tintwell/tintwell.h"

namespace tw_ref {

struct XYZ {
  double X, Y, Z;
};

struct Chromaticity {
  double x, y;
};

// A value and the core result that comes with it.
template <class T>
struct Result {
  int core;
  T value;
};

// A value and the public code that comes with it.
template <class T>
struct Coded {
  uint32_t code;
  T value;
};

template <class T>
Result<T> success(T value) {
  return {COLOUR_CORE_SUCCESS, value};
}

template <class T>
Result<T> undefined() {
  return {COLOUR_CORE_UNDEFINED, T{}};
}

// The public code of a core result: core result + 2 indexes the table
// {E_RANGE, E_FAIL, E_UNEXPECTED, OK}; anything else is E_UNEXPECTED.
inline uint32_t public_code(int core) {
  switch (core) {
    case COLOUR_CORE_RANGE:
      return COLOUR_E_RANGE;
    case COLOUR_CORE_UNDEFINED:
      return COLOUR_E_FAIL;
    case COLOUR_CORE_SUCCESS:
      return COLOUR_OK;
    default:
      return COLOUR_E_UNEXPECTED;
  }
}

}  // namespace tw_ref

#endif  // TINTWELL_TESTS_REFERENCE_RESULTS_H

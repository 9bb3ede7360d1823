// Small dense matrix template used for the RGB/XYZ matrices.
//
// Storage has three separately allocated levels: a table of row pointers, one
// array of element pointers per row, and one heap object per element. Counts
// and loops are 16-bit. Allocation failure throws std::bad_alloc after all
// storage allocated so far by the failing operation has been released.
#ifndef TINTWELL_MATRIXTMP_H
#define TINTWELL_MATRIXTMP_H

#include <cstddef>
#include <new>
#include <utility>

template <typename T>
class matrixtmp {
 public:
  short rows;
  short cols;
  T*** data;

  matrixtmp(short rows, short cols) : rows(rows), cols(cols), data(nullptr) {
    build([](short, short) { return T(0); });
  }

  matrixtmp(const matrixtmp& m) : rows(m.rows), cols(m.cols), data(nullptr) {
    build([&m](short r, short c) { return *m.data[r][c]; });
  }

  // Leaves `m` empty (null storage), which only its destructor may see.
  matrixtmp(matrixtmp&& m) noexcept : rows(m.rows), cols(m.cols), data(m.data) { m.data = nullptr; }

  ~matrixtmp() { release(); }

  // Takes m's dimensions and a deep copy of its elements. The copy is built
  // before the old storage goes, so a failed allocation leaves *this as it was.
  bool operator=(const matrixtmp& m) {
    matrixtmp copy(m);
    std::swap(rows, copy.rows);
    std::swap(cols, copy.cols);
    std::swap(data, copy.data);
    return true;
  }

  T& operator()(short r, short c) { return *data[r][c]; }
  const T& operator()(short r, short c) const { return *data[r][c]; }

  // this * b, each element summed from 0 over k in increasing order; a copy
  // of this when the shapes do not fit.
  matrixtmp operator*(const matrixtmp& b) const {
    if (cols != b.rows) return matrixtmp(*this);
    matrixtmp r(rows, b.cols);
    for (short i = 0; i < rows; ++i) {
      for (short j = 0; j < b.cols; ++j) {
        T s = 0;
        for (short k = 0; k < cols; ++k) s = s + *data[i][k] * *b.data[k][j];
        *r.data[i][j] = s;
      }
    }
    return r;
  }

  matrixtmp operator~() const { return inverse(nullptr); }

  // Gauss-Jordan elimination on [this | I] without row exchanges. A pivot
  // that is exactly zero is skipped, and then the result is not an inverse:
  // *zero_pivot (when given) tells whether that happened. A copy of this
  // when the matrix is not square.
  matrixtmp inverse(bool* zero_pivot) const {
    if (zero_pivot) *zero_pivot = false;
    if (rows != cols) return matrixtmp(*this);
    const short n = rows;
    work_array w(n, static_cast<short>(2 * n));
    for (short r = 0; r < n; ++r) {
      for (short c = 0; c < n; ++c) w.row[r][c] = *data[r][c];
      for (short c = 0; c < n; ++c) w.row[r][n + c] = T(c == r ? 1 : 0);
    }
    for (short i = 0; i < n; ++i) {
      if (w.row[i][i] == T(0)) {
        if (zero_pivot) *zero_pivot = true;
        continue;
      }
      eliminate(w, i);
    }
    matrixtmp result(n, n);
    for (short r = 0; r < n; ++r) {
      for (short c = 0; c < n; ++c) *result.data[r][c] = w.row[r][n + c];
    }
    return result;
  }

 private:
  // n rows of `width` plain values, released on every exit.
  struct work_array {
    short n;
    T** row;
    work_array(short n, short width) : n(n), row(allocate<T*>(n)) {
      for (short r = 0; r < n; ++r) row[r] = nullptr;
      try {
        for (short r = 0; r < n; ++r) row[r] = allocate<T>(width);
      } catch (...) {
        free_rows();
        throw;
      }
    }
    ~work_array() { free_rows(); }
    work_array(const work_array&) = delete;
    work_array& operator=(const work_array&) = delete;
    void free_rows() {
      for (short r = 0; r < n; ++r) delete[] row[r];
      delete[] row;
    }
  };

  // Scales pivot row i by its pivot, then clears column i from every other row.
  static void eliminate(work_array& w, short i) {
    const short width = static_cast<short>(2 * w.n);
    const T p = w.row[i][i];
    for (short c = i; c < width; ++c) w.row[i][c] = w.row[i][c] / p;
    for (short j = 0; j < w.n; ++j) {
      if (j == i) continue;
      const T f = w.row[j][i];
      for (short c = i; c < width; ++c) w.row[j][c] = w.row[j][c] - w.row[i][c] * f;
    }
  }

  // A negative count fails like an allocation that cannot be met.
  template <typename U>
  static U* allocate(short count) {
    if (count < 0) throw std::bad_alloc();
    return new U[static_cast<std::size_t>(count)];
  }

  // Allocates all three levels, every pointer null until its object exists so
  // that release() can undo a partial build.
  template <typename Value>
  void build(Value value) {
    data = allocate<T**>(rows);
    for (short r = 0; r < rows; ++r) data[r] = nullptr;
    try {
      for (short r = 0; r < rows; ++r) {
        data[r] = allocate<T*>(cols);
        for (short c = 0; c < cols; ++c) data[r][c] = nullptr;
        for (short c = 0; c < cols; ++c) data[r][c] = new T(value(r, c));
      }
    } catch (...) {
      release();
      throw;
    }
  }

  void release() noexcept {
    if (!data) return;
    for (short r = 0; r < rows; ++r) {
      if (!data[r]) continue;
      for (short c = 0; c < cols; ++c) delete data[r][c];
      delete[] data[r];
    }
    delete[] data;
    data = nullptr;
  }
};

#endif  // TINTWELL_MATRIXTMP_H

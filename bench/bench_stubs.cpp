#include "families.h"
namespace tw_bench {
void register_luv() {}
void register_ciecam02() {}
void register_differences() {}
void register_temperature() {}
void register_matrices() {}
void register_standards() {}
}  // namespace tw_bench

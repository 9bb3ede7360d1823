// A replacement of the global operator new that counts allocations and can be
// made to fail: linked into a program (the allocation-failure tests, the fuzz
// harness), it serves every allocation of the program, the library's included.
#ifndef TINTWELL_TESTS_SUPPORT_FAILING_NEW_H
#define TINTWELL_TESTS_SUPPORT_FAILING_NEW_H

namespace tw_alloc {

// Allocations asked for since the program started, failed ones included.
unsigned long requests();

// Allocations made and not yet released.
long live();

// Makes the n-th allocation from now on (1: the next one) throw
// std::bad_alloc, once; 0 makes none fail.
void fail_at(long n);

}  // namespace tw_alloc

#endif  // TINTWELL_TESTS_SUPPORT_FAILING_NEW_H

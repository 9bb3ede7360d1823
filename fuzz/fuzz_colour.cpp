// libFuzzer target over the public C interface: up to 64 operations of the
// table in colour/operations.cpp, each a selector byte followed by its
// arguments, on the matrix handles of one session.
#include "colour/colour_fuzz.h"

namespace {

constexpr int kMaxOperations = 64;

// Runs the input; `each(operation, first argument byte, end)` is told of
// every operation after it ran.
template <typename F>
void run(const uint8_t* data, size_t size, F&& each) {
  tw_fuzz::Reader in(data, size);
  tw_fuzz::Session session;
  for (int ops = 0; ops < kMaxOperations && in.more(); ++ops) {
    const tw_fuzz::Operation& op = tw_fuzz::kOperations[in.byte() % tw_fuzz::kOperationCount];
    const size_t from = size - in.left();
    op.run(in, session);
    each(op, from, size - in.left());
  }
}

void list_operations(std::FILE* out) {
  for (size_t i = 0; i < tw_fuzz::kOperationCount; ++i) {
    std::fprintf(out, "%zu %s\n", i, tw_fuzz::kOperations[i].name);
  }
}

// One line per operation: its name and its argument bytes in hex (reads past
// the end of the input give zeros and show no byte).
void trace(const uint8_t* data, size_t size, std::FILE* out) {
  run(data, size, [&](const tw_fuzz::Operation& op, size_t from, size_t to) {
    std::fprintf(out, "%s", op.name);
    for (size_t k = from; k < to; ++k) std::fprintf(out, " %02x", data[k]);
    std::fprintf(out, "\n");
  });
}

}  // namespace

const tw_fuzz::Target tw_fuzz::kTarget = {list_operations, trace};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  run(data, size, [](const tw_fuzz::Operation&, size_t, size_t) {});
  return 0;
}

// Runs a fuzz target on the files given (or the files of the folders given)
// without libFuzzer, so that every build, also GCC's, the 32-bit one and
// valgrind's, replays the committed corpus.
//   replay FILE|FOLDER...   run every input
//   replay --list-ops       the target's operations, by the number that selects each
//   replay --trace FILE     the operations FILE reaches, with their argument bytes
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool read_file(const std::filesystem::path& file, std::vector<uint8_t>* bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int replay(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  if (!read_file(file, &bytes)) return 1;
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return 0;
}

int describe(int argc, char** argv) {
  const tw_fuzz::Target& t = tw_fuzz::kTarget;
  if (argc == 2 && std::strcmp(argv[1], "--list-ops") == 0 && t.list_operations) {
    t.list_operations(stdout);
    return 0;
  }
  std::vector<uint8_t> bytes;
  if (argc == 3 && std::strcmp(argv[1], "--trace") == 0 && t.trace) {
    if (!read_file(argv[2], &bytes)) return 1;
    t.trace(bytes.data(), bytes.size(), stdout);
    return 0;
  }
  std::fprintf(stderr, "this target has no %s\n", argv[1]);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) return describe(argc, argv);
  int files = 0, errors = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto& e : std::filesystem::directory_iterator(p)) {
        if (e.is_regular_file()) errors += replay(e.path()), ++files;
      }
    } else {
      errors += replay(p), ++files;
    }
  }
  std::printf("replayed %d inputs\n", files);
  return errors == 0 && files > 0 ? 0 : 1;
}

// Runs one command with its standard input, output and error on files, and
// prints its wall time in seconds, its peak resident memory in KiB (from
// wait4) and its exit status. A small process of its own forks the command,
// so that the peak is the command's, not that of a large parent.
//   tintwell_tool_bench_measure IN OUT ERR COMMAND [ARGS...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

bool redirect(const char* path, int flags, int fd) {
  const int f = ::open(path, flags, 0644);
  return f >= 0 && ::dup2(f, fd) == fd && ::close(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s IN OUT ERR COMMAND [ARGS...]\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    if (!redirect(argv[1], O_RDONLY, 0) || !redirect(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 1) ||
        !redirect(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 2))
      ::_exit(127);
    ::execv(argv[4], argv + 4);
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) return 2;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  std::printf("%.6f %ld %d\n", wall.count(), usage.ru_maxrss,
              WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}

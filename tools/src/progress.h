// The status line of a long batch: rows done, rows per second and, when
// every input is a regular file, how much of it has been read and the time
// left. It is drawn on standard error when that is a terminal, from about a
// second into the run, overwritten in place a few times a second, and taken
// off the terminal before every message and at the end.
#ifndef TINTWELL_TOOLS_PROGRESS_H
#define TINTWELL_TOOLS_PROGRESS_H

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tool {

class Context;

class Progress {
 public:
  // Drawn unless --quiet was given, standard error is not a terminal, or
  // the rows are written to a terminal (which shows them as they come).
  // While it lives, the messages of `ctx` take the line off first.
  Progress(Context& ctx, bool rows_to_terminal);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // The files the rows will come from, in order ("-": standard input); the
  // percentage needs the size of each.
  void inputs(const std::vector<std::string>& files);
  // Reading starts on `fd`, one of those files (-1: values from arguments).
  void reading(int fd);
  // One row done. The clock is read only every so many rows.
  void row() {
    if (++rows_ >= next_look_) update();
  }
  // Reads the clock and draws the line when it is due.
  void update();
  // Takes the line off the terminal.
  void clear();

 private:
  using Clock = std::chrono::steady_clock;
  std::string text(double seconds, double rate) const;
  Context& ctx_;
  Clock::time_point start_ = Clock::now();
  uint64_t rows_ = 0, next_look_;
  uint64_t step_ = 1;     // rows from one look at the clock to the next
  double last_look_ = 0;  // seconds from the start
  double next_draw_ = 1;
  size_t width_ = 80;  // of the terminal
  size_t drawn_ = 0;   // bytes of the line on the terminal
  int fd_ = -1;
  uint64_t total_ = 0;    // bytes of all inputs; 0: unknown
  uint64_t before_ = 0;   // bytes of the inputs read before fd_
  uint64_t current_ = 0;  // bytes of fd_
};

}  // namespace tool

#endif

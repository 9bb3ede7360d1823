#include "progress.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common.h"

namespace tool {

namespace {

constexpr uint64_t kNever = UINT64_MAX;
constexpr double kLookEvery = 0.05, kDrawEvery = 0.25;  // seconds

// The size of a regular file; 0 for anything else.
uint64_t regular_size(const struct stat& st) {
  return S_ISREG(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0;
}

// "0:42", "12:05", "3:02:17"
std::string duration(double seconds) {
  const auto s = static_cast<unsigned long>(std::min(seconds, 359999.0));
  char buf[32];
  if (s < 3600)
    std::snprintf(buf, sizeof buf, "%lu:%02lu", s / 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%lu:%02lu:%02lu", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

}  // namespace

Progress::Progress(Context& ctx, bool rows_to_terminal) : ctx_(ctx), next_look_(kNever) {
  if (ctx.settings.quiet || rows_to_terminal || !::isatty(STDERR_FILENO)) return;
  struct winsize ws {};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 1) width_ = ws.ws_col;
  next_look_ = 1;
  ctx_.progress = this;
}

Progress::~Progress() {
  clear();
  if (ctx_.progress == this) ctx_.progress = nullptr;
}

void Progress::inputs(const std::vector<std::string>& files) {
  total_ = 0;
  for (const auto& f : files) {
    if (f == "-" && ::isatty(STDIN_FILENO)) {
      next_look_ = kNever;  // rows typed on the terminal: no line over them
      return;
    }
    struct stat st {};
    const bool ok = f == "-" ? ::fstat(STDIN_FILENO, &st) == 0 : ::stat(f.c_str(), &st) == 0;
    if (!ok || !S_ISREG(st.st_mode)) {
      total_ = 0;  // a pipe, a device: no percentage
      return;
    }
    total_ += regular_size(st);
  }
}

void Progress::reading(int fd) {
  before_ += current_;
  current_ = 0;
  fd_ = fd;
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0) current_ = regular_size(st);
}

void Progress::update() {
  if (next_look_ == kNever) return;
  const double t = std::chrono::duration<double>(Clock::now() - start_).count();
  // The next look in about kLookEvery at the pace of the last ones.
  if (t - last_look_ < kLookEvery / 2) step_ = std::min<uint64_t>(2 * step_, 1 << 16);
  if (t - last_look_ > 2 * kLookEvery) step_ = std::max<uint64_t>(step_ / 2, 1);
  last_look_ = t;
  next_look_ = rows_ + step_;
  if (t < next_draw_) return;
  const double rate = static_cast<double>(rows_) / t;
  next_draw_ = t + kDrawEvery;
  std::string line = text(t, rate).substr(0, width_ - 1);
  const size_t n = line.size();
  line.insert(0, 1, '\r');
  if (n < drawn_) line.append(drawn_ - n, ' ');  // over the rest of the last one
  write_stderr(line);
  drawn_ = std::max(drawn_, n);
}

std::string Progress::text(double seconds, double rate) const {
  std::string s = ctx_.command + ": " + std::to_string(rows_) + " rows, " +
                  std::to_string(std::llround(rate)) + " rows/s";
  if (total_ == 0) return s;
  const off_t at = fd_ >= 0 ? ::lseek(fd_, 0, SEEK_CUR) : 0;
  const uint64_t done =
      std::min(total_, before_ + std::min<uint64_t>(current_, at > 0 ? uint64_t(at) : 0));
  s += ", " + std::to_string(done * 100 / total_) + "%";
  if (done > 0) s += ", " + duration(double(total_ - done) * seconds / double(done)) + " left";
  return s;
}

void Progress::clear() {
  if (drawn_ == 0) return;
  write_stderr("\r" + std::string(drawn_, ' ') + "\r");
  drawn_ = 0;
}

}  // namespace tool

// The floor of the tool benchmark: the plainest loop that does the work of
// `tintwell convert xyz lab -f csv`. It reads rows of three numbers with
// strtod, converts each with Colour_XYZ2Lab against the D65 white of Y = 1
// and writes L*, a*, b*, C*ab and the record's hue in shortest round-trip
// form with std::to_chars.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "tintwell/tintwell2.h"

int main() {
  colour white = {}, c = {};
  if (Colour_getStandardWhitePointValue(&white, StdD65) != COLOUR_OK) return 1;
  white.Y = 1;
  if (Colour_Yxy2XYZ(&white, white) != COLOUR_OK) return 1;
  static char in[1 << 16], out[1 << 16];
  std::setvbuf(stdin, in, _IOFBF, sizeof in);
  std::setvbuf(stdout, out, _IOFBF, sizeof out);
  std::fputs("L,a,b,Cab,hab\n", stdout);
  char line[4096];
  while (std::fgets(line, sizeof line, stdin)) {
    char* p = line;
    c.X = std::strtod(p, &p);
    c.Y = std::strtod(p, &p);
    c.Z = std::strtod(p, &p);
    if (Colour_XYZ2Lab(&c, c, white) != COLOUR_OK) return 1;
    char buf[160], *q = buf;
    for (double v : {c.L, c.a, c.b, c.Cab, c.hab}) {
      q = std::to_chars(q, buf + sizeof buf, v).ptr;
      *q++ = ',';
    }
    q[-1] = '\n';
    std::fwrite(buf, 1, static_cast<size_t>(q - buf), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

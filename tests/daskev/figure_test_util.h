#pragma once
// Expected lines shared by the figure tests.
#include <string>

#include "daskev/report.h"

namespace daskevtest {

// The six lines of the water-level mark with its apex at (x, y): the
// triangle 50 high and 50 wide, then bars 150, 100 and 50 wide under it.
inline std::string water_mark(int x, int y) {
  return daskev::report_format(
      "L %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\n"
      "L %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\n",
      x, y, x - 25, y - 50, x - 25, y - 50, x + 25, y - 50, x + 25, y - 50, x, y, x - 75, y + 10, x + 75, y + 10,
      x - 50, y + 20, x + 50, y + 20, x - 25, y + 30, x + 25, y + 30);
}

}  // namespace daskevtest

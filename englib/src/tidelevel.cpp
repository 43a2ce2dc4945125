#include "englib/tidelevel.h"

namespace englib {

bool tide_level_examined(const CalInput& in, int tide) {
  if (tide < 0 || tide >= kTideLevelCount) return false;
  return in.wavsw.examine[static_cast<std::size_t>(tide)] == 1;
}

}  // namespace englib

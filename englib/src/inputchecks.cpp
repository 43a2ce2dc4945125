#include "englib/inputchecks.h"

#include <array>
#include <string>
#include <utility>

#include "englib/frame.h"
#include "englib/tidelevel.h"
#include "platform/numeric.h"

namespace englib {

int refuse_unusable_input(const CalInput& in) {
  // The calculators count the cases of "GAIRYOK.DAT" by these flags; any
  // third value would let them disagree on how many there are.
  for (int t = 0; t < kTideLevelCount; ++t) {
    const int flag = in.wavsw.examine[static_cast<std::size_t>(t)];
    if (flag != 1 && flag != 2)
      fatal_error(-1, platform::cformat("(ERROR)-潮位の検討指定(%d)が正しくありません.", flag));
  }
  // The efficiencies multiply I and Z of the pile; at 0 or below the pile
  // has no stiffness and the methods divide by it.
  const std::array<std::pair<const char*, double>, 3> efficiencies = {{
      {"根入れ長計算時Ｉ", in.tugit.embedment_inertia},
      {"矢板断面計算時Ｉ", in.tugit.section_inertia},
      {"矢板断面計算時Ｚ", in.tugit.section_modulus},
  }};
  for (const auto& [name, value] : efficiencies) {
    if (!(value > 0.0))
      fatal_error(-1, std::string("(ERROR)-矢板の継ぎ手効率(") + name + ")が0.0以下になっています.");
  }
  return 0;
}

}  // namespace englib

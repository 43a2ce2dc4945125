#include "nemrat/runstate.h"

#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/textutil.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace nemrat {

int stage = 0;
int curve_decimals = 3;
int use_adopted_pile = 0;
int kind_flag = 0;
std::array<std::string, 4> tide_level_names;

int kind_flag_of(int pile_kind) {
  switch (pile_kind) {
    case 1: case 2: case 3: case 4: case 10: return 0;
    default: return 1;
  }
}

int set_run_values() {
  const englib::CalInput& in = englib::cal_input;
  use_adopted_pile = (stage == 1 && in.swdat.stages == 3) ? 1 : 0;
  kind_flag = kind_flag_of(in.joken.pile_kind);
  return 0;
}

int read_curve_switch() {
  platform::LineReader in(kSwitchFile);
  if (!in.is_open()) englib::fatal_error(-1, "(ERROR)-KOKENSW.DATが検索できません.");
  std::string line;
  englib::skip_dollar_lines(line, in);
  englib::strip_newline(line);
  curve_decimals = platform::c_atoi(line) != 0 ? 4 : 3;
  return 0;
}

}  // namespace nemrat

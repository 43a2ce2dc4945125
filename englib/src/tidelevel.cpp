#include "englib/tidelevel.h"

#include "englib/frame.h"
#include "englib/messages.h"

namespace englib {

namespace {
constexpr int kNoTideLevelExamined = 3;  // row of input_error_messages
}

bool tide_level_examined(const CalInput& in, int tide) {
  if (tide < 0 || tide >= kTideLevelCount) return false;
  return in.wavsw.examine[static_cast<std::size_t>(tide)] == 1;
}

double tide_level_elevation(const CalInput& in, int tide) {
  switch (tide) {
    case 0: return in.tjkn1.hhwl;
    case 1: return in.joken.hwl;
    case 2: return in.joken.lwl;
    default: return in.tjkn1.arbitrary_tide_level;
  }
}

std::string tide_level_label(const CalInput& in, int tide) {
  static const char* const kFixed[3] = {"H.H.W.L.", "H.W.L.", "L.W.L."};
  if (tide >= 0 && tide < 3) return kFixed[tide];
  return in.wavsw.tide_name.empty() ? std::string("任意潮位") : in.wavsw.tide_name;
}

int examined_tide_level_count(const CalInput& in) {
  int n = 0;
  for (int t = 0; t < kTideLevelCount; ++t) n += tide_level_examined(in, t) ? 1 : 0;
  return n;
}

int require_examined_tide_level(const CalInput& in) {
  if (examined_tide_level_count(in) > 0) return 0;
  fatal_error(-1, input_error_messages[kNoTideLevelExamined]);
}

}  // namespace englib

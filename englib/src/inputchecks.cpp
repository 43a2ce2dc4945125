#include "englib/inputchecks.h"

#include <array>
#include <cstddef>
#include <string>

#include "englib/frame.h"
#include "englib/inputdomain.h"
#include "englib/inputrules.h"
#include "englib/inputscope.h"

namespace englib {
namespace {

constexpr std::array<const char*, kTideLevelCount> kTideWaveTags = {"hhwl_", "hwl__", "lwl__", "ewl__"};

// A tide level the construction stage examines needs its wave record: a
// missing record used to be read as a wave length of 0 and a height of 0.
// This comes before the fields' own values, which would otherwise say the
// defaults of the missing record.
void refuse_missing_tide_records(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  for (int t = 0; t < kTideLevelCount; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (tide_level_examined(in, t) && !in.tide_wave_present[i])
      fatal_error(-1, "(ERROR)-潮位[" + tide_level_label(in, t) + "]の波浪条件がありません(" + kTideWaveTags[i] +
                          "の行がありません).");
  }
}

}  // namespace

int refuse_unusable_input(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  refuse_missing_tide_records(in);
  refuse_out_of_domain(in, land, sea);
  refuse_broken_rules(in, land, sea);
  return 0;
}

}  // namespace englib

#pragma once
// The corrosion allowances of a steel pile worked out of the corrosion
// rates over its service life, less where cathodic protection slows the
// corrosion: the embedment calculator corrodes every candidate by them, and
// the input check holds them to what an allowance may be, by the same
// numbers.
#include <array>

namespace designrules {

// The four faces the allowances are worked for, in this order: the water
// side in sea water, the water side in the seabed mud, the land side in sea
// water, the land side in the mud.
enum CorrosionFace { kSeaWaterFront = 0, kMudFront = 1, kSeaWaterBack = 2, kMudBack = 3 };

struct CorrosionInputs {
  std::array<double, 4> rates;  // mm a year, by face
  double service_life;          // years
  int protection_zone;          // 0 none, 1 the sea-water zone, 2 the mud zone, 3 both
  double protection_efficiency; // the share of the corrosion protection takes away, 0 .. 1
  double protection_years;
  bool mud_zone_only;           // the corroded section examined in the mud zone alone
};

struct CorrosionAllowances {
  std::array<double, 4> allowance;  // mm, rounded to 2 decimals
  std::array<bool, 4> protected_face;  // worked over the protected exposure
};

// rate x life per face, rounded to 2 decimals by the rounding rule
// `half_up`; a protected face takes (1 - efficiency) x protection years +
// the unprotected rest of the life in place of the life. The water side of
// the sea-water zone is protected under zones 1 and 3, that of the mud zone
// under 2 and 3; where the mud zone alone is examined it is protected under
// any zone.
CorrosionAllowances corrosion_allowances(const CorrosionInputs& in, int half_up);

}  // namespace designrules

/*
 * Turns yearly corrosion rates into thickness allowances over the service life, then reworks the
 * protected faces with a shorter effective exposure.
 */
#include "designrules/corrosion.h"

#include "designrules/rounding.h"

namespace designrules {

CorrosionAllowances corrosion_allowances(const CorrosionInputs& in, int half_up) {
  CorrosionAllowances out{};
  const double life = in.service_life;
  for (int f = 0; f < 4; ++f) out.allowance[f] = round_digits(in.rates[f] * life, 2, half_up);
  if (in.protection_zone <= 0) return out;
  // Protected years count only by the unprotected share: efficiency 0.9 over 30 of 50 years gives
  // 0.1 * 30 + 20 = 23.
  const double exposure = (1.0 - in.protection_efficiency) * in.protection_years + (life - in.protection_years);
  const int zone = in.protection_zone;
  out.protected_face[kSeaWaterFront] = !in.mud_zone_only && (zone == 1 || zone == 3);
  out.protected_face[kMudFront] = in.mud_zone_only || zone == 2 || zone == 3;
  for (int f = 0; f < 4; ++f)
    if (out.protected_face[f]) out.allowance[f] = round_digits(exposure * in.rates[f], 2, half_up);
  return out;
}

}  // namespace designrules

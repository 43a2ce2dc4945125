#include "designrules/adopted_pile.h"

#include <utility>
#include <vector>

#include "platform/numeric.h"

namespace designrules {

std::optional<AdoptionRefusal> refuse_adopted_pile(double toe, double length, const AdoptionLimits& limits) {
  using platform::cformat;
  // A pile of no length holds nothing up.
  if (!(length > 0.0))
    return AdoptionRefusal{AdoptedValue::kLength,
                           cformat("矢板長の採用値(%.3lfm)が0.0以下になっています. 矢板長は0.0より長くしてください.",
                                   length)};

  // A toe at or above the design seabed leaves no embedment at all.
  std::vector<std::pair<double, const char*>> seabeds;
  if (limits.construction_stage) {
    seabeds.emplace_back(limits.construction_seabed, "施工時");
  } else {
    if (limits.situations != 2) seabeds.emplace_back(limits.design_seabed[0], "永続状態");
    if (limits.situations != 1) seabeds.emplace_back(limits.design_seabed[1], "変動状態");
  }
  const char* seabed = limits.river ? "設計河床面高" : "設計海底面高";
  for (const auto& [level, situation] : seabeds) {
    if (!(toe < level))
      return AdoptionRefusal{AdoptedValue::kToe,
                             cformat("施工根入れ深度の採用値(%.3lfm)が%s[%s](%.2lfm)と等しいか高くなっています. "
                                     "施工根入れ深度は%sより低くしてください.",
                                     toe, seabed, situation, level, seabed)};
  }

  // Below the lower limit of the calculation range no soil is described.
  // The calculated pile reaches below it only by the rounding up of its
  // length (its worked-out toe lies within the range), and stays adoptable.
  if (toe < limits.lower_limit && toe < limits.calculated_toe)
    return AdoptionRefusal{AdoptedValue::kToe,
                           cformat("施工根入れ深度の採用値(%.3lfm)が最終土層の下限高(%.2lfm)より低くなっています. "
                                   "土層と最終土層の下限高を施工根入れ深度より深くまで入力するか、"
                                   "施工根入れ深度を高くしてください.",
                                   toe, limits.lower_limit)};
  return std::nullopt;
}

}  // namespace designrules

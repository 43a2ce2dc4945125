#include "englib/inputchecks.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "englib/frame.h"
#include "englib/inputscope.h"
#include "platform/numeric.h"

namespace englib {
namespace {

// A partial factor as the factor editor names it: its symbol (some have
// none) and what it acts on.
struct FactorName {
  const char* symbol;
  const char* name;
};

// kbbn0 / kbbn1 in slot order.
constexpr std::array<FactorName, 11> kCompletedFactorNames = {{
    {"γtanφ'", "せん断抵抗角φの正接"},
    {"γc'", "粘着力"},
    {"γw'", "有効単位体積重量"},
    {"γδ", "壁面摩擦角"},
    {"γq", "上載荷重"},
    {"γRWL", "残留水位"},
    {"", "その他の外力"},
    {"γkh", "照査用震度"},
    {"γks,γkc,γkch", "横抵抗定数・横方向地盤反力係数"},
    {"γσy", "降伏応力度"},
    {"γa", "構造解析係数"},
}};

// skbbn in slot order.
constexpr std::array<FactorName, 4> kConstructionFactorNames = {{
    {"γPH", "波圧強度"},
    {"γks,γkc,γkch", "横抵抗定数・横方向地盤反力係数"},
    {"γσy", "降伏応力度"},
    {"γa", "構造解析係数"},
}};

std::array<double, 11> slots(const KbbnRecord& k) {
  return {k.tan_phi,   k.cohesion,     k.unit_weight, k.wall_friction,   k.surcharge,         k.residual_water_level,
          k.other_forces, k.seismic_kh, k.ground_constant, k.yield_strength, k.structural_analysis};
}

std::array<double, 4> slots(const SkbbnRecord& k) {
  return {k.wave_pressure, k.ground_constant, k.yield_strength, k.structural_analysis};
}

// A factor of 0 or below (or not a number) turns every value it multiplies
// into 0 or into its opposite, or makes a division by it infinite: the run
// would design from values no engineer entered.
void refuse_factor(double value, const std::string& where, const FactorName& factor) {
  if (!(value > 0.0))
    fatal_error(-1, "(ERROR)-" + where + "の部分係数" + factor.symbol + "(" + factor.name + ")が0.0以下になっています.");
}

// The joint-stress check of steel pipe sheet piles, the only user of gsbbn.
// It is made in the persistent situation and carried into the variable one.
bool joint_check_made(const CalInput& in) {
  return situation_examined(in, 0) && in.joken.pile_kind == 4 && in.nirt.secondary_stress_check == 1;
}

void refuse_unusable_factors(const CalInput& in) {
  for (int s = 0; s < 2; ++s) {
    if (!situation_examined(in, s)) continue;
    const std::string where = std::string("完成時・") + kSituationNames[static_cast<std::size_t>(s)];
    const auto values = slots(in.kbbn[static_cast<std::size_t>(s)]);
    for (std::size_t i = 0; i < values.size(); ++i) refuse_factor(values[i], where, kCompletedFactorNames[i]);
  }
  if (construction_stage_studied(in)) {
    const auto values = slots(in.skbbn);
    for (std::size_t i = 0; i < values.size(); ++i) refuse_factor(values[i], "施工時", kConstructionFactorNames[i]);
  }
  if (joint_check_made(in)) {
    refuse_factor(in.gsbbn.material, "合成応力", {"γm", "材料係数"});
    refuse_factor(in.gsbbn.member, "合成応力", {"γb", "部材係数"});
    for (int s = 0; s < 2; ++s) {
      if (situation_examined(in, s))
        refuse_factor(in.gsbbn.structural_analysis[static_cast<std::size_t>(s)],
                      std::string("合成応力・") + kSituationNames[static_cast<std::size_t>(s)], {"γa", "構造解析係数"});
    }
  }
}

// The earth pressures act on the wall from the ground top down to the
// seabed; a pile that ends at or below the seabed retains nothing of it,
// yet the embedment would still be measured from its top.
void refuse_pile_top_below_seabed(const CalInput& in) {
  const char* seabed = in.swdat.mode != 0 ? "設計河床面高" : "設計海底面高";
  auto refuse_below = [&](double level, const std::string& situation) {
    if (in.tjkn1.pile_top <= level)
      fatal_error(-1, platform::cformat("(ERROR)-矢板天端高(%.2lfm)が%s[%s](%.2lfm)と等しいか低く設定されています.",
                                        in.tjkn1.pile_top, seabed, situation.c_str(), level));
  };
  for (int s = 0; s < 2; ++s) {
    if (situation_examined(in, s))
      refuse_below(in.joken.design_seabed[static_cast<std::size_t>(s)], kSituationNames[static_cast<std::size_t>(s)]);
  }
  if (construction_stage_studied(in)) refuse_below(in.tjkn1.construction_seabed, "施工時");
}

// True when soil of the side reaches below `water`: its layers run from
// their first top down to the lower limit of the calculation range.
bool soil_below(const LayerTable& side, double lower_limit, double water) {
  if (side.count <= 0) return false;
  return std::min(lower_limit, side.rows[static_cast<std::size_t>(side.count - 1)].top_level) < water;
}

// Under water the seismic earth pressure takes the apparent coefficient k'
// in place of k; a given k' of 0 computes every submerged layer as if no
// earthquake acted on it, and the wall comes out too small.
void refuse_missing_apparent_seismic_coefficient(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  if (!situation_examined(in, 1)) return;
  if (!(in.neire.design_seismic_coefficient > 0.0)) return;
  if (in.neire.apparent_seismic_rule != 0 || in.neire.apparent_seismic_coefficient > 0.0) return;
  const double lower_limit = in.joken.calculation_lower_limit;
  if (soil_below(land, lower_limit, in.joken.residual_water_level) || soil_below(sea, lower_limit, in.joken.lwl))
    fatal_error(-1, "(ERROR)-見かけの震度(直接入力)が0.0以下になっています.");
}

}  // namespace

int refuse_unusable_input(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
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
  refuse_unusable_factors(in);
  refuse_pile_top_below_seabed(in);
  refuse_missing_apparent_seismic_coefficient(in, land, sea);
  refuse_unphysical_input(in, land, sea);
  return 0;
}

}  // namespace englib

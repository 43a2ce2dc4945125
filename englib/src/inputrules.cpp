// Relations between fields of the calculation input: each field may hold
// its value on its own, yet the pair describes no wall (water above its own
// high water, a wall rougher than its soil, a pile standing below the seabed
// it retains). Each rule is refused where the run uses both fields, and
// compares the values as the calculators take them (factored and rounded
// where they factor and round them).
#include "englib/inputrules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designrules/corrosion.h"
#include "designrules/input_limits.h"
#include "designrules/seismic.h"
#include "designrules/soil_limits.h"
#include "designrules/subgrade.h"
#include "designrules/wave_length.h"
#include "englib/capacities.h"
#include "englib/frame.h"
#include "englib/inputscope.h"
#include "englib/rounding.h"
#include "englib/tidelevel.h"
#include "platform/numeric.h"

namespace englib {
namespace {

constexpr double kPi = 3.141592653589793;

// The top of the earth-pressure calculation's surface row (GRULEN's land
// layers begin there): the highest level any program describes. No wall's
// coping or force stands near it; above it the calculation has no ground.
constexpr double kHighestLevel = designrules::kHighestLevel;
// The lowest level the calculation input carries: its numbers are written
// in 8 characters, levels with 2 decimals, as the screens give them. The
// result files bound every level and length by the same premise.
constexpr double kLowestLevel = -99999.99;

// A real as the engineer typed it: no padding, no trailing zeros.
std::string typed(double value) { return platform::cformat("%.15g", value); }

// A level as the screens show it.
std::string level_text(double value) { return platform::cformat("%.2lfm", value); }

const char* situation_name(int s) { return kSituationNames[s == 0 ? 0 : 1]; }

std::string layer_name(const char* side, int i) {
  return std::string(side) + "土層 " + std::to_string(i + 1) + " 層目";
}

[[noreturn]] void refuse(const std::string& text) { fatal_error(-1, "(ERROR)-" + text); }

const LayerRow& row_of(const LayerTable& side, int i) { return side.rows[static_cast<std::size_t>(i)]; }

// The bottom of row i of a side as read: the next row's top, the lower limit
// of the calculation range for the last row.
double layer_bottom(const CalInput& in, const LayerTable& side, int i) {
  return i + 1 < side.count ? row_of(side, i + 1).top_level : in.joken.calculation_lower_limit;
}

// A level the calculation draws or computes with lies within the ground it
// describes: from the lower limit of the calculation range up to the top
// of its surface row. `name` is the field as the screens caption it.
void refuse_level_beyond_the_calculation(const CalInput& in, const std::string& name, double level) {
  const double limit = in.joken.calculation_lower_limit;
  if (level > kHighestLevel)
    refuse(name + "(" + level_text(level) + ")が" + level_text(kHighestLevel) +
           "より高く設定されています.計算はこれより高い位置を扱いません.");
  if (level < limit)
    refuse(name + "(" + level_text(level) + ")が最終土層の下限高(" + level_text(limit) +
           ")より低く設定されています.計算はこれより低い位置を扱いません.");
}

// The passive side of situation s begins at its design seabed: a sea layer
// that ends at or above it takes no part in that situation.
bool sea_layer_works_in(const CalInput& in, const LayerTable& sea, int i, int s) {
  return layer_bottom(in, sea, i) < in.joken.design_seabed[static_cast<std::size_t>(s)];
}

bool sea_layer_in_use(const CalInput& in, const LayerTable& sea, int i) {
  for (int s = 0; s < 2; ++s) {
    if (situation_examined(in, s) && sea_layer_works_in(in, sea, i, s)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The friction angles as the earth-pressure calculator takes them. A case
// is one situation with characteristic values (every factor 1) or design
// values (the factors of that situation's set).

struct FactorCase {
  int situation;
  bool design;
};

// The cases of the examined situations, design values first: with factors
// below 1 they are the ones that bind.
std::vector<FactorCase> examined_cases(const CalInput& in) {
  std::vector<FactorCase> cases;
  for (int s = 0; s < 2; ++s) {
    if (!situation_examined(in, s)) continue;
    cases.push_back({s, true});
    cases.push_back({s, false});
  }
  return cases;
}

double tan_phi_factor(const CalInput& in, const FactorCase& c) {
  return c.design ? in.kbbn[static_cast<std::size_t>(c.situation)].tan_phi : 1.0;
}

double wall_friction_factor(const CalInput& in, const FactorCase& c) {
  return c.design ? in.kbbn[static_cast<std::size_t>(c.situation)].wall_friction : 1.0;
}

// phi of a case: tan(phi) times the factor, rounded to 4 decimals, turned
// back into degrees rounded to 1 decimal (a factor of 0.75 makes 30 degrees
// 23.4).
double case_friction_angle(double phi, double factor) {
  const double t = round_digits(std::tan(phi * kPi / 180.0) * factor, 4);
  return round_digits(std::atan(t) * 180.0 / kPi, 1);
}

// delta of a case: the factor times delta, rounded to 1 decimal.
double case_wall_friction(double delta, double factor) { return round_digits(factor * delta, 1); }

// "(30度)" as typed, or "の設計用値φd(23.4度、入力値30度)" where a factor
// other than 1 changes it.
std::string friction_angle_text(double phi, double factor, double phi_case) {
  if (factor == 1.0) return "(" + typed(phi) + "度)";
  return platform::cformat("の設計用値φd(%.1lf度、入力値", phi_case) + typed(phi) + "度)";
}

// ---------------------------------------------------------------------------
// Soil layers

// Each side's layers are typed from the top down. Out of order, the rules
// below would compare the wrong layers with each other and blame a value
// that is right (a small friction angle said as too much wall friction).
// Both stages take the land layers; only the completed state takes the sea
// layers (the construction stage has the pile in open water).
void refuse_layers_out_of_order(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  auto check = [](const LayerTable& side, const char* name) {
    for (int i = 0; i + 1 < side.count; ++i) {
      const double upper = row_of(side, i).top_level, lower = row_of(side, i + 1).top_level;
      if (!(upper > lower))
        refuse(std::string(name) + "の土層の標高が逆転しています." + layer_name(name, i + 1) + "の層上限の標高(" +
               level_text(lower) + ")が " + std::to_string(i + 1) + " 層目の層上限の標高(" + level_text(upper) +
               ")と等しいか高く設定されています.");
    }
  };
  check(land, "陸側");
  if (completed_state_studied(in)) check(sea, "海側");
}

// The last layer of a side reaches down to the lower limit of the
// calculation range: a layer whose top lies at or below it describes no
// ground (GRULEN stopped on it once it had begun, naming neither the layer
// nor the limit; a layer top of -1e6 below a limit of -20 ran on to a result
// file no reader takes). The land layers serve both stages, the sea layers
// the completed state.
void refuse_layers_below_the_lower_limit(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  const double limit = in.joken.calculation_lower_limit;
  if (limit < kLowestLevel)
    refuse("最終土層の下限高(" + level_text(limit) + ")が" + level_text(kLowestLevel) +
           "より低く設定されています.計算はこれより低い位置を扱いません.");
  if (land.count > 0) refuse_level_beyond_the_calculation(in, layer_name("陸側", 0) + "の層上限の標高", row_of(land, 0).top_level);
  auto check = [&](const LayerTable& side, const char* name) {
    if (side.count <= 0) return;
    const double top = row_of(side, side.count - 1).top_level;
    if (!(top > limit))
      refuse("最終土層の下限高(" + level_text(limit) + ")が" + layer_name(name, side.count - 1) + "の層上限の標高(" +
             level_text(top) + ")と等しいか高く設定されています.最終土層の下限高は最後の土層の層上限より下にあります.");
  };
  check(land, "陸側");
  if (completed_state_studied(in)) check(sea, "海側");
}

// The ground in front of the wall lies no higher than the ground it
// retains: a sea layer above the ground top is no ground a self-standing
// wall stands in (its level ran to a result file no reader takes).
void refuse_sea_ground_above_the_ground_top(const CalInput& in, const LayerTable& sea) {
  if (!completed_state_studied(in) || sea.count <= 0) return;
  const double top = row_of(sea, 0).top_level, ground = in.joken.land_layer_top;
  if (top > ground)
    refuse("海側土層 1 層目の層上限の標高(" + level_text(top) + ")が地表面天端高(" + level_text(ground) +
           ")より高く設定されています.前面の地盤は背後の地盤より高くありません.");
}

// N and E0 of every layer whose coefficient the run works out go into its
// results, whichever the coefficient is worked out from: the sea layers'
// into the earth-pressure results of the completed state, the land layers'
// into the wave results of the construction stage (the completed state
// reads no land N or E0). No soil or rock
// has more than these (designrules/soil_limits.h): the penetration test
// stops at 50 blows, and even converted values of soft rock stay below a
// few hundred; the stiffest rock has a modulus of some 5e7 kN/m2. A value
// beyond them (a slipped exponent) ran to a result file no reader takes.
constexpr double kHighestN = designrules::kMaxNValue;
constexpr double kHighestE0 = designrules::kMaxDeformationModulus;

void refuse_soil_values_beyond_any_soil(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  auto check = [&](const LayerTable& side, const char* name) {
    for (int i = 0; i < side.count; ++i) {
      const LayerRow& r = row_of(side, i);
      if (std::fabs(r.n_value) > kHighestN)
        refuse(layer_name(name, i) + "のN値(" + typed(r.n_value) + ")の大きさが" + typed(kHighestN) +
               "を超えています.これより大きいN値の地盤はありません.");
      if (std::fabs(r.deformation_modulus) > kHighestE0)
        refuse(layer_name(name, i) + "の変形係数 E0(" + typed(r.deformation_modulus) + "kN/m2)の大きさが" +
               typed(kHighestE0) + "kN/m2を超えています.これより硬い地盤はありません.");
    }
  };
  if (construction_stage_studied(in)) check(land, "陸側");
  if (completed_state_studied(in)) check(sea, "海側");
}

// The ground at the wall is the top of the first land layer; the front end
// writes it into both fields. Apart, the soil between them weighed nothing
// (a lighter pile) or was made up.
void refuse_ground_top_off_the_first_layer(const CalInput& in, const LayerTable& land) {
  if (!completed_state_studied(in) || land.count == 0) return;
  const double ground = in.joken.land_layer_top, first = row_of(land, 0).top_level;
  if (std::fabs(ground - first) >= 0.001)
    refuse("地表面天端高(" + level_text(ground) + ")と陸側土層 1 層目の層上限の標高(" + level_text(first) +
           ")が一致していません.地表面天端高は陸側土層 1 層目の層上限の標高です.");
}

// gamma' = gamma_d - (1 - n) gamma_w <= gamma_d <= gamma_t for every soil,
// and gamma_sat = gamma' + gamma_w: a wet or saturated weight below the
// submerged one is a slip (tf/m3 for kN/m3, a digit lost). The wet weight
// loads the soil above the water, the submerged one below it, the saturated
// one the apparent seismic coefficient of the variable situation.
void refuse_unit_weights_out_of_order(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  if (!earth_pressure_computed(in)) return;
  const bool saturated_used = situation_examined(in, 1) && in.neire.apparent_seismic_rule >= 1 &&
                              in.neire.apparent_seismic_rule <= 3;
  auto check = [&](const std::string& name, double wet, double submerged, double saturated) {
    auto below = [&](const char* weight, double value) {
      refuse(name + "の単位体積重量[" + weight + "](" + typed(value) + "kN/m3)が水中単位体積重量(" + typed(submerged) +
             "kN/m3)より小さく設定されています." + weight + "の単位体積重量が水中単位体積重量より小さい土はありません.");
    };
    if (wet < submerged) below("湿潤", wet);
    if (saturated_used && saturated < submerged) below("飽和", saturated);
  };
  for (int i = 0; i < land.count; ++i) {
    const LayerRow& r = row_of(land, i);
    check(layer_name("陸側", i), r.wet_unit_weight, r.submerged_unit_weight, r.saturated_unit_weight);
  }
  for (int i = 0; i < sea.count; ++i) {
    if (!sea_layer_in_use(in, sea, i)) continue;
    const LayerRow& r = row_of(sea, i);
    check(layer_name("海側", i), r.wet_unit_weight, r.submerged_unit_weight, r.saturated_unit_weight);
  }
  if (in.swdat.ground_shape == 2) {
    for (int i = 0; i < in.morid.count; ++i) {
      const MoridRecord& m = in.morid.rows[static_cast<std::size_t>(i)];
      check("陸側-任意形状の盛土 " + std::to_string(i + 1) + " 層目", m.wet_unit_weight, m.submerged_unit_weight,
            m.saturated_unit_weight);
    }
  }
}

// Sand stands no steeper than its friction angle, rising or falling: a
// rising ground steeper than phi has no active earth pressure (the formula's
// root turns negative), a falling one took the pressure down toward 0 and
// the pile with it. Clay and c-phi soil hold steeper slopes by their
// cohesion, solidified soil carries no earth pressure. The slope is held to
// phi of every sandy layer under it, as the formula takes phi in each case.
void refuse_slopes_steeper_than_friction_angle(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  if (!earth_pressure_computed(in)) return;
  for (const FactorCase& c : examined_cases(in)) {
    const double factor = tan_phi_factor(in, c);
    auto check = [&](const char* field, double slope, const LayerTable& side, const char* layers, bool sea_side) {
      for (int i = 0; i < side.count; ++i) {
        const LayerRow& r = row_of(side, i);
        if (r.soil_type != designrules::kSandySoil || (sea_side && !sea_layer_works_in(in, side, i, c.situation)))
          continue;
        const double phi = case_friction_angle(r.friction_angle, factor);
        if (std::fabs(slope) > phi)
          refuse(std::string(field) + "(" + typed(slope) + "度)の大きさが" + layer_name(layers, i) + "の内部摩擦角" +
                 friction_angle_text(r.friction_angle, factor, phi) + "を超えています." +
                 "内部摩擦角より急な砂質土の斜面はありません.");
      }
    };
    // The arbitrary ground shape has no slope angle of its own.
    if (in.swdat.ground_shape != 2) check("陸側-直線形状の地表面傾斜角", in.joken.land_slope_angle, land, "陸側", false);
    check(in.swdat.mode != 0 ? "海側の設計河床面傾斜角" : "海側の設計海底面傾斜角", in.joken.seabed_slope_angle, sea,
          "海側", true);
  }
}

// The earth-pressure formula of a layer takes the wall friction angle
// where its coefficient comes from a wedge against the wall: sand and
// solidified soil on both sides (Coulomb and Mononobe-Okabe), c-phi soil on
// the active side (the modified Okabe wedge). Clay on either side, and c-phi
// soil on the passive side (s + w + 2c), take neither delta nor phi.
bool pressure_takes_wall_friction(int soil_type, bool passive) {
  switch (soil_type) {
    case designrules::kSandySoil:
    case designrules::kSolidifiedSoil: return true;
    case designrules::kCPhiSoil: return !passive;
    default: return false;
  }
}

// The wall cannot grip the soil harder than the soil grips itself: a wall
// friction angle beyond the layer's friction angle raises the passive and
// lowers the active pressure past anything the soil can give. Both as the
// case takes them: with a tan(phi) factor of 0.75, delta = phi = 30 typed
// is 30 against phi_d 23.4. Only the layers whose formula takes delta are
// held to it: a passive delta meant for the sand above says nothing against
// the clay or c-phi soil below it.
void refuse_wall_friction_above_friction_angle(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  if (!earth_pressure_computed(in)) return;
  for (int s = 0; s < 2; ++s) {
    if (!situation_examined(in, s)) continue;
    auto check = [&](const char* side_name, double delta, const LayerTable& side, const char* layers, bool sea_side) {
      for (int i = 0; i < side.count; ++i) {
        const LayerRow& r = row_of(side, i);
        const double phi = r.friction_angle;
        if (!(phi > 0.0) || !pressure_takes_wall_friction(r.soil_type, sea_side) ||
            (sea_side && !sea_layer_works_in(in, side, i, s)))
          continue;
        for (const bool design : {true, false}) {
          const FactorCase c{s, design};
          const double delta_factor = wall_friction_factor(in, c), phi_factor = tan_phi_factor(in, c);
          const double delta_case = case_wall_friction(delta, delta_factor);
          const double phi_case = case_friction_angle(phi, phi_factor);
          if (!(std::fabs(delta_case) > phi_case)) continue;
          const std::string delta_text =
              delta_factor == 1.0 ? "(" + typed(delta) + "度)"
                                  : platform::cformat("の設計用値(%.1lf度、入力値", delta_case) + typed(delta) + "度)";
          refuse(std::string("壁面摩擦角[") + situation_name(s) + "・" + side_name + "]" + delta_text + "の大きさが" +
                 layer_name(layers, i) + "の内部摩擦角" + friction_angle_text(phi, phi_factor, phi_case) +
                 "を超えています.");
        }
      }
    };
    check("主働側", in.add1.wall_friction_active[static_cast<std::size_t>(s)], land, "陸側", false);
    check("受働側", in.add1.wall_friction_passive[static_cast<std::size_t>(s)], sea, "海側", true);
  }
}

// ---------------------------------------------------------------------------
// Water levels

// The residual water level as the screen chooses it: the rule's caption.
std::string residual_water_name(const CalInput& in) {
  switch (in.joken.residual_level_rule) {
    case 1: return "残留水位[2/3（H.W.L-L.W.L）+L.W.L]";
    case 2: return "残留水位[1.0（H.W.L-L.W.L）+L.W.L]";
    case 0: return "残留水位[入力値を使用]";
    default: return "残留水位";
  }
}

std::string tide_field_prefix(const CalInput& in) { return in.swdat.mode != 0 ? "設計水位の" : "設計潮位の"; }

// A tide level loads the wall where the run computes with it: H.W.L. and
// L.W.L. in the completed state, each level the construction stage
// examines. A level the construction stage only draws is a line in the
// figure and loads nothing; the rules of the loading levels leave it alone.
bool tide_level_loads(const CalInput& in, int t) {
  if ((t == 1 || t == 2) && completed_state_studied(in)) return true;
  return construction_stage_studied(in) && tide_level_examined(in, t);
}

// H.H.W.L. lies at or above H.W.L., H.W.L. at or above L.W.L.; the residual
// water level is the land-side water left when the front water falls to
// L.W.L., so it cannot lie below L.W.L. either.
void refuse_water_levels_out_of_order(const CalInput& in) {
  const std::string tide = tide_field_prefix(in);
  const double hhwl = in.tjkn1.hhwl, hwl = in.joken.hwl, lwl = in.joken.lwl;
  const double rwl = in.joken.residual_water_level;
  auto refuse_below = [](const std::string& name, double level, const std::string& other, double other_level) {
    refuse(platform::cformat("%s(%.2lfm)が%s(%.2lfm)より低く設定されています.", name.c_str(), level, other.c_str(),
                             other_level));
  };
  if (tide_level_loads(in, 1) && tide_level_loads(in, 2) && hwl < lwl)
    refuse_below(tide + "Ｈ．Ｗ．Ｌ．", hwl, tide + "Ｌ．Ｗ．Ｌ．", lwl);
  if (completed_state_studied(in) && rwl < lwl) refuse_below(residual_water_name(in), rwl, tide + "Ｌ．Ｗ．Ｌ．", lwl);
  if (tide_level_loads(in, 0) && tide_level_loads(in, 1) && hhwl < hwl)
    refuse_below(tide + "Ｈ．Ｈ．Ｗ．Ｌ．", hhwl, tide + "Ｈ．Ｗ．Ｌ．", hwl);
}

// The front end works the residual water level out by its rule and writes
// both; the report names the rule beside the level. A level its rule does
// not give would be printed under the rule yet computed as typed.
void refuse_residual_level_off_its_rule(const CalInput& in) {
  if (!completed_state_studied(in)) return;
  const double hwl = in.joken.hwl, lwl = in.joken.lwl;
  double by_rule = 0.0;
  switch (in.joken.residual_level_rule) {
    case 1: by_rule = (hwl - lwl) * (2.0 / 3.0) + lwl; break;
    case 2: by_rule = hwl; break;
    default: return;  // typed, or a rule only the report prints
  }
  // The level is written rounded to 2 decimals, by either rounding rule.
  const double rwl = in.joken.residual_water_level;
  if (std::fabs(rwl - by_rule) > 0.005 + 1e-9)
    refuse(residual_water_name(in) + "(" + level_text(rwl) + ")がその算定式の値(" + level_text(by_rule) +
           ")と一致していません.算定式は" + tide_field_prefix(in) + "Ｈ．Ｗ．Ｌ．(" + level_text(hwl) + ")と" +
           tide_field_prefix(in) + "Ｌ．Ｗ．Ｌ．(" + level_text(lwl) + ")から求めます.");
}

std::string tide_field_name(const CalInput& in, int t) {
  static constexpr std::array<const char*, 3> kNames = {"Ｈ．Ｈ．Ｗ．Ｌ．", "Ｈ．Ｗ．Ｌ．", "Ｌ．Ｗ．Ｌ．"};
  return tide_field_prefix(in) + (t < 3 ? std::string(kNames[static_cast<std::size_t>(t)]) : tide_level_label(in, t));
}

// The tide the construction stage examines stands no higher than the top
// of the finished wall, the superstructure. The bare pile may end below
// the tide under a coping still to come (a steel pile top at 1.5 under a
// coping at 2.5, H.W.L. 1.8); the wave then acts on the pile up to its
// top. A tide above the coping is a slip (9999 for 1.8, 4.0 over a coping
// at 2.5): the wave force of the bare pile shrank toward 0 as the tide rose
// (H.W.L. 9999 gave 0.026 kN/m).
void refuse_water_above_the_superstructure(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  const double top = in.tjkn1.superstructure_top;
  for (int t = 0; t < kTideLevelCount; ++t) {
    if (!tide_level_examined(in, t)) continue;
    const double level = tide_level_elevation(in, t);
    if (level > top)
      refuse(platform::cformat("%s(%.2lfm)が上部工天端高(%.2lfm)より高く設定されています.",
                               tide_field_name(in, t).c_str(), level, top) +
             "壁の天端より高い水位に対して設計する壁はありません.");
  }
}

// The completed wall may stand under its water: a river revetment under
// the design flood level, a wall whose coping lies at or below L.W.L. The
// earth-pressure calculator takes water above the coping (the land water
// above the ground submerges the soil, the residual pressure acts below
// L.W.L., the dynamic water pressure has its part above the coping). The
// water levels of the completed state lie below the top of its surface
// row, the highest level it describes; the residual level splits a land
// layer, so it lies above the lower limit of the range too (GRULEN stopped
// on it with 「陸側の土層内に残留水位がありません.」, naming no level).
void refuse_completed_water_beyond_the_calculation(const CalInput& in) {
  if (!completed_state_studied(in)) return;
  const std::string tide = tide_field_prefix(in);
  const std::pair<std::string, double> levels[] = {{tide + "Ｈ．Ｗ．Ｌ．", in.joken.hwl},
                                                   {tide + "Ｌ．Ｗ．Ｌ．", in.joken.lwl},
                                                   {residual_water_name(in), in.joken.residual_water_level}};
  for (const auto& [name, level] : levels)
    if (level > kHighestLevel)
      refuse(name + "(" + level_text(level) + ")が" + level_text(kHighestLevel) +
             "より高く設定されています.計算はこれより高い位置を扱いません.");
  const double rwl = in.joken.residual_water_level, limit = in.joken.calculation_lower_limit;
  if (!(rwl > limit))
    refuse(residual_water_name(in) + "(" + level_text(rwl) + ")が最終土層の下限高(" + level_text(limit) +
           ")と等しいか低く設定されています.残留水位は陸側の土層の中にあります.");
}

// The still-water pressure of the construction stage is the water standing
// against the bare pile from the tide down to h'. A tide above the pile top
// runs over it and stands on both sides: the calculator has no such
// pressure. Without the still-water pressure the same tide runs, the wave
// acting on the pile up to its top.
void refuse_still_water_above_the_pile(const CalInput& in) {
  if (!construction_stage_studied(in) || in.wavt.still_water_pressure == 0) return;
  const double top = in.tjkn1.pile_top;
  for (int t = 0; t < kTideLevelCount; ++t) {
    if (!tide_level_examined(in, t)) continue;
    const double level = tide_level_elevation(in, t);
    if (level > top)
      refuse(tide_field_name(in, t) + "(" + level_text(level) + ")が施工時の矢板天端高(" + level_text(top) +
             ")より高く設定されています.矢板天端を越える潮位には施工時の静水圧を考慮できません.");
  }
}

// A level the construction stage only draws is a line in the design-
// condition figure, which scales the drawn levels, the pile top and the
// lower limit of the calculation range to one page. A level beyond the
// span the input carries for a level leaves the wall a dot on the page and,
// far enough, no scale at all.
constexpr double kDrawableLevel = -kLowestLevel;

void refuse_drawn_tides_off_the_figure(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  for (int t = 0; t < kTideLevelCount; ++t) {
    if (in.wavsw.draw[static_cast<std::size_t>(t)] != 1 || tide_level_examined(in, t)) continue;
    const double level = tide_level_elevation(in, t);
    if (std::fabs(level) > kDrawableLevel)
      refuse(tide_field_name(in, t) + "(" + typed(level) + "m)が作図できる標高(" +
             platform::cformat("%.2lfm～%.2lfm", -kDrawableLevel, kDrawableLevel) + ")の範囲にありません.");
  }
}

// A tide level the construction stage examines loads the wall, so it lies
// within the ground the calculation describes; the wall and the waves bind
// it further. A level only drawn is bound by the figure, one neither
// examined nor drawn by nothing.
void refuse_construction_tides_beyond_the_calculation(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  for (int t = 0; t < kTideLevelCount; ++t)
    if (tide_level_examined(in, t))
      refuse_level_beyond_the_calculation(in, tide_field_name(in, t), tide_level_elevation(in, t));
}

// ---------------------------------------------------------------------------
// Pile top and seabed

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

// The coping sits on the pile: the pile top lies at or below the top of
// the superstructure. A pile top above it had no bound but the seabed (50
// for 2.0 made a pile of 59.5 m, 1e6 one of 1,000,009.5 m).
void refuse_pile_top_above_superstructure(const CalInput& in) {
  const double pile = in.tjkn1.pile_top, top = in.tjkn1.superstructure_top;
  if (pile > top)
    refuse("矢板天端高(" + level_text(pile) + ")が上部工天端高(" + level_text(top) +
           ")より高く設定されています.上部工は矢板の頭部に載ります.");
}

// ---------------------------------------------------------------------------
// Cohesion, and what the run works out of it

bool cohesive(const LayerRow& r) {
  return r.soil_type == designrules::kCohesiveSoil || r.soil_type == designrules::kCPhiSoil;
}

// The N of a layer is worked out of its cohesion at mid-layer: a clay or
// c-phi layer without an N whose method is not a given coefficient, for the
// embedment methods that take the layers' coefficients (GRULEN for the sea
// layers of the completed state, HUVRAX for the land layers of the
// construction stage).
bool n_from_cohesion(const CalInput& in, const LayerRow& r) {
  return designrules::embedment_takes_layer_coefficients(in.swdat.embedment_method) &&
         designrules::n_from_cohesion_applies(r.soil_type, r.subgrade_method, r.n_value);
}

// The layers whose cohesion the run works out of the reference level: every
// clay and c-phi layer of both sides in the completed state (GRULEN works
// its cohesion at the top and the bottom of each, earth pressures computed
// or given), the land layers whose N comes from the cohesion in the
// construction stage.
bool land_cohesion_worked_out(const CalInput& in, const LayerRow& r) {
  return (completed_state_studied(in) && cohesive(r)) || (construction_stage_studied(in) && n_from_cohesion(in, r));
}
bool sea_cohesion_worked_out(const CalInput& in, const LayerRow& r) {
  return completed_state_studied(in) && cohesive(r);
}

// The cohesion of layer row `r` at `level` (named `where`) as the fields
// give it: "粘着基準面での粘着力 C0 10kN/m2 + 粘着勾配 K 20kN/m3 × (粘着基準高
// -20.00m - 層上限 -8.00m)".
std::string cohesion_formula(const LayerRow& r, double reference, const std::string& where, double level) {
  return "粘着基準面での粘着力 C0 " + typed(r.cohesion) + "kN/m2 + 粘着勾配 K " + typed(r.cohesion_increase) +
         "kN/m3 × (粘着基準高 " + level_text(reference) + " - " + where + " " + level_text(level) + ")";
}

// Cohesion grows with depth from the reference level, c = C0 + K (level_ref
// - z). The level is read wherever a layer takes its cohesion from it, and
// in every completed-state run, whose conditions list it; it is bound by
// nothing of its own but the span of levels the input carries (an inland
// wall on T.P. levels leaves it at 0.00 below sand that uses none of it).
// What no ground has is a cohesion below 0 within a layer: GRULEN stopped
// on it after it had begun, naming neither the layer nor the value, and the
// construction stage worked a negative N out of it. The cohesion is worked
// out as the calculators work it, unrounded, at the layer's top and bottom
// (the next layer's top, the lower limit of the calculation range for the
// last one); K is never below 0, so no level between has less.
void refuse_negative_cohesion(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  bool read = completed_state_studied(in);
  for (int i = 0; i < land.count; ++i) read = read || land_cohesion_worked_out(in, row_of(land, i));
  if (!read) return;
  const double reference = in.tjkn1.cohesion_reference_level;
  constexpr double kCarriedLevel = -kLowestLevel;
  if (std::fabs(reference) > kCarriedLevel)
    refuse("粘着基準高(" + typed(reference) + "m)が入力できる標高(" +
           platform::cformat("%.2lfm～%.2lfm", -kCarriedLevel, kCarriedLevel) + ")の範囲にありません.");
  auto check = [&](const LayerTable& side, const char* name, int i) {
    const LayerRow& r = row_of(side, i);
    const std::pair<const char*, double> ends[] = {{"層上限", r.top_level}, {"層下限", layer_bottom(in, side, i)}};
    for (const auto& [end, level] : ends) {
      const double c = designrules::cohesion_at_level(r.cohesion, r.cohesion_increase, level, reference);
      if (c < 0.0)
        refuse(layer_name(name, i) + "の粘着力が" + end + "(" + level_text(level) + ")で" + typed(round_digits(c, 3)) +
               "kN/m2 になります(" + cohesion_formula(r, reference, end, level) + ").粘着力が負の地盤はありません.");
    }
  };
  for (int i = 0; i < land.count; ++i)
    if (land_cohesion_worked_out(in, row_of(land, i))) check(land, "陸側", i);
  for (int i = 0; i < sea.count; ++i)
    if (sea_cohesion_worked_out(in, row_of(sea, i))) check(sea, "海側", i);
}

// Under the 4th rule for the clay between the seabed and 10 m below it (and
// the 3rd, compared with the strength near the seabed), the variable
// situation takes the cohesion of such a clay at the design seabed DL
// itself: a clay that begins below DL has its cohesion carried up to DL,
// where the reference may leave it below 0 (GRULEN stopped on
// 「DL位置の土圧計算に使用する粘着力Ｃが－値になりました.」, naming no layer).
// Per-layer surcharges on an arbitrary ground take the 2nd rule whatever is
// typed; the earth-pressure tables take none.
void refuse_negative_cohesion_at_the_seabed(const CalInput& in, const LayerTable& land) {
  if (!situation_examined(in, 1) || !earth_pressure_computed(in)) return;
  const int rule = in.swdat.ground_shape == 2 && in.swdat.surcharge_method == 2 ? 2 : in.swdat.clay_near_seabed_rule;
  if (rule != 4 && !(rule == 3 && in.add2.compare_clay_top_near_seabed != 0)) return;
  const double dl = in.joken.design_seabed[1], reference = in.tjkn1.cohesion_reference_level;
  for (int i = 0; i < land.count; ++i) {
    const LayerRow& r = row_of(land, i);
    if (r.soil_type != designrules::kCohesiveSoil || !(r.top_level <= dl && r.top_level > dl - 10.0)) continue;
    const double c = designrules::cohesion_at_level(r.cohesion, r.cohesion_increase, dl, reference);
    const std::string seabed = std::string(in.swdat.mode != 0 ? "設計河床面高" : "設計海底面高") + "[変動状態]";
    if (c < 0.0)
      refuse(layer_name("陸側", i) + "の粘着力が" + seabed + "(" + level_text(dl) + ")で" + typed(round_digits(c, 3)) +
             "kN/m2 になります(" + cohesion_formula(r, reference, seabed, dl) +
             ").選んだ粘土層の土圧計算方法は、この層の粘着力を" + (in.swdat.mode != 0 ? "河床面" : "海底面") +
             "の位置で用います.");
  }
}

// The caption of the divisor X of N = X × 0.001 × 2c.
constexpr const char* kClayNDivisor = "N値を求める式[ qu(N/mm2)=N/X ]の分母の値 X";

// N = X × 0.001 × 2c at mid-layer, as the calculators work it out, has the
// domain of an N typed: above 0 (the calculators stopped on
// 「計算したＮ値が 0.0 になりました.」, naming nothing) and no more than any
// soil has (an X of 1e6 gave N 120,000, a coefficient of 2.4e8 and a
// shorter pile with every check passed). GRULEN takes no N from the
// cohesion of a layer that liquefies.
void refuse_n_from_cohesion_beyond_any_soil(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  const double reference = in.tjkn1.cohesion_reference_level, x = in.cstm1.clay_n_divisor;
  auto check = [&](const LayerTable& side, const char* name, int i) {
    const LayerRow& r = row_of(side, i);
    const double bottom = layer_bottom(in, side, i);
    const double c = designrules::cohesion_at_mid_layer(r.cohesion, r.cohesion_increase, r.top_level, bottom,
                                                        reference, round_half_up);
    const double n = designrules::n_from_cohesion(r.cohesion, r.cohesion_increase, r.top_level, bottom, reference,
                                                  x, round_half_up);
    const double mid = (r.top_level + bottom) * 0.5;
    const std::string worked = layer_name(name, i) + "の粘着力から求めたN値(" + typed(n) + " = " + kClayNDivisor +
                               " " + typed(x) + " × 0.001 × 2 × 層中央の粘着力 " + typed(c) +
                               "kN/m2; 層中央の粘着力 = " + cohesion_formula(r, reference, "層中央", mid) + ")";
    if (n < designrules::kMinNValue)
      refuse(worked + "が" + typed(designrules::kMinNValue) +
             "より小さくなります.入力するN値と同じく、これより小さいN値から地盤反力係数は求められません.");
    if (n > kHighestN)
      refuse(worked + "が" + typed(kHighestN) + "を超えています.これより大きいN値の地盤はありません.");
  };
  if (!designrules::embedment_takes_layer_coefficients(in.swdat.embedment_method)) return;
  if (construction_stage_studied(in))
    for (int i = 0; i < land.count; ++i)
      if (n_from_cohesion(in, row_of(land, i))) check(land, "陸側", i);
  if (!completed_state_studied(in)) return;
  // The earth-pressure tables leave no layer liquefied.
  const bool liquefaction = in.add3.liquefaction == 1 && in.add3.pressure_by_tables != 1;
  for (int i = 0; i < sea.count; ++i) {
    const LayerRow& r = row_of(sea, i);
    if (!n_from_cohesion(in, r)) continue;
    if (liquefaction && r.liquefies == 1)
      refuse(layer_name("海側", i) + "は液状化する層です.液状化する層のN値は粘着力から求められません.N値を入力して"
                                     "ください.");
    check(sea, "海側", i);
  }
}

// The method codes of the subgrade coefficient as the soil grids list them.
std::string subgrade_method_name(int method) {
  static constexpr std::array<const char*, 8> kNames = {
      "直接入力", "k=1500N", "N→kh図(横山)", "N→kc図", "道示 N→k", "道示 E0→k", "N→kh図(福岡･宇都)", "N→kh(相関式)"};
  return method >= 1 && method <= 8 ? kNames[static_cast<std::size_t>(method - 1)] : std::to_string(method);
}

// A coefficient worked out for one layer in one situation, with what it was
// worked out from, as the message names it.
struct CoefficientCase {
  const char* side;         // 陸側, 海側
  const char* stage;        // the case: "永続状態", "変動状態", "施工時"
  const char* alpha_name;   // the caption of the alpha the case takes
  double loading_width;
  const char* width_name;   // the caption of B_H
  double alpha;
  int situation;            // 0 persistent, 1 variable
  bool liquefied;
};

// The coefficient of layer i as the calculators work it out in case `c`
// (designrules::layer_coefficient), and the text of what it came from.
struct Worked {
  designrules::WorkedCoefficient value;
  std::string from;
};

std::optional<Worked> worked_coefficient(const CalInput& in, const LayerTable& side, int i, const CoefficientCase& c) {
  const LayerRow& r = row_of(side, i);
  designrules::CoefficientSource source;
  source.method = r.subgrade_method;
  if (source.method == designrules::kGivenCoefficient) return std::nullopt;  // the typed one has its domain
  const bool by_road_bridge =
      source.method == designrules::kRoadBridgeFromN || source.method == designrules::kRoadBridgeFromE0;
  if (by_road_bridge && !(c.loading_width > 0.0)) return std::nullopt;  // refused by its own domain
  const double reference = in.tjkn1.cohesion_reference_level;
  const double bottom = layer_bottom(in, side, i);
  source.n_from_cohesion = n_from_cohesion(in, r);
  if (source.n_from_cohesion) {
    source.mid_cohesion = designrules::cohesion_at_mid_layer(r.cohesion, r.cohesion_increase, r.top_level, bottom,
                                                             reference, round_half_up);
    source.n = designrules::n_from_cohesion(r.cohesion, r.cohesion_increase, r.top_level, bottom, reference,
                                            in.cstm1.clay_n_divisor, round_half_up);
  } else {
    source.n = c.liquefied ? r.liquefied_n_value : r.n_value;
  }
  source.e0 = c.liquefied ? r.liquefied_deformation_modulus : r.deformation_modulus;
  const std::optional<designrules::WorkedCoefficient> w =
      designrules::layer_coefficient(source, c.situation, c.loading_width, c.alpha, round_half_up);
  if (!w) return std::nullopt;  // a code its own domain refuses

  const char* liquefied = c.liquefied ? "液状化時の" : "";
  std::string from = subgrade_method_name(source.method) + ": ";
  if (source.method == designrules::kRoadBridgeFromN && source.n_from_cohesion)
    from += "層中央の粘着力 " + typed(source.mid_cohesion) + "kN/m2";
  else if (source.method == designrules::kRoadBridgeFromE0)
    from += std::string(liquefied) + "変形係数 E0 " + typed(source.e0) + "kN/m2";
  else if (source.n_from_cohesion)
    from += "粘着力から求めたN値 " + typed(source.n);
  else
    from += std::string(liquefied) + "N値 " + typed(source.n);
  if (by_road_bridge) {
    const designrules::E0Basis basis = source.method == designrules::kRoadBridgeFromE0 ? designrules::E0Basis::kGiven
                                       : source.n_from_cohesion                      ? designrules::E0Basis::kCohesion
                                                                                     : designrules::E0Basis::kN;
    from += std::string("、") + c.width_name + " " + typed(c.loading_width) + "m、" + c.alpha_name + " " +
            typed(designrules::road_bridge_alpha(c.situation, basis, c.alpha)) + (c.alpha > 0.0 ? "" : "(既定値)");
    if (basis != designrules::E0Basis::kGiven) from += "、E0 " + typed(w->e0) + "kN/m2";
  }
  return Worked{*w, from};
}

// A coefficient the run works out of a layer's N, E0 or cohesion has the
// domain of one typed: no more than the stiffest ground a sheet pile is
// driven into has (designrules/input_limits.h), and above 0 in every layer
// whose coefficient Chang's method or the transfer matrices work out (the
// calculators stop on a coefficient of 0 in any layer of the side). The bound is held on the
// characteristic value, before the partial factor of the case, as the typed
// coefficient's is: the factor belongs to the case, not to the ground. E0 1e8
// on the road-bridge method worked out 9.6e7 kN/m3 and a pile 2 m into the
// seabed with every check passed. GRULEN works the sea layers' coefficients
// in each situation of the completed state (a liquefied layer's in the
// variable one from its liquefied N or E0); HUVRAX the land layers' for both
// alphas in the construction stage.
void refuse_worked_coefficients_beyond_the_typed(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  const bool layer_coefficients = designrules::embedment_takes_layer_coefficients(in.swdat.embedment_method);
  auto check = [&](const LayerTable& side, int i, const CoefficientCase& c, bool must_hold) {
    const std::optional<Worked> w = worked_coefficient(in, side, i, c);
    if (!w) return;
    const std::string name = layer_name(c.side, i) + "の" + (c.liquefied ? "液状化時の" : "") + "地盤反力係数[" +
                             c.stage + "](" + w->from + " から " + typed(w->value.kh) + "kN/m3)";
    if (w->value.kh > designrules::kMaxSubgradeCoefficient)
      refuse(name + "が" + typed(designrules::kMaxSubgradeCoefficient) +
             "kN/m3を超えています.入力する地盤反力係数と同じく、これより大きい地盤反力係数の地盤はありません.");
    if (must_hold && !(w->value.kh > 0.0))
      refuse(name + "が0になります.矢板を支える層の地盤反力係数は0より大きい値です.");
  };
  if (completed_state_studied(in)) {
    const bool liquefaction = in.add3.liquefaction == 1 && earth_pressure_computed(in);
    for (int s = 0; s < 2; ++s) {
      if (!situation_examined(in, s)) continue;
      for (int i = 0; i < sea.count; ++i) {
        const CoefficientCase c{"海側",
                                situation_name(s),
                                s == 0 ? "海側土層の係数α[永続状態]" : "海側土層の係数α[変動状態]",
                                in.nirt.sea_loading_width,
                                "海側土層のBH",
                                in.nirt.sea_alpha[static_cast<std::size_t>(s)],
                                s,
                                s == 1 && liquefaction && row_of(sea, i).liquefies == 1};
        check(sea, i, c, layer_coefficients);
      }
    }
  }
  if (construction_stage_studied(in)) {
    // HUVRAX refuses a coefficient of 0 in the columns of the situations
    // the switch names.
    const int situations = in.swdat.situations;
    for (int col = 0; col < 2; ++col) {
      const bool checked = col == 0 ? situations != 2 : situations != 1;
      for (int i = 0; i < land.count; ++i) {
        const CoefficientCase c{"陸側",
                                "施工時",
                                col == 0 ? "陸側土層の係数α[永続状態]" : "陸側土層の係数α[変動状態]",
                                in.nirt.land_loading_width,
                                "陸側土層のBH",
                                in.nirt.land_alpha[static_cast<std::size_t>(col)],
                                col,
                                false};
        check(land, i, c, checked && layer_coefficients);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Other external forces

// A force acts on the wall or on what stands on it (a bollard above the
// coping), within the ground the calculation describes (a height of 1e6
// ran to a result file no reader takes).
void refuse_other_forces_off_the_wall(const CalInput& in) {
  if (!completed_state_studied(in)) return;
  auto check = [&](const RecordList<OtherForceRecord, kMaxOtherForces>& forces, int s) {
    if (!situation_examined(in, s)) return;
    for (int r = 0; r < forces.count; ++r)
      refuse_level_beyond_the_calculation(in,
                                          std::string("その他の外力[") + situation_name(s) + "] No." +
                                              std::to_string(r + 1) + "の作用高さ",
                                          forces.rows[static_cast<std::size_t>(r)].height);
  };
  check(in.etcjo, 0);
  check(in.etcjs, 1);
}

// The coping stands within the ground the earth-pressure calculation
// describes (GRULEN stopped on it with 「陸側の土層内に上部工天端がありません.」
// once it had begun). Both stages compare the pile top and the water with
// it, so it is bound in every run.
void refuse_superstructure_above_the_calculation(const CalInput& in) {
  refuse_level_beyond_the_calculation(in, "上部工天端高", in.tjkn1.superstructure_top);
}

// Every level a situation examines lies within its ground: the design
// seabed of each examined situation and the seabed of the construction
// stage above the lower limit of the calculation range (GRULEN and HUVRAX
// stopped on one below it with 「…の土層内に海底面がありません.」).
void refuse_seabeds_below_the_lower_limit(const CalInput& in) {
  const char* seabed = in.swdat.mode != 0 ? "設計河床面高" : "設計海底面高";
  const double limit = in.joken.calculation_lower_limit;
  auto check = [&](double level, const char* situation) {
    if (!(level > limit))
      refuse(std::string(seabed) + "[" + situation + "](" + level_text(level) + ")が最終土層の下限高(" +
             level_text(limit) + ")と等しいか低く設定されています.海底面は土層の中にあります.");
  };
  for (int s = 0; s < 2; ++s)
    if (situation_examined(in, s))
      check(in.joken.design_seabed[static_cast<std::size_t>(s)], kSituationNames[static_cast<std::size_t>(s)]);
  if (construction_stage_studied(in)) check(in.tjkn1.construction_seabed, "施工時");
}

// ---------------------------------------------------------------------------
// Apparent seismic coefficient

// True when soil of the side reaches below `water`: its layers run from
// their first top down to the lower limit of the calculation range.
bool soil_below(const LayerTable& side, double lower_limit, double water) {
  if (side.count <= 0) return false;
  return std::min(lower_limit, side.rows[static_cast<std::size_t>(side.count - 1)].top_level) < water;
}

// Under water the seismic earth pressure takes the apparent coefficient
// k' = k gamma / (gamma - gamma_w) in place of k: never less than k. A given
// k' of 0 computed every submerged layer as if no earthquake acted on it, one
// below k as a smaller earthquake; both lightened the wall. k is held as
// each case takes it: times the factor of kh in the design values (the
// given k' is taken unfactored), and only a k' below k however k is rounded
// counts, so that rounding k to 2 decimals refuses nothing.
void refuse_apparent_seismic_coefficient_below_k(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  if (!situation_examined(in, 1) || in.neire.apparent_seismic_rule != 0) return;
  const double k = in.neire.design_seismic_coefficient;
  if (!(k > 0.0)) return;
  const double lower_limit = in.joken.calculation_lower_limit;
  if (!soil_below(land, lower_limit, in.joken.residual_water_level) && !soil_below(sea, lower_limit, in.joken.lwl))
    return;
  const double given = in.neire.apparent_seismic_coefficient;
  if (!(given > 0.0))
    fatal_error(-1, "(ERROR)-見かけの震度の計算方法が直接入力(0)で、見かけの震度(直接入力)が0.0以下になっています.");
  auto below = [given](double v) { return given < std::min(v, round_digits(v, 2)); };
  if (below(k))
    refuse("見かけの震度(直接入力)(" + typed(given) + ")が照査用震度の特性値(" + typed(k) +
           ")より小さく設定されています.水中の見かけの震度は震度以上です.");
  const double design = k * in.kbbn[1].seismic_kh;
  if (below(design))
    refuse("見かけの震度(直接入力)(" + typed(given) + ")が照査用震度の設計用値(" + typed(round_digits(design, 2)) +
           "、特性値" + typed(k) + ")より小さく設定されています.水中の見かけの震度は震度以上です.");
}

// The port standard works the seismic coefficient out of its factors
// (neire slot 5 = 1): the front end writes the product rounded (to the
// decimals of add_3 slot 8, plainly or to steps of 5 by cstm1 slot 8, by
// the rounding rule of add_2 slot 6) beside the factors. A coefficient the
// factors do not give was printed as their product and computed as typed
// (「0.15 x 1.00 x 0.80 = 0.120 = 0.01」).
void refuse_seismic_coefficient_off_its_factors(const CalInput& in) {
  const NeireRecord& n = in.neire;
  if (!situation_examined(in, 1) || in.swdat.design_standard != 1 || n.seismic_input_rule != 1) return;
  const double by_factors = designrules::seismic_coefficient_from_factors(
      n.regional_seismic_coefficient, n.ground_type_factor, n.importance_factor, in.add3.seismic_decimals,
      in.cstm1.design_seismic_rounding, round_half_up);
  if (std::fabs(n.design_seismic_coefficient - by_factors) <= 1e-9) return;
  refuse("照査用震度の特性値(" + typed(n.design_seismic_coefficient) + ")が地域別震度 " +
         typed(n.regional_seismic_coefficient) + " × 地盤種別係数 " + typed(n.ground_type_factor) + " × 重要度係数 " +
         typed(n.importance_factor) + " を震度の桁数(" + std::to_string(in.add3.seismic_decimals) + ")に" +
         (in.cstm1.design_seismic_rounding != 0 ? "設計震度丸め方法(二捨三入、七捨八入)で" : "") + "丸めた値(" +
         typed(by_factors) +
         ")と一致していません.照査用震度を係数から求めるとき、震度は係数の積です.");
}

// Liquefaction is the ground's answer to an earthquake: the variable
// situation studies it with the seismic coefficient, and at 0 the liquefied
// layers pressed without one.
void refuse_liquefaction_without_an_earthquake(const CalInput& in) {
  if (!situation_examined(in, 1) || !earth_pressure_computed(in) || in.add3.liquefaction != 1) return;
  const double k = in.neire.design_seismic_coefficient;
  if (!(k > 0.0))
    refuse("液状化を考慮する変動状態の照査用震度の特性値(" + typed(k) +
           ")が0です.液状化は地震時に検討します.震度を0より大きく設定してください.");
}

// ---------------------------------------------------------------------------
// Surcharge ranges of the arbitrary ground

// A range holds its load from Xmin to Xmax. Typed right to left (or of no
// width) it held no ground at all: the load was left out of the calculation
// while the report listed it. It is refused rather than turned round, so
// that the report and the calculation never read it differently.
void refuse_surcharge_ranges_without_width(const CalInput& in) {
  if (!earth_pressure_computed(in) || in.swdat.ground_shape != 2) return;
  for (int r = 0; r < in.josai.count; ++r) {
    const JosaiRecord& range = in.josai.rows[static_cast<std::size_t>(r)];
    if (range.start_x < range.end_x) continue;
    refuse("陸側-任意形状の上載荷重 No." + std::to_string(r + 1) + "の作用範囲 Xmax(" + typed(range.end_x) +
           "m)が作用範囲 Xmin(" + typed(range.start_x) + "m)" +
           (range.start_x == range.end_x ? "と等しく、作用範囲に幅がありません." : "より小さく設定されています.") +
           "作用範囲は Xmin < Xmax で入力してください.");
  }
}

// The ground points run from the wall landward, and the calculation joins
// them in the order typed: a point nearer the wall than the one before it
// folded the ground back over itself, and the run worked on that ground
// without a word. A point at the X of the one before is a vertical step.
void refuse_ground_points_folding_back(const CalInput& in) {
  if (!earth_pressure_computed(in) || in.swdat.ground_shape != 2) return;
  for (int p = 1; p < in.tikei.count; ++p) {
    const double x = in.tikei.rows[static_cast<std::size_t>(p)].x;
    const double before = in.tikei.rows[static_cast<std::size_t>(p - 1)].x;
    if (x >= before) continue;
    refuse("陸側-任意形状の地表面形状 No." + std::to_string(p + 1) + "のX座標(" + typed(x) + "m)が No." +
           std::to_string(p) + "のX座標(" + typed(before) +
           "m)より小さく設定されています.地表面形状は壁から陸側へ X座標の小さい順に入力してください.");
  }
}

// ---------------------------------------------------------------------------
// Waves of the construction stage

bool goda(const CalInput& in) { return in.wavsw.wave_formula == 1; }

// The wave height the formula works with: Goda's Hmax (1.8 H1/3 rounded to
// 2 decimals where it is worked out, as the formula rounds it), Hiroi's HD.
struct DesignWave {
  std::string name;
  double height;
};

DesignWave design_wave(const CalInput& in, const TideWaveRecord& w) {
  if (!goda(in)) return {"波高HD(" + typed(w.max_height) + "m)", w.max_height};
  if (w.breaking != 1) return {"波高Hmax(" + typed(w.max_height) + "m)", w.max_height};
  const double h = round_digits(1.8 * w.significant_height, 2);
  return {"波高Hmax=1.8H1/3(有義波高H1/3 " + typed(w.significant_height) + "m から " + typed(h) + "m)", h};
}

// No wave is higher than 1/7 of its length: it breaks before. The wave is
// the one the formula takes: the steepness limit holds for each wave, and
// Goda's formula takes the highest wave, Hmax, whether typed or worked out
// as 1.8 H1/3 (a typed Hmax of 5.4 and an H1/3 of 3 are the same wave).
// Hiroi/Kuroda takes HD; its H1/3 only decides whether the wave breaks. (The
// breaking wave of Hiroi's formula needs no length; none given is no length
// to compare with.)
void refuse_waves_steeper_than_a_seventh(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  for (int t = 0; t < kTideLevelCount; ++t) {
    if (!tide_level_examined(in, t)) continue;
    const TideWaveRecord& w = in.tide_wave[static_cast<std::size_t>(t)];
    const DesignWave wave = design_wave(in, w);
    // The longest swell that reaches a coast (T about 30 s) is
    // g T^2 / 2 pi = 1405 m long in deep water; shoaling only shortens it.
    if (w.wave_length > designrules::kMaxWaveLength)
      refuse("潮位[" + tide_level_label(in, t) + "]の波長L(" + typed(w.wave_length) +
             "m)が" + typed(designrules::kMaxWaveLength) + "mより長く設定されています.これより長い波浪はありません.");
    if (w.wave_length > 0.0 && wave.height * 7.0 > w.wave_length)
      refuse("潮位[" + tide_level_label(in, t) + "]の" + wave.name + "が波長L(" + typed(w.wave_length) +
             "m)の1/7を超えています.波長の1/7より高い波はありません.");
  }
}

constexpr const char* kMoundTop = "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高";
constexpr const char* kPressureLowerLimit = "ｈ’：波圧作用範囲の下限高";
constexpr const char* kFrontGround = "ｈ：構造物前面における地盤高";
constexpr const char* kBreakingDepthLevel = "ｈｂ：有義波高の５倍離れた地点の地盤高";

// A wave length marked as worked out of its period (slot 4 = 1) is the
// length the front end writes: the dispersion relation at the depth in front
// of the wall, the tide level less h (less d where Hiroi's formula takes the
// depth at the mound), rounded to 2 decimals. Another length was printed as
// worked out of the period and computed as typed (29 m for T 6 s at 3.8 m,
// where the relation gives 34.01 m, changed the pile adopted).
void refuse_wave_lengths_off_their_period(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  const bool at_the_mound = !goda(in) && in.wlvl.depth_option != 1;
  const char* ground = at_the_mound ? kMoundTop : kFrontGround;
  const double ground_level = at_the_mound ? in.wlvl.mound_top : in.wlvl.front_ground_level;
  for (int t = 0; t < kTideLevelCount; ++t) {
    const TideWaveRecord& w = in.tide_wave[static_cast<std::size_t>(t)];
    if (!tide_level_examined(in, t) || w.length_input != 1) continue;
    const double tide = tide_level_elevation(in, t), depth = tide - ground_level;
    const std::string at = "潮位[" + tide_level_label(in, t) + "]の";
    const std::optional<double> length = designrules::dispersion_wave_length(w.period, depth);
    if (!length)
      refuse(at + "周期T(" + typed(w.period) + "秒)と水深(" + level_text(depth) + ")から波長が求められません.");
    if (std::fabs(w.wave_length - *length) <= 0.005 + 1e-9) continue;
    refuse(at + "波長L(" + typed(w.wave_length) + "m)が周期T(" + typed(w.period) + "秒)と水深(" + level_text(depth) +
           ")から求めた波長(" + platform::cformat("%.2lfm", round_digits(*length, 2)) +
           ")と一致していません.波長を計算で求めるとき、波長は周期と水深(潮位 " + level_text(tide) + " から" + ground +
           " " + level_text(ground_level) + " まで)から求めた値です.");
  }
}


// The levels in front of the wall, from the bottom up: the ground h, on it
// the foot protection or mound d, and the lower limit h' of the pressure
// between them (h <= h' <= d): the wave acts on the wall face down to its
// foot, and a face between d and an h' above it would stand in the water
// without pressure (Goda's force fell from 165.4 to 9.5 kN/m, Hiroi's from
// 218.2 to 11.5). All lie under the tide level examined (before, h' above
// the still water level cut the force by 60 %, the ground above it gave no
// force at all). Goda takes all three; Hiroi/Kuroda takes d (its breaking
// test) and h', and h only when its depth is the formula's. Goda's
// ground 5 H1/3 seaward, hb, lies under the tide (the formula divides by
// the depth there; HUVRAX stopped on it with a message naming neither the
// field nor the tide level) and no higher than the mound, or alpha2 turns
// negative.
void refuse_wave_levels_out_of_order(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  const WlvlRecord& w = in.wlvl;
  const bool uses_h = goda(in) || w.depth_option == 1;
  for (int t = 0; t < kTideLevelCount; ++t) {
    if (!tide_level_examined(in, t)) continue;
    const double tide = tide_level_elevation(in, t);
    const std::string at = "潮位[" + tide_level_label(in, t) + "](" + level_text(tide) + ")";
    std::vector<std::pair<const char*, double>> in_front;
    if (uses_h) in_front.emplace_back(kFrontGround, w.front_ground_level);
    in_front.emplace_back(kMoundTop, w.mound_top);
    in_front.emplace_back(kPressureLowerLimit, w.pressure_lower_limit);
    for (const auto& [name, level] : in_front) {
      if (level >= tide)
        refuse(std::string(name) + "(" + level_text(level) + ")が" + at +
               "と等しいか高く設定されています.構造物の前面に水がありません.");
    }
    if (uses_h && w.pressure_lower_limit < w.front_ground_level)
      refuse(std::string(kPressureLowerLimit) + "(" + level_text(w.pressure_lower_limit) + ")が" + kFrontGround + "(" +
             level_text(w.front_ground_level) + ")より低く設定されています.波圧は前面の地盤より下には作用しません.");
    if (uses_h && w.mound_top < w.front_ground_level)
      refuse(std::string(kMoundTop) + "(" + level_text(w.mound_top) + ")が" + kFrontGround + "(" +
             level_text(w.front_ground_level) + ")より低く設定されています.根固め工・マウンドは前面の地盤の上にあります.");
    if (w.pressure_lower_limit > w.mound_top)
      refuse(std::string(kPressureLowerLimit) + "(" + level_text(w.pressure_lower_limit) + ")が" + kMoundTop + "(" +
             level_text(w.mound_top) + ")より高く設定されています.波は根固め工・マウンドより上の壁面全体に作用します.");
    // The wave acts on the pile from its top down to h': a pile top at or
    // below h' takes no wave (the calculator found no pressure rows for it).
    if (in.tjkn1.pile_top <= w.pressure_lower_limit)
      refuse("施工時の矢板天端高(" + level_text(in.tjkn1.pile_top) + ")が" + kPressureLowerLimit + "(" +
             level_text(w.pressure_lower_limit) + ")と等しいか低く設定されています.波圧が矢板に作用しません.");
    const double hb = w.breaking_depth[static_cast<std::size_t>(t)];
    if (!goda(in)) continue;
    // The depth as the formula takes it: below 0.0001 m it has no value.
    if (!(tide - hb >= 0.0001))
      refuse("潮位[" + tide_level_label(in, t) + "]の" + kBreakingDepthLevel + "(" + level_text(hb) + ")が" + at +
             "と等しいか高く設定されています.有義波高の５倍沖の地点に水深がありません.");
    if (hb > w.mound_top)
      refuse("潮位[" + tide_level_label(in, t) + "]の" + kBreakingDepthLevel + "(" + level_text(hb) + ")が" +
             kMoundTop + "(" + level_text(w.mound_top) +
             ")より高く設定されています.沖の地盤がマウンドより高い地形には合田式は使えません.");
  }
}

// The ground in front of the wall that the wave formulas take lies within
// the ground described: not below the lower limit of the calculation range
// (h at -1e6 ran to a wave result no reader takes).
void refuse_wave_ground_below_the_lower_limit(const CalInput& in) {
  if (!construction_stage_studied(in) || examined_tide_level_count(in) == 0) return;
  // Goda's depth 5 H1/3 seaward, hb, within what the input carries (one
  // at or above its tide is a rule of the levels in front of the wall).
  for (int t = 0; goda(in) && t < kTideLevelCount; ++t) {
    if (!tide_level_examined(in, t)) continue;
    const double hb = in.wlvl.breaking_depth[static_cast<std::size_t>(t)];
    if (hb < kLowestLevel)
      refuse("潮位[" + tide_level_label(in, t) + "]の" + kBreakingDepthLevel + "(" + level_text(hb) + ")が" +
             level_text(kLowestLevel) + "より低く設定されています.計算はこれより低い位置を扱いません.");
  }
  if (!goda(in) && in.wlvl.depth_option != 1) return;
  const double h = in.wlvl.front_ground_level, limit = in.joken.calculation_lower_limit;
  if (h < limit)
    refuse(std::string(kFrontGround) + "(" + level_text(h) + ")が最終土層の下限高(" + level_text(limit) +
           ")より低く設定されています.前面の地盤は土層の中にあります.");
}

// ---------------------------------------------------------------------------
// The toe given to the transfer matrix and the depths of the moment print

// The transfer matrix takes the pile from the virtual seabed down to the toe
// typed as its embedment level. Below the lower limit of the calculation
// range no soil is described: no spring could hold the pile there.
void refuse_given_toe_below_range(const CalInput& in) {
  if (!transfer_matrix_method(in)) return;
  const double toe = in.joken.given_toe_level;
  const double limit = in.joken.calculation_lower_limit;
  if (toe < limit)
    fatal_error(-1, platform::cformat("(ERROR)-矢板の根入れ高(%.2lfm)が最終土層の下限高(%.2lfm)より低く設定されています."
                                      "土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください.",
                                      toe, limit));
}

// Chang's method and the transfer matrix print the moments at the depths
// listed, as many as the count says (the standard curves print none). A
// depth the count calls for but no line gives was printed as 0.000 m.
void refuse_missing_moment_depths(const CalInput& in) {
  if (!moment_depths_printed(in)) return;
  auto refuse_missing = [](const KopmnRecord& n, const KopmdRecord& d, const char* stage) {
    for (int k = 0; k < n.count && k < kMaxMomentDepths; ++k) {
      if (!d.given[static_cast<std::size_t>(k)])
        fatal_error(-1, platform::cformat("(ERROR)-%s曲げモーメント算出位置の個数(%d)に対し、%s曲げモーメント算出位置 "
                                          "No.%dの番号と深度の行がありません.",
                                          stage, n.count, stage, k + 1));
    }
  };
  if (completed_state_studied(in)) refuse_missing(in.kopmn, in.kopmd, "完成時");
  if (construction_stage_studied(in)) refuse_missing(in.sopmn, in.sopmd, "施工時");
}

// The depths printed are measured down from the top of the wall (the
// superstructure in the completed state, the pile in the construction
// stage) and lie within the ground described: no deeper than the lower
// limit of the calculation range (a depth of 1e308 ran to a result file no
// reader takes).
void refuse_moment_depths_below_the_range(const CalInput& in) {
  if (!moment_depths_printed(in)) return;
  const double limit = in.joken.calculation_lower_limit;
  auto check = [&](const KopmnRecord& n, const KopmdRecord& d, const char* stage, const char* top_name, double top) {
    const double deepest = top - limit;
    for (int k = 0; k < n.count && k < kMaxMomentDepths; ++k) {
      const double depth = d.depth[static_cast<std::size_t>(k)];
      if (!d.given[static_cast<std::size_t>(k)] || depth <= deepest) continue;
      refuse(std::string(stage) + "曲げモーメント算出位置 No." + std::to_string(k + 1) + "の深度(" + typed(depth) +
             "m)が" + top_name + "(" + level_text(top) + ")から最終土層の下限高(" + level_text(limit) + ")までの深さ(" +
             level_text(deepest) + ")より深く設定されています.計算はこれより深い位置を扱いません.");
    }
  };
  if (completed_state_studied(in)) check(in.kopmn, in.kopmd, "完成時", "上部工天端高", in.tjkn1.superstructure_top);
  if (construction_stage_studied(in)) check(in.sopmn, in.sopmd, "施工時", "矢板天端高", in.tjkn1.pile_top);
}

// The relation of the soil values in the bounds designrules holds.
const char* soil_values_relation() {
  static const std::string kText =
      "土層の |N値| <= " + typed(kHighestN) + ", |E0| <= " + typed(kHighestE0) + " kN/m2";
  return kText.c_str();
}

const char* worked_coefficient_relation() {
  static const std::string kText =
      "計算で求める地盤反力係数(N値・E0・粘着力から、特性値) <= " + typed(designrules::kMaxSubgradeCoefficient) +
      " kN/m3; 係数を求める層では > 0";
  return kText.c_str();
}

const char* n_from_cohesion_relation() {
  static const std::string kText =
      typed(designrules::kMinNValue) + " <= 粘着力から求めるN値(X × 0.001 × 2c) <= " + typed(kHighestN) +
      "; 液状化する層はN値を粘着力から求めない";
  return kText.c_str();
}

// ---------------------------------------------------------------------------
// What the calculators' tables hold and their formulas work with: a value
// each field may hold on its own, and that the pair describes as a wall,
// yet one a later program could only stop on with its own limit, naming no
// field (after the programs before it had run).

std::string seabed_name(const CalInput& in, int s) {
  return std::string(in.swdat.mode != 0 ? "設計河床面高" : "設計海底面高") + "[" + situation_name(s) + "]";
}

// The moment diagram of a case takes a point every 0.5 m from the highest
// point of the wall's loads (its top, or an other force standing above it)
// down to the toe, which stands within the calculation range: a wall
// higher than its capacity from there to the lower limit of the range
// stopped the embedment calculator on 「曲げモーメント図の点の数が上限…」
// after the earth pressures had been worked out (a superstructure top of
// 300 over a lower limit of -20 is a 320 m wall; 300 over 280 is a wall).
// Chang's method and the transfer matrices draw the diagram; the standard
// curves draw none.
void refuse_wall_higher_than_the_moment_diagram(const CalInput& in) {
  if (!moment_depths_printed(in)) return;
  const double limit = in.joken.calculation_lower_limit;
  std::string top_name = "上部工天端高";
  double top = in.tjkn1.superstructure_top;
  auto take = [&](const RecordList<OtherForceRecord, kMaxOtherForces>& forces, int s) {
    if (!situation_examined(in, s)) return;
    for (int r = 0; r < forces.count; ++r) {
      const double h = forces.rows[static_cast<std::size_t>(r)].height;
      if (h <= top) continue;
      top = h;
      top_name = std::string("その他の外力[") + situation_name(s) + "] No." + std::to_string(r + 1) + "の作用高さ";
    }
  };
  take(in.etcjo, 0);
  take(in.etcjs, 1);
  if (top - limit > kMaxWallHeight + 0.0001)
    refuse(top_name + "(" + level_text(top) + ")から最終土層の下限高(" + level_text(limit) + ")までの高さ(" +
           platform::cformat("%.2lfm", top - limit) + ")が" + typed(kMaxWallHeight) +
           "mを超えています.計算はこれより高い壁を扱いません.");
}

// The transfer matrix traces the pile every metre from the virtual seabed
// down to the toe given: no more than its capacity of embedment. The
// virtual seabed lies at or below the design seabed (or where it is given).
void refuse_traced_embedment_beyond_its_points(const CalInput& in) {
  if (!transfer_matrix_method(in)) return;
  const double toe = in.joken.given_toe_level;
  auto check = [&](const std::string& name, double level) {
    if (level - toe > kMaxTracedEmbedment + 0.0001)
      refuse("矢板の根入れ高(" + level_text(toe) + ")が" + name + "(" + level_text(level) + ")から" +
             typed(kMaxTracedEmbedment) + "mより深く設定されています.変位法はこれより長い根入れを扱いません.");
  };
  for (int s = 0; s < 2; ++s) {
    if (!situation_examined(in, s)) continue;
    const auto ss = static_cast<std::size_t>(s);
    if (in.add1.virtual_seabed_rule == 1 && in.add1.virtual_seabed_level[ss] > in.joken.design_seabed[ss]) {
      check(std::string(in.swdat.mode != 0 ? "仮想地盤面位置[" : "仮想海底面位置[") + situation_name(s) + "]",
            in.add1.virtual_seabed_level[ss]);
    } else {
      check(seabed_name(in, s), in.joken.design_seabed[ss]);
    }
  }
  if (construction_stage_studied(in))
    check(std::string(in.swdat.mode != 0 ? "設計河床面高" : "設計海底面高") + "[施工時]", in.tjkn1.construction_seabed);
}

// The dynamic water pressure of the variable situation is worked out every
// 0.5 m from L.W.L. (or the superstructure top below it) down to the design
// seabed: no deeper water than its capacity of points.
void refuse_water_deeper_than_the_dynamic_pressure(const CalInput& in) {
  if (!situation_examined(in, 1) || in.nirt.hydrodynamic_pressure != 1) return;
  const double lwl = in.joken.lwl, seabed = in.joken.design_seabed[1];
  const double top = std::min(lwl, in.tjkn1.superstructure_top);
  if (top - seabed > kMaxDynamicWaterDepth + 0.001)
    refuse(tide_field_prefix(in) + "Ｌ．Ｗ．Ｌ．(" + level_text(lwl) + ")から" + seabed_name(in, 1) + "(" +
           level_text(seabed) + ")までの水深(" + platform::cformat("%.2lfm", top - seabed) + ")が" +
           typed(kMaxDynamicWaterDepth) + "mを超えています.動水圧はこれより深い水深を扱いません.");
}

// The passive side of a situation begins at its design seabed, and the sea
// layers describe the ground from there down: a design seabed above the
// first sea layer leaves ground between them that nothing describes
// (GRULEN stopped on it mid-run with 「海側土層の開始位置が設計海底面位置
// より下になっています.」, naming neither field).
void refuse_seabed_above_the_sea_layers(const CalInput& in, const LayerTable& sea) {
  if (sea.count <= 0) return;
  const double first = row_of(sea, 0).top_level;
  for (int s = 0; s < 2; ++s) {
    const double seabed = in.joken.design_seabed[static_cast<std::size_t>(s)];
    if (situation_examined(in, s) && first < seabed)
      refuse(seabed_name(in, s) + "(" + level_text(seabed) + ")が海側土層 1 層目の層上限の標高(" + level_text(first) +
             ")より高く設定されています.海側の土層は設計海底面から下を入力してください.");
  }
}

// Corrosion as the embedment calculator works it out of rates: for steel
// piles in port mode, in either stage (it corrodes every candidate).
bool corrosion_worked_out(const CalInput& in) {
  return steel_pile(in) && in.swdat.mode == 0 && (completed_state_studied(in) || construction_stage_studied(in));
}

// Cathodic protection lasts at most the service life it shortens the
// corrosion of, and protects the zone whose corroded section is examined
// (the embedment calculator stopped on both, naming neither field).
void refuse_protection_beyond_the_corrosion(const CalInput& in) {
  if (!corrosion_worked_out(in) || in.cstm2.cathodic_protection <= 0) return;
  const double life = in.fsyok.service_life, years = in.cstm2.protection_years;
  if (years > life)
    refuse("電気防食有効年数(" + typed(years) + "年)が耐用年数(" + typed(life) +
           "年)より長く設定されています.電気防食有効年数は耐用年数以内にしてください.");
  if (in.fsyok.corroded_check == 1 && in.cstm2.cathodic_protection == 1)
    refuse("腐食後断面検討SW(1: 海底泥層中のみ)で電気防食(1: 海中部のみ)が設定されています.腐食後の断面を検討しない海中部だけを"
           "電気防食しています.");
}

// The allowance the calculator works out of a rate and the service life
// (less under cathodic protection), rounded to 2 decimals as it rounds it,
// lies within what an allowance typed may be: no sheet pile keeps a
// section under more (a life of 150 years left none, and the calculator
// said only that the corrosion was too large once it had tried every pile).
void refuse_corrosion_beyond_any_section(const CalInput& in) {
  if (!corrosion_worked_out(in)) return;
  const FsyokRecord& f = in.fsyok;
  const double life = f.service_life, years = in.cstm2.protection_years;
  const bool mud_only = f.corroded_check == 1;
  // The water-side rate of the sea-water zone is the larger of two.
  const bool tidal = f.sea_rate_tidal >= f.sea_rate_in_water;
  const designrules::CorrosionInputs inputs{
      {std::max(f.sea_rate_tidal, f.sea_rate_in_water), f.sea_rate_in_mud, f.land_rate_in_water, f.land_rate_in_mud},
      life,
      in.cstm2.cathodic_protection,
      in.cstm2.protection_rate / 100.0,
      years,
      mud_only};
  const designrules::CorrosionAllowances worked = designrules::corrosion_allowances(inputs, round_half_up);
  struct Face {
    const char* where;
    const char* rate_name;
    bool sea_water;  // the zone in sea water (else the seabed mud)
  };
  const Face faces[] = {
      {"海中部・水側", tidal ? "腐食速度[海側・Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m]" : "腐食速度[海側・海中部]", true},
      {"海底泥層中・水側", "腐食速度[海側・海底泥層中]", false},
      {"海中部・陸側", "腐食速度[陸側・海中部]", true},
      {"海底泥層中・陸側", "腐食速度[陸側・海底泥層中]", false},
  };
  for (std::size_t k = 0; k < std::size(faces); ++k) {
    const Face& a = faces[k];
    // Where only the mud zone is examined the sea-water zone takes its values.
    if (mud_only && a.sea_water) continue;
    const double allowance = worked.allowance[k];
    if (allowance <= designrules::kMaxCorrosionAllowance) continue;
    const std::string from = worked.protected_face[k]
                                 ? "耐用年数(" + typed(life) + "年)、電気防食率(" + typed(in.cstm2.protection_rate) +
                                       "%)、電気防食有効年数(" + typed(years) + "年)"
                                 : "耐用年数(" + typed(life) + "年)";
    refuse(from + "と" + a.rate_name + "(" + typed(inputs.rates[k]) + "mm/年)から求めた腐食しろ[" + a.where + "](" +
           platform::cformat("%.2lfmm", allowance) + ")が" + typed(designrules::kMaxCorrosionAllowance) +
           "mmを超えています.これだけ腐食して断面の残る矢板はありません.");
  }
}

}  // namespace

std::span<const InputRule> input_rules() {
  using Land = const LayerTable&;
  using Sea = const LayerTable&;
  static const InputRule kRules[] = {
      // First: every rule below that names a layer relies on the order.
      {"土層の順序", "各側の層上限の標高は上の層から順に低い(海側は完成時)",
       [](const CalInput& in, Land land, Sea sea) { refuse_layers_out_of_order(in, land, sea); }},
      {"土層と計算範囲の下限", "-99999.99 <= 最終土層の下限高 < 各側の最後の土層の層上限; 陸側 1 層目 <= 999.99",
       [](const CalInput& in, Land land, Sea sea) { refuse_layers_below_the_lower_limit(in, land, sea); }},
      {"N値と変形係数", soil_values_relation(),
       [](const CalInput& in, Land land, Sea sea) { refuse_soil_values_beyond_any_soil(in, land, sea); }},
      {"前面の地盤と地表面天端", "完成時: 海側土層 1 層目の層上限 <= 地表面天端高",
       [](const CalInput& in, Land, Sea sea) { refuse_sea_ground_above_the_ground_top(in, sea); }},
      {"その他の外力の作用高さ", "最終土層の下限高 <= 作用高さ <= 999.99",
       [](const CalInput& in, Land, Sea) { refuse_other_forces_off_the_wall(in); }},
      {"上部工天端と計算の範囲", "最終土層の下限高 <= 上部工天端高 <= 999.99",
       [](const CalInput& in, Land, Sea) { refuse_superstructure_above_the_calculation(in); }},
      {"海底面と計算範囲の下限", "検討する状態・施工時の設計海底面高 > 最終土層の下限高",
       [](const CalInput& in, Land, Sea) { refuse_seabeds_below_the_lower_limit(in); }},
      {"矢板天端と設計海底面", "矢板天端高 > 検討する状態の設計海底面高",
       [](const CalInput& in, Land, Sea) { refuse_pile_top_below_seabed(in); }},
      {"矢板天端と上部工天端", "矢板天端高 <= 上部工天端高",
       [](const CalInput& in, Land, Sea) { refuse_pile_top_above_superstructure(in); }},
      {"粘着基準高と粘着力",
       "粘着力を求める層(完成時の粘性土・ｃ－φ土、施工時にN値を粘着力から求める陸側の層)の層上限・層下限で "
       "C0 + K×(粘着基準高 - 標高) >= 0; 粘着基準高を読む計算では |粘着基準高| <= 99999.99",
       [](const CalInput& in, Land land, Sea sea) {
         refuse_negative_cohesion(in, land, sea);
         refuse_negative_cohesion_at_the_seabed(in, land);
       }},
      {"粘着力から求めるN値", n_from_cohesion_relation(), refuse_n_from_cohesion_beyond_any_soil},
      {"計算で求める地盤反力係数", worked_coefficient_relation(), refuse_worked_coefficients_beyond_the_typed},
      {"地表面天端と陸側第1層", "地表面天端高 = 陸側土層 1 層目の層上限の標高",
       [](const CalInput& in, Land land, Sea) { refuse_ground_top_off_the_first_layer(in, land); }},
      {"見かけの震度", "水面下に土がある変動状態では、直接入力の見かけの震度 >= 照査用震度(特性値・設計用値)",
       refuse_apparent_seismic_coefficient_below_k},
      {"照査用震度と係数", "係数から求める照査用震度 = 地域別震度 × 地盤種別係数 × 重要度係数 を丸めた値",
       [](const CalInput& in, Land, Sea) { refuse_seismic_coefficient_off_its_factors(in); }},
      {"液状化と震度", "液状化を考慮する変動状態では 照査用震度の特性値 > 0",
       [](const CalInput& in, Land, Sea) { refuse_liquefaction_without_an_earthquake(in); }},
      {"水位の順序", "荷重となる水位で H.H.W.L. >= H.W.L. >= L.W.L. <= 残留水位",
       [](const CalInput& in, Land, Sea) { refuse_water_levels_out_of_order(in); }},
      {"施工時の潮位と上部工天端", "施工時に検討する潮位 <= 上部工天端高",
       [](const CalInput& in, Land, Sea) { refuse_water_above_the_superstructure(in); }},
      {"完成時の水位と計算の範囲", "完成時の H.W.L., L.W.L., 残留水位 <= 999.99; 最終土層の下限高 < 残留水位",
       [](const CalInput& in, Land, Sea) { refuse_completed_water_beyond_the_calculation(in); }},
      {"残留水位と算定式", "残留水位 = 算定式の値(2/3 または 1.0)",
       [](const CalInput& in, Land, Sea) { refuse_residual_level_off_its_rule(in); }},
      {"施工時の静水圧と矢板天端", "施工時の静水圧を考慮するとき、検討する潮位 <= 矢板天端高",
       [](const CalInput& in, Land, Sea) { refuse_still_water_above_the_pile(in); }},
      {"作図する潮位", "施工時に作図だけする潮位は作図できる標高(±99999.99m)の範囲",
       [](const CalInput& in, Land, Sea) { refuse_drawn_tides_off_the_figure(in); }},
      {"施工時に検討する潮位と計算の範囲", "施工時に検討する潮位: 最終土層の下限高 <= 潮位 <= 999.99",
       [](const CalInput& in, Land, Sea) { refuse_construction_tides_beyond_the_calculation(in); }},
      {"単位体積重量", "湿潤 >= 水中; 見かけの震度を式で求めるとき 飽和 >= 水中",
       refuse_unit_weights_out_of_order},
      {"斜面と内部摩擦角", "|地表面・海底面の傾斜角| <= その下の砂質土層のφ(各ケースのφd)",
       refuse_slopes_steeper_than_friction_angle},
      {"壁面摩擦角と内部摩擦角", "|δ|(部分係数を乗じた値) <= δを用いる土層のφd(砂質土・固化処理土、主働側のｃ－φ土)",
       refuse_wall_friction_above_friction_angle},
      {"任意形状の上載荷重の範囲", "作用範囲 Xmin < Xmax",
       [](const CalInput& in, Land, Sea) { refuse_surcharge_ranges_without_width(in); }},
      {"任意形状の地表面形状の順序", "地表面形状の X座標: 前の点の X座標 <= X座標",
       [](const CalInput& in, Land, Sea) { refuse_ground_points_folding_back(in); }},
      {"波浪の水深",
       "ｈ <= ｈ’ <= ｄ < 検討潮位 (広井式で水深をｄにとるときｈは問わない); ｈ’ < 矢板天端高; 合田式 ｈｂ <= ｄ, "
       "ｈｂ < 検討潮位",
       [](const CalInput& in, Land, Sea) { refuse_wave_levels_out_of_order(in); }},
      {"前面の地盤と計算範囲の下限", "施工時: ｈ >= 最終土層の下限高(ｈを用いる式); 合田式 ｈｂ >= -99999.99",
       [](const CalInput& in, Land, Sea) { refuse_wave_ground_below_the_lower_limit(in); }},
      {"波長と周期", "波長を計算で求める潮位: 波長L = 周期Tと水深から分散関係で求めた値(小数2桁)",
       [](const CalInput& in, Land, Sea) { refuse_wave_lengths_off_their_period(in); }},
      {"波高と波長", "式が用いる波高(Hmax, HD) <= 波長/7; 波長 <= 2000m",
       [](const CalInput& in, Land, Sea) { refuse_waves_steeper_than_a_seventh(in); }},
      {"矢板の根入れ高と計算範囲", "変位法: 矢板の根入れ高 >= 最終土層の下限高",
       [](const CalInput& in, Land, Sea) { refuse_given_toe_below_range(in); }},
      {"曲げモーメント出力深さ", "出力深さの個数 <= 入力した深さの数",
       [](const CalInput& in, Land, Sea) { refuse_missing_moment_depths(in); }},
      {"曲げモーメント出力深さと計算範囲", "出力深さ <= 天端(完成時は上部工、施工時は矢板) - 最終土層の下限高",
       [](const CalInput& in, Land, Sea) { refuse_moment_depths_below_the_range(in); }},
      {"壁の高さと曲げモーメント図", "チャン・変位法: max(上部工天端高, 検討する外力の作用高さ) - 最終土層の下限高 <= 100m",
       [](const CalInput& in, Land, Sea) { refuse_wall_higher_than_the_moment_diagram(in); }},
      {"変位法の根入れ", "変位法: 設計海底面高(仮想海底面を与えるときその高い方) - 矢板の根入れ高 <= 40m",
       [](const CalInput& in, Land, Sea) { refuse_traced_embedment_beyond_its_points(in); }},
      {"動水圧の水深", "変動状態で動水圧を考えるとき: min(L.W.L., 上部工天端高) - 設計海底面高[変動状態] <= 24.5m",
       [](const CalInput& in, Land, Sea) { refuse_water_deeper_than_the_dynamic_pressure(in); }},
      {"設計海底面と海側土層", "完成時の検討する状態: 設計海底面高 <= 海側土層 1 層目の層上限の標高",
       [](const CalInput& in, Land, Sea sea) {
         if (completed_state_studied(in)) refuse_seabed_above_the_sea_layers(in, sea);
       }},
      {"電気防食と耐用年数", "港湾モードの鋼矢板で電気防食するとき: 電気防食有効年数 <= 耐用年数; 海底泥層中のみ検討なら海中部のみの防食でない",
       [](const CalInput& in, Land, Sea) { refuse_protection_beyond_the_corrosion(in); }},
      {"腐食しろと断面", "港湾モードの鋼矢板: 腐食速度 × 耐用年数(電気防食で減じて) <= 20mm",
       [](const CalInput& in, Land, Sea) { refuse_corrosion_beyond_any_section(in); }},
  };
  return kRules;
}

void refuse_broken_rules(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  for (const InputRule& rule : input_rules()) rule.refuse_if_broken(in, land, sea);
}

}  // namespace englib

// Relations between fields of the calculation input: each field may hold
// its value on its own, yet the pair describes no wall (water above its own
// high water, a wall rougher than its soil, a pile standing below the seabed
// it retains). Each rule is refused where the run uses both fields.
#include "englib/inputrules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "englib/frame.h"
#include "englib/inputscope.h"
#include "platform/numeric.h"

namespace englib {
namespace {

// A real as the engineer typed it: no padding, no trailing zeros.
std::string typed(double value) { return platform::cformat("%.15g", value); }

const char* situation_name(int s) { return kSituationNames[s == 0 ? 0 : 1]; }

std::string layer_name(const char* side, int i) {
  return std::string(side) + "土層 " + std::to_string(i + 1) + " 層目";
}

[[noreturn]] void refuse(const std::string& text) { fatal_error(-1, "(ERROR)-" + text); }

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

// H.H.W.L. lies at or above H.W.L., H.W.L. at or above L.W.L.; the residual
// water level is the land-side water left when the front water falls to
// L.W.L., so it cannot lie below L.W.L. either. Water above the top of the
// superstructure has no wall to stand against (and a figure scaled to it
// has no end).
void refuse_water_levels_out_of_order(const CalInput& in) {
  const std::string tide = in.swdat.mode != 0 ? "設計水位の" : "設計潮位の";
  const double hhwl = in.tjkn1.hhwl, hwl = in.joken.hwl, lwl = in.joken.lwl;
  const double rwl = in.joken.residual_water_level;
  auto refuse_below = [](const std::string& name, double level, const std::string& other, double other_level) {
    refuse(platform::cformat("%s(%.2lfm)が%s(%.2lfm)より低く設定されています.", name.c_str(), level, other.c_str(),
                             other_level));
  };
  if (tide_level_in_use(in, 1) && tide_level_in_use(in, 2) && hwl < lwl)
    refuse_below(tide + "Ｈ．Ｗ．Ｌ．", hwl, "Ｌ．Ｗ．Ｌ．", lwl);
  if (completed_state_studied(in) && rwl < lwl) refuse_below(residual_water_name(in), rwl, tide + "Ｌ．Ｗ．Ｌ．", lwl);
  if (tide_level_in_use(in, 0) && tide_level_in_use(in, 1) && hhwl < hwl)
    refuse_below(tide + "Ｈ．Ｈ．Ｗ．Ｌ．", hhwl, "Ｈ．Ｗ．Ｌ．", hwl);

  if (!completed_state_studied(in)) return;
  const double top = in.tjkn1.superstructure_top;
  const std::pair<std::string, double> levels[] = {
      {tide + "Ｈ．Ｗ．Ｌ．", hwl}, {tide + "Ｌ．Ｗ．Ｌ．", lwl}, {residual_water_name(in), rwl}};
  for (const auto& [name, level] : levels) {
    if (level > top)
      refuse(platform::cformat("%s(%.2lfm)が上部工天端高(%.2lfm)より高く設定されています.", name.c_str(), level, top));
  }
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

// ---------------------------------------------------------------------------
// Apparent seismic coefficient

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

// ---------------------------------------------------------------------------
// Wall friction

// The bottom of row i of a side as read: the next row's top, the lower limit
// of the calculation range for the last row.
double layer_bottom(const CalInput& in, const LayerTable& side, int i) {
  return i + 1 < side.count ? side.rows[static_cast<std::size_t>(i + 1)].top_level : in.joken.calculation_lower_limit;
}

// The wall cannot grip the soil harder than the soil grips itself: a wall
// friction angle beyond the layer's friction angle raises the passive and
// lowers the active pressure past anything the soil can give.
void refuse_wall_friction_above_friction_angle(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  // Given earth pressures take no wall friction.
  if (in.add3.pressure_by_tables == 1) return;
  for (int s = 0; s < 2; ++s) {
    if (!situation_examined(in, s)) continue;
    auto check = [&](const char* side_name, double delta, const LayerTable& side, const char* layers, bool sea_side) {
      for (int i = 0; i < side.count; ++i) {
        const double phi = side.rows[static_cast<std::size_t>(i)].friction_angle;
        // The passive side begins at the design seabed of the situation.
        if (sea_side && !(layer_bottom(in, side, i) < in.joken.design_seabed[static_cast<std::size_t>(s)])) continue;
        if (phi > 0.0 && std::fabs(delta) > phi)
          refuse(std::string("壁面摩擦角[") + situation_name(s) + "・" + side_name + "](" + typed(delta) +
                 "度)の大きさが" + layer_name(layers, i) + "の内部摩擦角(" + typed(phi) + "度)を超えています.");
      }
    };
    check("主働側", in.add1.wall_friction_active[static_cast<std::size_t>(s)], land, "陸側", false);
    check("受働側", in.add1.wall_friction_passive[static_cast<std::size_t>(s)], sea, "海側", true);
  }
}

// ---------------------------------------------------------------------------
// Waves of the construction stage

// No wave is higher than 1/7 of its length: it breaks before. The height
// held against the length is the one that describes the wave to the
// formula: H1/3 where Goda works Hmax out from it and for Hiroi/Kuroda,
// Goda's given Hmax otherwise. (The breaking wave of Hiroi's formula needs
// no length; none given is no length to compare with.)
void refuse_waves_steeper_than_a_seventh(const CalInput& in) {
  if (!construction_stage_studied(in)) return;
  const bool goda = in.wavsw.wave_formula == 1;
  for (int t = 0; t < kTideLevelCount; ++t) {
    if (!tide_level_examined(in, t)) continue;
    const TideWaveRecord& w = in.tide_wave[static_cast<std::size_t>(t)];
    const bool given_hmax = goda && w.breaking != 1;
    const char* name = given_hmax ? "波高Hmax" : "有義波高H1/3";
    const double h = given_hmax ? w.max_height : w.significant_height;
    if (w.wave_length > 0.0 && h * 7.0 > w.wave_length)
      refuse("潮位[" + tide_level_label(in, t) + "]の" + name + "(" + typed(h) + "m)が波長L(" +
             typed(w.wave_length) + "m)の1/7を超えています.波長の1/7より高い波はありません.");
  }
}

// ---------------------------------------------------------------------------
// The toe given to the transfer matrix and the depths of the moment print

bool transfer_matrix_method(const CalInput& in) {
  return in.swdat.embedment_method == 2 || in.swdat.embedment_method == 4;
}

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
  const int m = in.swdat.embedment_method;
  if (m != 1 && !transfer_matrix_method(in)) return;
  auto refuse_missing = [](const KopmnRecord& n, const KopmdRecord& d, const char* stage) {
    for (int k = 0; k < n.count && k < kMaxMomentDepths; ++k) {
      if (!d.given[static_cast<std::size_t>(k)])
        fatal_error(-1, platform::cformat("(ERROR)-%sの曲げモーメント出力深さの個数(%d)に対し、%d番目の深さがありません.",
                                          stage, n.count, k + 1));
    }
  };
  if (completed_state_studied(in)) refuse_missing(in.kopmn, in.kopmd, "完成時");
  if (construction_stage_studied(in)) refuse_missing(in.sopmn, in.sopmd, "施工時");
}

}  // namespace

std::span<const InputRule> input_rules() {
  static constexpr InputRule kRules[] = {
      {"矢板天端と設計海底面", "矢板天端高 > 検討する状態の設計海底面高",
       [](const CalInput& in, const LayerTable&, const LayerTable&) { refuse_pile_top_below_seabed(in); }},
      {"見かけの震度", "水面下に土がある変動状態では、直接入力の見かけの震度 > 0",
       refuse_missing_apparent_seismic_coefficient},
      {"水位の順序", "H.H.W.L. >= H.W.L. >= L.W.L. <= 残留水位; 完成時は上部工天端高以下",
       [](const CalInput& in, const LayerTable&, const LayerTable&) { refuse_water_levels_out_of_order(in); }},
      {"壁面摩擦角と内部摩擦角", "|δ| <= その側の土層のφ",
       refuse_wall_friction_above_friction_angle},
      {"波高と波長", "波高 <= 波長/7",
       [](const CalInput& in, const LayerTable&, const LayerTable&) { refuse_waves_steeper_than_a_seventh(in); }},
      {"矢板の根入れ高と計算範囲", "変位法: 矢板の根入れ高 >= 最終土層の下限高",
       [](const CalInput& in, const LayerTable&, const LayerTable&) { refuse_given_toe_below_range(in); }},
      {"曲げモーメント出力深さ", "出力深さの個数 <= 入力した深さの数",
       [](const CalInput& in, const LayerTable&, const LayerTable&) { refuse_missing_moment_depths(in); }},
  };
  return kRules;
}

void refuse_broken_rules(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  for (const InputRule& rule : input_rules()) rule.refuse_if_broken(in, land, sea);
}

}  // namespace englib

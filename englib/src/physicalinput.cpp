// Values no wall can have. Each of them would run to a design that looks
// sound: water standing above its own high water, ground sloping past the
// vertical, a wall rougher than the soil behind it, loads pulling the wall,
// codes the calculators read as another choice, or a joint stronger than the
// pile. Each is refused where the run uses it, and only there.
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "englib/frame.h"
#include "englib/inputchecks.h"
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

// A code of the input outside [low, high].
void refuse_code(const std::string& field, int code, int low, int high) {
  if (code < low || code > high)
    refuse(platform::cformat("%s(%d)が%d～%dの範囲にありません.", field.c_str(), code, low, high));
}

// ---------------------------------------------------------------------------
// Slopes

// At 90 degrees the ground stands vertical; past it, the wedge formulas turn
// the active pressure round.
void refuse_steep_slopes(const CalInput& in) {
  if (!completed_state_studied(in)) return;
  auto refuse_slope = [](const char* field, double angle) {
    if (!(std::fabs(angle) < 90.0)) refuse(std::string(field) + "(" + typed(angle) + "度)の大きさが90度以上です.");
  };
  // The arbitrary ground shape has no slope angle of its own.
  if (in.swdat.ground_shape != 2) refuse_slope("陸側-直線形状の地表面傾斜角", in.joken.land_slope_angle);
  refuse_slope(in.swdat.mode != 0 ? "海側の設計河床面傾斜角" : "海側の設計海底面傾斜角", in.joken.seabed_slope_angle);
}

// ---------------------------------------------------------------------------
// Loads and codes

// A load below 0 pulls the wall toward the ground it retains, and a negative
// seismic coefficient turns the earthquake round; both lighten the wall.
void refuse_negative_loads(const CalInput& in) {
  auto refuse_negative = [](const std::string& field, double value, const char* unit) {
    if (value < 0.0) refuse(field + "(" + typed(value) + unit + ")が負の値です.");
  };
  const bool tables = in.add3.pressure_by_tables == 1;
  // Given earth pressures take the straight ground whatever shape is chosen.
  const bool straight = in.swdat.ground_shape != 2 || tables;
  for (int s = 0; s < 2; ++s) {
    if (!situation_examined(in, s) || !straight) continue;
    refuse_negative(std::string("陸側-直線形状の上載荷重[") + situation_name(s) + "]",
                    in.joken.land_surcharge[static_cast<std::size_t>(s)], "kN/m2");
  }
  if (in.swdat.ground_shape == 2 && !tables) {
    for (int r = 0; r < in.josai.count; ++r) {
      for (int s = 0; s < 2; ++s) {
        if (!situation_examined(in, s)) continue;
        refuse_negative("陸側-任意形状の上載荷重 No." + std::to_string(r + 1) + "[" + situation_name(s) + "]",
                        in.josai.rows[static_cast<std::size_t>(r)].surcharge[static_cast<std::size_t>(s)], "kN/m2");
      }
    }
  }
  for (int s = 0; s < 2; ++s) {
    if (situation_examined(in, s))
      refuse_negative(std::string("海側の上載荷重[") + situation_name(s) + "]",
                      in.add3.sea_surcharge[static_cast<std::size_t>(s)], "kN/m2");
  }
  if (situation_examined(in, 1)) refuse_negative("照査用震度の特性値", in.neire.design_seismic_coefficient, "");
}

// Switches are read by comparing with one value: any other value is taken
// silently as one of the choices, or as none (no apparent seismic
// coefficient, no earth pressure at all).
void refuse_codes_out_of_range(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  const bool tables = in.add3.pressure_by_tables == 1;
  if (situation_examined(in, 1)) {
    refuse_code("見かけの震度の計算方法", in.neire.apparent_seismic_rule, 0, 3);
    // The decimals round every seismic coefficient and set its print width.
    refuse_code("震度の桁数", in.add3.seismic_decimals, 2, 3);
  }
  if (completed_state_studied(in)) refuse_code("土圧強度の設定方法", in.add3.pressure_by_tables, 0, 1);
  const bool liquefaction_read = situation_examined(in, 1) && !tables;
  if (liquefaction_read) refuse_code("液状化層", in.add3.liquefaction, 0, 1);
  if (completed_state_studied(in) && in.swdat.ground_shape == 2 && !tables)
    refuse_code("盛土形状内の崩壊角", in.add3.embankment_collapse_angle, 0, 1);

  // The land layers serve both stages, the sea layers the completed state.
  auto check_layers = [&](const LayerTable& side, const char* name) {
    for (int i = 0; i < side.count; ++i) {
      const LayerRow& row = side.rows[static_cast<std::size_t>(i)];
      refuse_code(layer_name(name, i) + "の土質", row.soil_type, 0, 3);
      if (liquefaction_read && in.add3.liquefaction == 1) refuse_code(layer_name(name, i) + "の液状化", row.liquefies, 0, 1);
    }
  };
  check_layers(land, "陸側");
  if (completed_state_studied(in)) check_layers(sea, "海側");

  // Chosen and hat-type steel sheet piles take any other grade as the third.
  if (in.joken.pile_kind == 3 || in.joken.pile_kind == 10) refuse_code("材質", in.joken.steel_grade, 1, 3);
}

// ---------------------------------------------------------------------------
// Values beyond what the thing can be

// Subgrade reaction methods that work from the N value (the others take the
// coefficient or E0 as given).
bool method_takes_n(int method) { return method >= 2 && method <= 8 && method != 6; }

void refuse_values_beyond_their_kind(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  // A joint passes at most what the pile itself carries.
  const std::pair<const char*, double> efficiencies[] = {
      {"根入れ長計算時Ｉ", in.tugit.embedment_inertia},
      {"矢板断面計算時Ｉ", in.tugit.section_inertia},
      {"矢板断面計算時Ｚ", in.tugit.section_modulus},
  };
  for (const auto& [name, value] : efficiencies) {
    if (value > 1.0) refuse(std::string("矢板の継ぎ手効率(") + name + ")(" + typed(value) + ")が1.0を超えています.");
  }

  // What is left of a user section after corrosion; the construction stage
  // does not corrode.
  if (completed_state_studied(in) && in.joken.pile_kind == 3 && in.apdyt.count > 0) {
    const std::pair<const char*, double> retentions[] = {{"海中部", in.fsyok.reduction_in_water},
                                                          {"海底泥層中", in.fsyok.reduction_in_mud}};
    for (const auto& [zone, value] : retentions) {
      if (!(value >= 0.0 && value <= 100.0))
        refuse(std::string("矢板の低減率[") + zone + "](" + typed(value) + "%)が0～100%の範囲にありません.");
    }
  }

  // Water weighs 9.8 kN/m3 (fresh) to about 10.1 (sea): a value far from
  // these is in other units (1.03 in tf/m3) or mistyped. 0 keeps the
  // calculators' own question (no water pressure at all).
  const double w = in.joken.water_unit_weight;
  if (w != 0.0 && !(w >= 9.0 && w <= 11.0))
    refuse("水の単位体積重量(" + typed(w) + "kN/m3)が9.0～11.0kN/m3の範囲にありません.");

  // The sea layers give the subgrade reaction of the completed state, the
  // land layers that of the construction stage.
  auto check_n = [&](const LayerTable& side, const char* name, bool liquefied) {
    for (int i = 0; i < side.count; ++i) {
      const LayerRow& row = side.rows[static_cast<std::size_t>(i)];
      if (!method_takes_n(row.subgrade_method)) continue;
      if (row.n_value < 0.0) refuse(layer_name(name, i) + "のN値(" + typed(row.n_value) + ")が負の値です.");
      if (liquefied && row.liquefies == 1 && row.liquefied_n_value < 0.0)
        refuse(layer_name(name, i) + "の液状化時のN値(" + typed(row.liquefied_n_value) + ")が負の値です.");
    }
  };
  if (completed_state_studied(in)) {
    const bool liquefied = situation_examined(in, 1) && in.add3.pressure_by_tables != 1 && in.add3.liquefaction == 1;
    check_n(sea, "海側", liquefied);
  }
  if (construction_stage_studied(in)) check_n(land, "陸側", false);
}

}  // namespace

int refuse_unphysical_input(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  refuse_steep_slopes(in);
  refuse_codes_out_of_range(in, land, sea);
  refuse_negative_loads(in);
  refuse_values_beyond_their_kind(in, land, sea);
  return 0;
}

}  // namespace englib

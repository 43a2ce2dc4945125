// What every field of the calculation input may hold, one row a field.
//
// The checks used to list the values someone had thought of; a value no one
// had thought of ran to a design that looked sound. Here every field the
// reader parses has its row, so a field has a domain or says why it needs
// none ("any": a level, which only its relations with other levels bound;
// a value no program reads). Each row is refused only where the run uses
// the field: a value the run leaves aside may hold anything, as the screens
// leave hidden boxes as they were.
#include "englib/inputdomain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "designrules/input_limits.h"
#include "designrules/soil_limits.h"
#include "designrules/subgrade.h"
#include "englib/frame.h"
#include "englib/inputscope.h"
#include "englib/tidelevel.h"
#include "platform/numeric.h"

namespace englib {
namespace {

using V = const InputView&;

// ---------------------------------------------------------------------------
// Rows

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Soil layers: rows 0 .. 24 the land side, 25 .. 49 the sea side.
bool land_row(int r) { return r < kMaxLayerRows; }
const LayerTable& side_of(V v, int r) { return land_row(r) ? v.land : v.sea; }
int layer_index(int r) { return r % kMaxLayerRows; }
const LayerRow& layer(V v, int r) { return side_of(v, r).rows[at(layer_index(r))]; }

// ndat1 .. ndat8: rows of table k are k x 25 + line.
int ndat_table(int r) { return r / kMaxNdatRows; }
int ndat_line(int r) { return r % kMaxNdatRows; }
const NdatRow& ndat_row(V v, int r) { return v.in.ndat[at(ndat_table(r))].rows[at(ndat_line(r))]; }

std::string numbered(const char* what, int r) { return std::string(what) + " No." + std::to_string(r + 1); }

int first_group(int) { return 0; }
// A one-line record, the tide levels, the factor sets: each row is there.
bool every_row(V, int) { return true; }
int row_group(int r) { return r; }

const FieldRows kOneLine{1, every_row, first_group, [](V, int) { return std::string(); }};

bool layer_present(V v, int r) { return layer_index(r) < side_of(v, r).count; }
std::string layer_name(V, int r) {
  return std::string(land_row(r) ? "陸側土層 " : "海側土層 ") + std::to_string(layer_index(r) + 1) + " 層目";
}
const FieldRows kSoilLayers{2 * kMaxLayerRows, layer_present, [](int r) { return land_row(r) ? 0 : 1; }, layer_name};
// A one-line field that a layer takes: its message names the layer.
const FieldRows kLayersTakingIt{2 * kMaxLayerRows, layer_present, first_group, layer_name};

const FieldRows kTideLevels{kTideLevelCount, every_row, row_group,
                            [](V v, int t) { return "潮位[" + tide_level_label(v.in, t) + "]"; }};

const FieldRows kFactorSets{2, every_row, row_group,
                            [](V, int s) { return std::string("完成時・") + kSituationNames[at(s)]; }};

const FieldRows kJosaiRows{kMaxJosaiRows, [](V v, int r) { return r < v.in.josai.count; }, first_group,
                           [](V, int r) { return numbered("陸側-任意形状の上載荷重", r); }};
const FieldRows kEtcjoRows{kMaxOtherForces, [](V v, int r) { return r < v.in.etcjo.count; }, first_group,
                           [](V, int r) { return numbered("その他の外力[永続状態]", r); }};
const FieldRows kEtcjsRows{kMaxOtherForces, [](V v, int r) { return r < v.in.etcjs.count; }, first_group,
                           [](V, int r) { return numbered("その他の外力[変動状態]", r); }};
const FieldRows kKokanRows{kMaxKokanRows, [](V v, int r) { return r < v.in.kokan.count; }, first_group,
                           [](V, int r) { return numbered("鋼管指定", r); }};
const FieldRows kTikeiRows{kMaxTikeiPoints, [](V v, int r) { return r < v.in.tikei.count; }, first_group,
                           [](V, int r) { return numbered("陸側-任意形状の地表面形状", r); }};
const FieldRows kMoridRows{kMaxMoridRows, [](V v, int r) { return r < v.in.morid.count; }, first_group,
                           [](V, int r) { return "陸側-任意形状の盛土 " + std::to_string(r + 1) + " 層目"; }};

const FieldRows kNdatRows{
    kNdatTables * kMaxNdatRows, [](V v, int r) { return ndat_line(r) < v.in.ndat[at(ndat_table(r))].count; },
    ndat_table, [](V, int r) {
      // ndat1 land, characteristic, persistent ... ndat8 sea, design, variable.
      const int k = ndat_table(r);
      const std::string table = std::string(k % 4 < 2 ? "陸側" : "海側") + "-任意土圧[" +
                                (k < 4 ? "特性値・" : "設計用値・") + kSituationNames[at(k % 2)] + "]";
      return numbered(table.c_str(), ndat_line(r));
    }};

// kopmd / sopmd: a row per index a line gives.
const FieldRows kKopmdRows{kMaxMomentDepths, [](V v, int r) { return v.in.kopmd.given[at(r)]; }, first_group,
                           [](V, int r) { return numbered("完成時曲げモーメント算出位置", r); }};
const FieldRows kSopmdRows{kMaxMomentDepths, [](V v, int r) { return v.in.sopmd.given[at(r)]; }, first_group,
                           [](V, int r) { return numbered("施工時曲げモーメント算出位置", r); }};

std::string chosen_piles(V v) { return v.in.joken.pile_kind == 7 ? "ＰＣ矢板任意指定" : "矢板任意指定"; }
const FieldRows kTyaitNumbers{kMaxPileNumbers, [](V v, int r) { return r < v.in.tyait.count; }, first_group,
                              [](V v, int r) { return numbered(chosen_piles(v).c_str(), r); }};
const FieldRows kApdytNumbers{kMaxPileNumbers, [](V v, int r) { return r < v.in.apdyt.count; }, first_group,
                              [](V v, int r) { return numbered((chosen_piles(v) + "(追加矢板)").c_str(), r); }};

// ---------------------------------------------------------------------------
// Where the run uses a field. Switches are compared with the code that turns
// a use on: a switch outside its codes is refused by its own row, never
// taken as a choice here.

bool always(V, int) { return true; }
bool never(V, int) { return false; }

bool completed(V v) { return completed_state_studied(v.in); }
bool construction(V v) { return construction_stage_studied(v.in); }
bool completed(V v, int) { return completed(v); }
bool construction(V v, int) { return construction(v); }
bool persistent(V v) { return situation_examined(v.in, 0); }
bool variable(V v) { return situation_examined(v.in, 1); }
bool persistent(V v, int) { return persistent(v); }
bool variable(V v, int) { return variable(v); }
// The partial factors of both situations: GRULEN works both sets into its
// dumps whichever it examines, and DASKEV reads them back.
bool situation_row(V v, int) { return completed(v); }

// The earth pressures are computed (not given by the tables ndat1 .. ndat8).
bool by_tables(V v) { return v.in.add3.pressure_by_tables == 1; }
bool computed_pressure(V v) { return earth_pressure_computed(v.in); }
bool computed_pressure(V v, int) { return computed_pressure(v); }
bool persistent_computed(V v, int) { return persistent(v) && !by_tables(v); }
bool variable_computed(V v) { return variable(v) && !by_tables(v); }
bool variable_computed(V v, int) { return variable_computed(v); }
bool tables(V v, int) { return completed(v) && by_tables(v); }
// Wall friction: both situations' angles reach GRULEN's dumps.
bool wall_friction(V v, int) { return completed(v) && !by_tables(v); }
// The tables of a situation: ndat1 .. ndat8 alternate persistent, variable.
bool examined_situation_table(V v, int r) { return tables(v, r) && situation_examined(v.in, ndat_table(r) % 2); }

bool arbitrary_ground(V v) { return computed_pressure(v) && v.in.swdat.ground_shape == 2; }
bool arbitrary_ground(V v, int) { return arbitrary_ground(v); }
bool per_layer_surcharge(V v) { return arbitrary_ground(v) && v.in.swdat.surcharge_method == 2; }
bool variable_without_per_layer_surcharge(V v, int) { return variable_computed(v) && !per_layer_surcharge(v); }
bool arbitrary_ground_persistent(V v, int) { return arbitrary_ground(v) && persistent(v); }
bool arbitrary_ground_variable(V v, int) { return arbitrary_ground(v) && variable(v); }
// The saturated weight of an embankment layer enters only the formulas of
// the apparent seismic coefficient (neire slot 10: 1 to 3) and their
// tables. Given k' (0, river mode's only way), it is read by nothing; river
// mode's embankment grid takes none, and writes 0.
bool apparent_seismic_by_formula(V v) {
  const int rule = v.in.neire.apparent_seismic_rule;
  return rule >= 1 && rule <= 3;
}
bool embankment_saturation_read(V v, int r) {
  return arbitrary_ground_variable(v, r) && apparent_seismic_by_formula(v);
}
bool embankment_saturation_unread(V v, int r) {
  return arbitrary_ground_variable(v, r) && !apparent_seismic_by_formula(v);
}
bool straight_ground(V v, int) { return completed(v) && v.in.swdat.ground_shape == 1; }
// The one surcharge of a straight ground; the given tables are worked on a
// straight ground.
bool one_land_surcharge(V v) { return v.in.swdat.ground_shape == 1 || by_tables(v); }
bool land_surcharge_persistent(V v, int) { return persistent(v) && one_land_surcharge(v); }
bool land_surcharge_variable(V v, int) { return variable(v) && one_land_surcharge(v); }

bool liquefaction(V v) { return variable_computed(v) && v.in.add3.liquefaction == 1; }
bool liquefaction(V v, int) { return liquefaction(v); }
bool side_liquefies(const LayerTable& side) {
  for (int i = 0; i < side.count; ++i)
    if (side.rows[at(i)].liquefies == 1) return true;
  return false;
}
bool land_side_liquefies(V v, int) { return liquefaction(v) && side_liquefies(v.land); }
bool sea_side_liquefies(V v, int) { return liquefaction(v) && side_liquefies(v.sea); }
// GRULEN works the liquefied pressure of every layer of both sides in the
// variable situation, liquefied or not, and prints it with the earth
// pressures: a side's K that presses nothing still enters that print.
bool land_side_stays(V v, int r) { return variable(v) && !land_side_liquefies(v, r); }
bool sea_side_stays(V v, int r) { return variable(v) && !sea_side_liquefies(v, r); }

int pile_kind(V v) { return v.in.joken.pile_kind; }
bool steel_pile(V v) { return steel_pile(v.in); }
// Steel sheet piles whose sections come from a section table.
bool table_section_pile(V v) {
  const int k = pile_kind(v);
  return k == 1 || k == 2 || k == 3 || k == 10;
}
bool steel_pile(V v, int) { return steel_pile(v); }
bool concrete_pile(V v, int) { return !steel_pile(v); }
bool completed_steel(V v, int) { return completed(v) && steel_pile(v); }
bool table_section(V v, int) { return table_section_pile(v); }
bool u_pile(V v, int) { return pile_kind(v) == 1; }
// U, Z and steel pipe sheet piles come in two grades, chosen and hat-type
// sections in three.
bool two_grade_pile(V v, int) { return pile_kind(v) == 1 || pile_kind(v) == 2 || pile_kind(v) == 4; }
bool three_grade_pile(V v, int) { return pile_kind(v) == 3 || pile_kind(v) == 10; }
bool pipe_pile(V v, int) { return pile_kind(v) == 4; }
bool completed_pipe_pile(V v, int) { return completed(v) && pile_kind(v) == 4; }
bool chosen_pile_kind(V v, int) { return pile_kind(v) == 3 || pile_kind(v) == 7; }
// Chosen steel sections with added piles (apdyt).
bool added_chosen_steel_piles(V v, int) { return completed(v) && pile_kind(v) == 3 && v.in.apdyt.count > 0; }
// The joint stress of a steel pipe sheet pile, with its secondary stress:
// worked out in the persistent situation and carried into the variable one.
bool joint_check(V v) { return persistent(v) && pile_kind(v) == 4 && v.in.nirt.secondary_stress_check == 1; }
bool joint_check(V v, int) { return joint_check(v); }
bool joint_check_variable(V v, int) { return variable(v) && joint_check(v); }
bool joint_load_computed(V v, int) { return joint_check(v) && v.in.nirt.secondary_load_mode == 0; }
bool joint_load_given(V v, int) { return joint_check(v) && v.in.nirt.secondary_load_mode == 1; }

int method(V v) { return v.in.swdat.embedment_method; }
bool chang(V v, int) { return method(v) == 1; }
bool transfer_matrix(V v, int) { return transfer_matrix_method(v.in); }
bool nonlinear_transfer_matrix(V v, int) { return method(v) == 4; }
bool standard_curve(V v) { return method(v) == 3 || method(v) == 5; }
bool standard_curve(V v, int) { return standard_curve(v); }
bool completed_standard_curve(V v, int) { return completed(v) && standard_curve(v); }
bool construction_standard_curve(V v, int) { return construction(v) && standard_curve(v); }
// NEMRAT takes the liquefied layers' ground constants on the switch alone,
// earth pressures computed or given.
bool liquefied_standard_curve(V v, int) { return variable(v) && standard_curve(v) && v.in.add3.liquefaction == 1; }
bool completed_moments_printed(V v, int) { return completed(v) && moment_depths_printed(v.in); }
bool construction_moments_printed(V v, int) { return construction(v) && moment_depths_printed(v.in); }

// A check decides the pile: the digit of the deciding checks (swdat slot
// 9; 0 the seabed reaction, 1 the pile-head displacement, 2 the stress,
// 3 the virtual-seabed displacement) is 1.
enum DecidingCheck { kReaction = 0, kHeadDisplacement = 1, kStress = 2, kSeabedDisplacement = 3 };
bool decides(V v, DecidingCheck c) {
  int d = v.in.swdat.deciding_checks;
  for (int k = 3; k > c; --k) d /= 10;
  return d % 10 == 1;
}
bool head_displacement_decides_persistent(V v, int) { return persistent(v) && decides(v, kHeadDisplacement); }
bool head_displacement_decides_variable(V v, int) { return variable(v) && decides(v, kHeadDisplacement); }
bool head_displacement_decides_construction(V v, int) { return construction(v) && decides(v, kHeadDisplacement); }
bool seabed_displacement_decides_persistent(V v, int) { return persistent(v) && decides(v, kSeabedDisplacement); }
bool seabed_displacement_decides_variable(V v, int) { return variable(v) && decides(v, kSeabedDisplacement); }
bool seabed_displacement_decides_construction(V v, int) {
  return construction(v) && decides(v, kSeabedDisplacement);
}

// The seismic coefficient of the variable situation: the port standard
// offers to work it out of its factors (neire slot 5).
bool variable_port_standard(V v, int) { return variable(v) && v.in.swdat.design_standard == 1; }
bool seismic_by_factors(V v, int r) { return variable_port_standard(v, r) && v.in.neire.seismic_input_rule == 1; }
bool apparent_seismic_given(V v, int) { return variable(v) && v.in.neire.apparent_seismic_rule == 0; }

// The virtual seabed given, not found by the equilibrium.
bool virtual_seabed_given_persistent(V v, int) { return persistent(v) && v.in.add1.virtual_seabed_rule == 1; }
bool virtual_seabed_given_variable(V v, int) { return variable(v) && v.in.add1.virtual_seabed_rule == 1; }

// Corrosion: worked out from rates in port mode (the allowances given in
// river mode), for steel piles in the completed state. NEMRAT works the
// rates into the corroded sections in a construction-only run too.
bool corroded_steel(V v, int r) { return completed_steel(v, r); }
bool corrosion_by_rates(V v) { return (completed(v) || construction(v)) && steel_pile(v) && v.in.swdat.mode == 0; }
bool corrosion_by_rates(V v, int) { return corrosion_by_rates(v); }
// NEMRAT copies the rates, allowances, life and protection into the
// corrosion block of its results for every candidate, whatever the pile,
// the mode and the stage, and STIBOR reads them back.
bool corrosion_block_written(V, int) { return true; }
// The retentions too, but for a construction-only run (NEMRAT takes 100
// there), and where chosen steel sections have added piles they are used.
bool retention_written(V v, int r) { return completed(v) && !added_chosen_steel_piles(v, r); }

// --- soil layers

// The land layers serve both stages, the sea layers the completed state.
bool layer_of_the_run(V v, int r) { return land_row(r) ? completed(v) || construction(v) : completed(v); }
// The subgrade reaction: the sea layers' in the completed state, the land
// layers' in the construction stage.
bool reaction_layer(V v, int r) { return land_row(r) ? construction(v) : completed(v); }

bool method_takes_n(int m) { return m == 2 || m == 3 || m == 4 || m == 5 || m == 7 || m == 8; }
bool takes_n(V v, int r) { return reaction_layer(v, r) && method_takes_n(layer(v, r).subgrade_method); }
bool takes_coefficient(V v, int r) { return reaction_layer(v, r) && layer(v, r).subgrade_method == 1; }
bool takes_e0(V v, int r) { return reaction_layer(v, r) && layer(v, r).subgrade_method == 6; }
bool cohesive(V v, int r) {
  const int t = layer(v, r).soil_type;
  return layer_of_the_run(v, r) && (t == 1 || t == 2);
}
// The design-condition figure of the construction stage labels each land
// layer below the ground in front of the wall (the seabed of the
// construction stage) with its weights, and its friction angle or cohesion.
bool drawn_in_the_construction_figure(V v, int r) {
  if (!construction(v) || !land_row(r)) return false;
  const int i = layer_index(r);
  const double bottom = i + 1 < v.land.count ? v.land.rows[at(i + 1)].top_level : v.in.joken.calculation_lower_limit;
  return bottom < v.in.tjkn1.construction_seabed;
}
bool weights_used(V v, int r) { return completed(v) || drawn_in_the_construction_figure(v, r); }
bool liquefied_layer(V v, int r) { return liquefaction(v) && layer(v, r).liquefies == 1; }
bool liquefied_land(V v, int r) { return land_row(r) && liquefied_layer(v, r); }
// The slurry weight of a layer that presses as a slurry in no situation
// still enters GRULEN's liquefied pressure of the variable situation, and
// its print.
bool slurry_printed(V v, int r) { return variable(v) && !liquefied_land(v, r); }
bool liquefied_sea(V v, int r) { return !land_row(r) && liquefied_layer(v, r); }

bool side_has_method(const LayerTable& side, int a, int b) {
  for (int i = 0; i < side.count; ++i)
    if (side.rows[at(i)].subgrade_method == a || side.rows[at(i)].subgrade_method == b) return true;
  return false;
}
// The road-bridge methods (5 and 6) take the loading width and alpha.
bool land_road_bridge(V v, int) { return construction(v) && side_has_method(v.land, 5, 6); }
bool sea_road_bridge(V v, int) { return completed(v) && side_has_method(v.sea, 5, 6); }
bool sea_road_bridge_persistent(V v, int) { return persistent(v) && side_has_method(v.sea, 5, 6); }
bool sea_road_bridge_variable(V v, int) { return variable(v) && side_has_method(v.sea, 5, 6); }

// N worked out from the cohesion (the calculators' own rule, designrules):
// a clay layer (or c-phi soil) without an N value whose method is not a
// given coefficient, for the methods that need a coefficient (Chang's and
// the transfer matrices).
bool needs_n_from_cohesion(const LayerRow& row) {
  return designrules::n_from_cohesion_applies(row.soil_type, row.subgrade_method, row.n_value);
}
// GRULEN works it out for every sea layer, HUVRAX for every land layer,
// the last one down to the lower limit of the calculation range.
bool n_from_cohesion(V v, int r) {
  return designrules::embedment_takes_layer_coefficients(method(v)) && reaction_layer(v, r) &&
         needs_n_from_cohesion(layer(v, r));
}
// A layer whose coefficient the run works out of its own values: Chang's
// method and the transfer matrices take each layer's coefficient (the
// standard curves take the ground constant instead), and the calculators
// work one out for every layer of the side that reacts: GRULEN for every
// sea layer in each situation it examines (a liquefied one in the variable
// situation from its liquefied values), HUVRAX for every land layer. One
// that comes to 0 holds nothing, and they stopped on it naming no layer
// (「K値が0.0となっています.」, 「海側の横抵抗定数が0.0になっています.」), the
// land layers above the seabed of the construction stage among them.
bool coefficient_worked_out(V v, int r) {
  if (!reaction_layer(v, r) || !designrules::embedment_takes_layer_coefficients(method(v))) return false;
  return land_row(r) || persistent(v) || (variable(v) && !liquefied_layer(v, r));
}
bool n_worked_from(V v, int r) {
  return takes_n(v, r) && coefficient_worked_out(v, r) && !needs_n_from_cohesion(layer(v, r));
}
bool coefficient_worked_from(V v, int r) { return takes_coefficient(v, r) && coefficient_worked_out(v, r); }
bool e0_worked_from(V v, int r) { return takes_e0(v, r) && coefficient_worked_out(v, r); }
// A liquefied sea layer's own N, coefficient or E0, by its method.
bool liquefied_takes_n(V v, int r) { return liquefied_sea(v, r) && method_takes_n(layer(v, r).subgrade_method); }
bool liquefied_takes_coefficient(V v, int r) { return liquefied_sea(v, r) && layer(v, r).subgrade_method == 1; }
bool liquefied_takes_e0(V v, int r) { return liquefied_sea(v, r) && layer(v, r).subgrade_method == 6; }
bool layer_coefficients(V v) { return designrules::embedment_takes_layer_coefficients(method(v)); }
bool liquefied_n_worked_from(V v, int r) {
  return liquefied_takes_n(v, r) && layer_coefficients(v) && !needs_n_from_cohesion(layer(v, r));
}
bool liquefied_coefficient_worked_from(V v, int r) { return liquefied_takes_coefficient(v, r) && layer_coefficients(v); }
bool liquefied_e0_worked_from(V v, int r) { return liquefied_takes_e0(v, r) && layer_coefficients(v); }
bool land_clay(V v, int) {
  if (!computed_pressure(v)) return false;
  for (int i = 0; i < v.land.count; ++i)
    if (v.land.rows[at(i)].soil_type == 1) return true;
  return false;
}
bool computed_pressure_without_land_clay(V v, int r) { return computed_pressure(v) && !land_clay(v, r); }

// --- waves of the construction stage

bool examined(V v, int t) { return construction(v) && tide_level_examined(v.in, t); }
bool goda(V v, int t) { return examined(v, t) && v.in.wavsw.wave_formula == 1; }
bool hiroi(V v, int t) { return examined(v, t) && v.in.wavsw.wave_formula == 2; }
bool hiroi_formula(V v, int) { return construction(v) && v.in.wavsw.wave_formula == 2; }
const TideWaveRecord& wave(V v, int t) { return v.in.tide_wave[at(t)]; }
// hb, a slot per tide level of one line (wlvl_ slots 7 to 10).
bool goda_at_hhwl(V v, int) { return goda(v, 0); }
bool goda_at_hwl(V v, int) { return goda(v, 1); }
bool goda_at_lwl(V v, int) { return goda(v, 2); }
bool goda_at_arbitrary_tide(V v, int) { return goda(v, 3); }

// A wave breaking at the wall by Hiroi's test needs no length.
bool hiroi_breaks(V v, int t) {
  return hiroi_wave_breaks(v.in, wave(v, t).significant_height, tide_level_elevation(v.in, t) - v.in.wlvl.mound_top);
}
bool takes_h13(V v, int t) { return (goda(v, t) && wave(v, t).breaking == 1) || hiroi(v, t); }
bool takes_hmax(V v, int t) { return goda(v, t) && wave(v, t).breaking == 2; }
bool takes_length(V v, int t) { return goda(v, t) || (hiroi(v, t) && !hiroi_breaks(v, t)); }
bool takes_period(V v, int t) { return examined(v, t) && wave(v, t).length_input == 1; }

// ---------------------------------------------------------------------------
// The rows of the table

using Value = double (*)(V, int);
using Text = std::string (*)(V, int);
using Used = bool (*)(V, int);

InputField real(const char* tags, int slot, const FieldRows& rows, const char* caption, const char* river,
                const char* unit, const char* domain, Used used, Value value) {
  return {tags, slot, &rows, false, caption, river, unit, domain, used, value, nullptr};
}
InputField whole(const char* tags, int slot, const FieldRows& rows, const char* caption, const char* river,
                 const char* domain, Used used, Value value) {
  return {tags, slot, &rows, true, caption, river, "", domain, used, value, nullptr};
}
InputField words(const char* tags, const FieldRows& rows, const char* caption, const char* domain, Text text) {
  return {tags, 0, &rows, false, caption, nullptr, "", domain, always, nullptr, text};
}

// A domain text whose bounds are numbers designrules keeps (the screens
// bound their boxes by the same ones): built from the constants, so that
// each number stands in one place. Each bound is written with the decimals
// given ("[0.5, 2.0]", "[0, 500]"); a prefix says what stands for "not
// given" ("0 | ", "<=0: ... | ").
struct DomainText {
  char text[112] = {};
  std::size_t size = 0;

  constexpr DomainText& put(const char* s) {
    while (*s) text[size++] = *s++;
    return *this;
  }
  constexpr DomainText& put(double value, int decimals) {
    long long scale = 1;
    for (int d = 0; d < decimals; ++d) scale *= 10;
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;
    const long long units = static_cast<long long>(magnitude * static_cast<double>(scale) + 0.5);
    if (negative && units != 0) put("-");
    char digits[24] = {};
    int n = 0;
    for (long long whole = units / scale; n == 0 || whole > 0; whole /= 10) digits[n++] = static_cast<char>('0' + whole % 10);
    while (n > 0) text[size++] = digits[--n];
    if (decimals > 0) {
      put(".");
      long long fraction = units % scale;
      for (long long place = scale / 10; place > 0; place /= 10) {
        text[size++] = static_cast<char>('0' + fraction / place);
        fraction %= place;
      }
    }
    return *this;
  }
};

// "<prefix><open><low>, <high><close>", each bound with its decimals.
constexpr DomainText range(const char* prefix, const char* open, double low, int low_decimals, double high,
                           int high_decimals, const char* close) {
  DomainText d;
  d.put(prefix).put(open).put(low, low_decimals).put(", ").put(high, high_decimals).put(close);
  return d;
}
constexpr DomainText closed(double low, int low_decimals, double high, int high_decimals) {
  return range("", "[", low, low_decimals, high, high_decimals, "]");
}
// "[<low>, +inf)".
constexpr DomainText at_least(double low, int decimals) {
  DomainText d;
  d.put("[").put(low, decimals).put(", +inf)");
  return d;
}

// Domains shared by many rows.
constexpr const char* kLevel = "any: a level; only its relations with the other levels bound it";
constexpr const char* kNotRead = "any: no program reads it";
// The partial factors of the standards for these walls lie from about 0.6
// (soil strengths) to 1.2 (surcharge) and 1.12 (structural analysis):
// 0.5 and 2.0 keep them with a margin (designrules/input_limits.h), a
// slipped point (0.112 for 1.12) stays out.
constexpr DomainText kFactorText = closed(designrules::kMinPartialFactor, 1, designrules::kMaxPartialFactor, 1);
constexpr const char* kFactor = kFactorText.text;
constexpr const char* kNotNegative = "[0, +inf)";
constexpr const char* kPositive = "(0, +inf)";
constexpr const char* kSwitch = "{0, 1}";
constexpr const char* kYesNo = "{1, 2}";
// No soil, rock or fill weighs more than 30 kN/m3 wet or saturated, and
// none is weightless; submerged, it weighs its saturated weight less the
// water's. A slipped point (180 for 18.0) is refused; the weights of one
// layer against each other are a rule (designrules/soil_limits.h).
constexpr DomainText kUnitWeightText = range("", "(", 0, 0, designrules::kMaxUnitWeight, 0, "]");
constexpr const char* kUnitWeight = kUnitWeightText.text;
// Water weighs 9.8 kN/m3 (fresh) to about 10.1 (sea); 1.03 is tf/m3. 0
// keeps the calculators' own question (no water pressure at all).
constexpr DomainText kWaterUnitWeightText =
    range("0: 水圧を考えずに計算するかを問い合わせます | ", "[", designrules::kMinWaterUnitWeight, 1,
          designrules::kMaxWaterUnitWeight, 1, "]");
constexpr const char* kWaterUnitWeight = kWaterUnitWeightText.text;
constexpr DomainText kUnitWeightOrNoneText = range("0 | ", "(", 0, 0, designrules::kMaxUnitWeight, 0, "]");
constexpr const char* kUnitWeightOrNone = kUnitWeightOrNoneText.text;
constexpr DomainText kSubmergedWeightText = closed(0, 0, designrules::kMaxSubmergedUnitWeight, 0);
constexpr const char* kSubmergedWeight = kSubmergedWeightText.text;
constexpr DomainText kNValueText = closed(0, 0, designrules::kMaxNValue, 0);
constexpr const char* kNValue = kNValueText.text;
// Where a layer's coefficient is worked out of it, no smaller than gives a
// coefficient that holds the pile (designrules/soil_limits.h).
constexpr DomainText kWorkingNValueText = closed(designrules::kMinNValue, 1, designrules::kMaxNValue, 0);
constexpr const char* kWorkingNValue = kWorkingNValueText.text;
// A subgrade coefficient, kN/m3.
constexpr DomainText kCoefficientText = closed(0, 0, designrules::kMaxSubgradeCoefficient, 0);
constexpr const char* kCoefficient = kCoefficientText.text;
constexpr DomainText kWorkingCoefficientText =
    closed(designrules::kMinSubgradeCoefficient, 0, designrules::kMaxSubgradeCoefficient, 0);
constexpr const char* kWorkingCoefficient = kWorkingCoefficientText.text;
constexpr DomainText kWorkingDeformationModulusText = at_least(designrules::kMinDeformationModulus, 0);
constexpr const char* kWorkingDeformationModulus = kWorkingDeformationModulusText.text;
constexpr DomainText kYieldStressText = range("<=0: 矢板の材質の値を用います | ", "[", designrules::kMinYieldStress, 0,
                                              designrules::kMaxYieldStress, 0, "]");
constexpr const char* kYieldStress = kYieldStressText.text;
constexpr DomainText kLoadingWidthText = closed(designrules::kMinLoadingWidth, 0, designrules::kMaxLoadingWidth, 0);
constexpr const char* kLoadingWidth = kLoadingWidthText.text;
constexpr DomainText kAlphaText = range("0: 計算方法の既定値を用います | ", "[", designrules::kMinRoadBridgeAlpha, 1,
                                        designrules::kMaxRoadBridgeAlpha, 0, "]");
constexpr const char* kAlpha = kAlphaText.text;
// 10 to 30 kN/m2 on port and river walls, 50 to 100 under heavy cargo and
// cranes; 500 keeps them with a margin (designrules/input_limits.h). 1e6
// found no virtual seabed, 1e308 no number. A load below 0 pulls the wall
// toward the ground it retains.
constexpr DomainText kSurchargeText = closed(0, 0, designrules::kMaxSurcharge, 0);
constexpr const char* kSurcharge = kSurchargeText.text;
// Bollard pulls and fender reactions per metre of wall come to some
// hundreds of kN; the sign gives the direction (受働 negative). 1e308 left
// GRULEN without a number (designrules/input_limits.h).
constexpr DomainText kOtherForceText = closed(-designrules::kMaxOtherForce, 0, designrules::kMaxOtherForce, 0);
constexpr const char* kOtherForce = kOtherForceText.text;
// The standards and owners allow 5 to 30 cm; 100 cm keeps them with a
// margin, and NEMRAT's trial page prints it in its 9 places (1e308 did not
// fit). 0 lets no pile pass, below 0 is no displacement at all
// (designrules/input_limits.h).
constexpr DomainText kAllowableDisplacementText = closed(0, 0, designrules::kMaxAllowableDisplacement, 0);
constexpr const char* kAllowableDisplacement = kAllowableDisplacementText.text;
// Corrosion rates of 0.02 to 0.3 mm a year, a life of 50 to 100 years and
// allowances of some mm a side (designrules/input_limits.h). NEMRAT writes
// every one of them into its results ("NEIRE_CM.PRN") whatever the pile and
// the mode, used or not, so they are bound in every run.
constexpr DomainText kCorrosionRateText = closed(0, 0, designrules::kMaxCorrosionRate, 1);
constexpr const char* kCorrosionRate = kCorrosionRateText.text;
constexpr DomainText kServiceLifeText = closed(0, 0, designrules::kMaxServiceLife, 0);
constexpr const char* kServiceLife = kServiceLifeText.text;
constexpr DomainText kCorrosionAllowanceText = closed(0, 0, designrules::kMaxCorrosionAllowance, 0);
constexpr const char* kCorrosionAllowance = kCorrosionAllowanceText.text;
// The regional seismic coefficient's factors under the port standard: the
// ground-type factor 0.8 to 1.2, the importance factor 0.8 to 1.5
// (designrules/input_limits.h). The calculation takes k as typed; DASKEV
// prints these beside it in 5 places.
constexpr DomainText kSeismicFactorText =
    closed(designrules::kMinSeismicFactor, 1, designrules::kMaxSeismicFactor, 1);
constexpr const char* kSeismicFactor = kSeismicFactorText.text;
// Domains of one field or two, from designrules too.
constexpr DomainText kFrictionAngle = closed(0, 0, designrules::kMaxFrictionAngle, 0);
constexpr DomainText kWallFriction = closed(-designrules::kMaxFrictionAngle, 0, designrules::kMaxFrictionAngle, 0);
constexpr DomainText kCohesion = closed(0, 0, designrules::kMaxCohesion, 0);
constexpr DomainText kCohesionIncrease = closed(0, 0, designrules::kMaxCohesionIncrease, 0);
constexpr DomainText kSlurryWeight = closed(designrules::kMinSlurryUnitWeight, 0, designrules::kMaxUnitWeight, 0);
constexpr DomainText kSlurryWeightOrNone =
    range("0 | ", "[", designrules::kMinSlurryUnitWeight, 0, designrules::kMaxUnitWeight, 0, "]");
constexpr DomainText kSteelYoungsModulus =
    range("<=0: 矢板の材質の値を用います | ", "[", designrules::kMinSteelYoungsModulus, 0,
          designrules::kMaxSteelYoungsModulus, 0, "]");
constexpr DomainText kConcreteYoungsModulus =
    range("<=0: 矢板の材質の値を用います | ", "[", designrules::kMinConcreteYoungsModulus, 0,
          designrules::kMaxConcreteYoungsModulus, 0, "]");
constexpr DomainText kRetention = range("", "(", 0, 0, designrules::kMaxRetentionPercent, 0, "]");
constexpr DomainText kRetentionOrNone = closed(0, 0, designrules::kMaxRetentionPercent, 0);
constexpr DomainText kGodaLambda1 = closed(designrules::kMinGodaLambda1, 1, designrules::kMaxGodaLambda1, 1);
constexpr DomainText kGodaLambda2 = closed(designrules::kMinGodaLambda2, 0, designrules::kMaxGodaLambda2, 1);
constexpr DomainText kEmbedmentNumerator =
    range("<=0: 3を用います | ", "[", designrules::kMinEmbedmentNumerator, 1, designrules::kMaxEmbedmentNumerator, 0, "]");
constexpr DomainText kWaveHeight = at_least(designrules::kMinWaveHeight, 1);
// Up to what the embedment calculator still takes as 1.0.
constexpr DomainText kJointEfficiency =
    range("", "[", designrules::kMinJointEfficiency, 1,
          designrules::kMaxJointEfficiency + designrules::kJointEfficiencyTolerance, 3, ")");
constexpr DomainText kLengthRoundingUnit =
    range("0: 矢板長を丸めません | ", "[", designrules::kMinLengthRoundingUnit, 1,
          designrules::kMaxLengthRoundingUnit, 1, "]");

const std::vector<InputField>& table() {
  static const std::vector<InputField> kFields = {
      // --- gyonm: the project
      words("gyonm", kOneLine, "業務名称", "text: the reports print it", [](V v, int) { return v.in.gyonm.title; }),

      // --- swdat: design conditions and switches
      whole("swdat", 1, kOneLine, "設計基準", nullptr, kYesNo, always,
            [](V v, int) -> double { return v.in.swdat.design_standard; }),
      whole("swdat", 2, kOneLine, "根入れ部の計算方法", nullptr, "{1, 2, 3, 4, 5}", always,
            [](V v, int) -> double { return v.in.swdat.embedment_method; }),
      // The checks that decide are read from slot 9; these three and slot
      // 15 only mirror it.
      whole("swdat", 3, kOneLine, "断面の決定方法[応力度]", nullptr, "any: slot 9 carries it", never,
            [](V v, int) -> double { return v.in.swdat.decide_by_stress; }),
      whole("swdat", 4, kOneLine, "断面の決定方法[矢板天端変位量]", nullptr, "any: slot 9 carries it", never,
            [](V v, int) -> double { return v.in.swdat.decide_by_head_displacement; }),
      whole("swdat", 5, kOneLine, "断面の決定方法[仮想海底面反力]", "断面の決定方法[仮想地盤面反力]",
            "any: slot 9 carries it", never, [](V v, int) -> double { return v.in.swdat.decide_by_seabed_reaction; }),
      whole("swdat", 6, kOneLine, "永続状態・変動状態検討", nullptr, "{1, 2, 3}", always,
            [](V v, int) -> double { return v.in.swdat.situations; }),
      whole("swdat", 7, kOneLine, "地表面形状", nullptr, kYesNo, computed_pressure,
            [](V v, int) -> double { return v.in.swdat.ground_shape; }),
      whole("swdat", 8, kOneLine, "荷重計算方法", nullptr, kYesNo, arbitrary_ground,
            [](V v, int) -> double { return v.in.swdat.surcharge_method; }),
      whole("swdat", 9, kOneLine, "断面の決定方法", nullptr, "digits 4", always,
            [](V v, int) -> double { return v.in.swdat.deciding_checks; }),
      whole("swdat", 10, kOneLine, "震度の取り扱い[Ｒ．Ｗ．Ｌ．位置]", nullptr, kYesNo, variable_computed,
            [](V v, int) -> double { return v.in.swdat.seismic_at_rwl; }),
      whole("swdat", 11, kOneLine, "粘性土の取り扱い[土圧強度式]", nullptr, "{1, 2, 3}", variable_computed,
            [](V v, int) -> double { return v.in.swdat.clay_formula_variable; }),
      // Surcharges per layer of an arbitrary ground take rule 2 whatever is typed.
      whole("swdat", 12, kOneLine, "海底面～海底面-10ｍにある粘土層の土圧計算方法",
            "河床面～河床面-10ｍにある粘土層の土圧計算方法", "{1, 2, 3, 4}",
            variable_without_per_layer_surcharge,
            [](V v, int) -> double { return v.in.swdat.clay_near_seabed_rule; }),
      whole("swdat", 13, kOneLine, "完成時・施工時検討", nullptr, "{1, 2, 3}", always,
            [](V v, int) -> double { return v.in.swdat.stages; }),
      whole("swdat", 14, kOneLine, "震度の取り扱い[Ｌ．Ｗ．Ｌ．位置]", nullptr, kYesNo, variable_computed,
            [](V v, int) -> double { return v.in.swdat.seismic_at_lwl; }),
      whole("swdat", 15, kOneLine, "断面の決定方法[仮想海底面位置変位量]", "断面の決定方法[仮想地盤面位置変位量]",
            "any: slot 9 carries it", never,
            [](V v, int) -> double { return v.in.swdat.decide_by_seabed_displacement; }),
      // GRULEN computed port mode and NEMRAT corroded as in river mode for
      // any third value.
      whole("swdat", 16, kOneLine, "港湾・漁港／河川の区分", nullptr, kSwitch, always,
            [](V v, int) -> double { return v.in.swdat.mode; }),

      // --- wavsw: waves of the construction stage and its tide levels
      words("wavsw", kOneLine, "任意潮位の名称", "text: names the arbitrary tide level",
            [](V v, int) { return v.in.wavsw.tide_name; }),
      whole("wavsw", 1, kOneLine, "波圧算定式", nullptr, kYesNo, construction,
            [](V v, int) -> double { return v.in.wavsw.wave_formula; }),
      whole("wavsw", 2, kOneLine, "消波工の有無", nullptr, kYesNo, hiroi_formula,
            [](V v, int) -> double { return v.in.wavsw.dissipating_works; }),
      // The calculators count the cases by the examine flags: any third
      // value would let them disagree on how many there are.
      whole("wavsw", 3, kOneLine, "検討レベル[Ｈ．Ｈ．Ｗ．Ｌ．・検討]", nullptr, kYesNo, always,
            [](V v, int) -> double { return v.in.wavsw.examine[0]; }),
      whole("wavsw", 4, kOneLine, "検討レベル[Ｈ．Ｈ．Ｗ．Ｌ．・作図]", nullptr, kYesNo, construction,
            [](V v, int) -> double { return v.in.wavsw.draw[0]; }),
      whole("wavsw", 5, kOneLine, "検討レベル[Ｈ．Ｗ．Ｌ．・検討]", nullptr, kYesNo, always,
            [](V v, int) -> double { return v.in.wavsw.examine[1]; }),
      whole("wavsw", 6, kOneLine, "検討レベル[Ｈ．Ｗ．Ｌ．・作図]", nullptr, kYesNo, construction,
            [](V v, int) -> double { return v.in.wavsw.draw[1]; }),
      whole("wavsw", 7, kOneLine, "検討レベル[Ｌ．Ｗ．Ｌ．・検討]", nullptr, kYesNo, always,
            [](V v, int) -> double { return v.in.wavsw.examine[2]; }),
      whole("wavsw", 8, kOneLine, "検討レベル[Ｌ．Ｗ．Ｌ．・作図]", nullptr, kYesNo, construction,
            [](V v, int) -> double { return v.in.wavsw.draw[2]; }),
      whole("wavsw", 9, kOneLine, "検討レベル[任意潮位・検討]", nullptr, kYesNo, always,
            [](V v, int) -> double { return v.in.wavsw.examine[3]; }),
      whole("wavsw", 10, kOneLine, "検討レベル[任意潮位・作図]", nullptr, kYesNo, construction,
            [](V v, int) -> double { return v.in.wavsw.draw[3]; }),

      // --- joken: levels, ground, loads and the pile
      real("joken", 1, kOneLine, "設計潮位のＨ．Ｗ．Ｌ．", "設計水位のＨ．Ｗ．Ｌ．", "m", kLevel, always,
           [](V v, int) { return v.in.joken.hwl; }),
      real("joken", 2, kOneLine, "設計潮位のＬ．Ｗ．Ｌ．", "設計水位のＬ．Ｗ．Ｌ．", "m", kLevel, always,
           [](V v, int) { return v.in.joken.lwl; }),
      whole("joken", 3, kOneLine, "残留水位の算定方法", nullptr, "{0, 1, 2}", completed,
            [](V v, int) -> double { return v.in.joken.residual_level_rule; }),
      real("joken", 4, kOneLine, "残留水位", nullptr, "m", kLevel, completed,
           [](V v, int) { return v.in.joken.residual_water_level; }),
      real("joken", 5, kOneLine, "地表面天端高", nullptr, "m", kLevel, always,
           [](V v, int) { return v.in.joken.land_layer_top; }),
      real("joken", 6, kOneLine, "設計海底面高[永続状態]", "設計河床面高[永続状態]", "m", kLevel,
           persistent, [](V v, int) { return v.in.joken.design_seabed[0]; }),
      real("joken", 7, kOneLine, "設計海底面高[変動状態]", "設計河床面高[変動状態]", "m", kLevel,
           variable, [](V v, int) { return v.in.joken.design_seabed[1]; }),
      real("joken", 8, kOneLine, "矢板の根入れ高", nullptr, "m", kLevel, transfer_matrix,
           [](V v, int) { return v.in.joken.given_toe_level; }),
      real("joken", 9, kOneLine, "最終土層の下限高", nullptr, "m", kLevel, always,
           [](V v, int) { return v.in.joken.calculation_lower_limit; }),
      // At 90 degrees the ground stands vertical; past it the wedge formulas
      // turn the pressure round. The arbitrary ground has no slope of its own.
      real("joken", 10, kOneLine, "陸側-直線形状の地表面傾斜角", nullptr, "度", "(-90, 90)",
           straight_ground,
           [](V v, int) { return v.in.joken.land_slope_angle; }),
      real("joken", 11, kOneLine, "海側の設計海底面傾斜角", "海側の設計河床面傾斜角", "度", "(-90, 90)", completed,
           [](V v, int) { return v.in.joken.seabed_slope_angle; }),
      real("joken", 12, kOneLine, "水の単位体積重量", nullptr, "kN/m3",
           kWaterUnitWeight, always,
           [](V v, int) { return v.in.joken.water_unit_weight; }),
      real("joken", 13, kOneLine, "陸側-直線形状の上載荷重[永続状態]", nullptr, "kN/m2", kSurcharge,
           land_surcharge_persistent,
           [](V v, int) { return v.in.joken.land_surcharge[0]; }),
      real("joken", 14, kOneLine, "陸側-直線形状の上載荷重[変動状態]", nullptr, "kN/m2", kSurcharge,
           land_surcharge_variable,
           [](V v, int) { return v.in.joken.land_surcharge[1]; }),
      // Where the check decides.
      real("joken", 15, kOneLine, "矢板頭部の許容変位量[永続状態]", nullptr, "cm", kAllowableDisplacement,
           head_displacement_decides_persistent,
           [](V v, int) { return v.in.joken.allowable_head_displacement[0]; }),
      real("joken", 16, kOneLine, "矢板頭部の許容変位量[変動状態]", nullptr, "cm", kAllowableDisplacement,
           head_displacement_decides_variable,
           [](V v, int) { return v.in.joken.allowable_head_displacement[1]; }),
      // Kinds 8 and 9 (H piles, steel pipe piles) have no input and would
      // be treated as concrete: no front end writes them.
      whole("joken", 17, kOneLine, "矢板形式", nullptr, "{1, 2, 3, 4, 5, 6, 7, 10}", always,
            [](V v, int) -> double { return v.in.joken.pile_kind; }),
      whole("joken", 18, kOneLine, "Ｕ形矢板", nullptr, "{1, 2, 3}", u_pile,
            [](V v, int) -> double { return v.in.joken.u_subkind; }),
      // U, Z and pipe sheet piles come in two grades; chosen and hat-type
      // sections also in SYW430 (any other grade was taken as it).
      whole("joken", 19, kOneLine, "材質", nullptr, kYesNo,
            two_grade_pile,
            [](V v, int) -> double { return v.in.joken.steel_grade; }),
      whole("joken", 19, kOneLine, "材質", nullptr, "{1, 2, 3}",
            three_grade_pile,
            [](V v, int) -> double { return v.in.joken.steel_grade; }),
      real("joken", 20, kOneLine, "仮想海底面位置の許容変位量[永続状態]", "仮想地盤面位置の許容変位量[永続状態]", "cm",
           kAllowableDisplacement, seabed_displacement_decides_persistent,
           [](V v, int) { return v.in.joken.allowable_seabed_displacement[0]; }),
      real("joken", 21, kOneLine, "仮想海底面位置の許容変位量[変動状態]", "仮想地盤面位置の許容変位量[変動状態]", "cm",
           kAllowableDisplacement, seabed_displacement_decides_variable,
           [](V v, int) { return v.in.joken.allowable_seabed_displacement[1]; }),

      // --- tjkn1: more levels and the pile's material
      real("tjkn1", 1, kOneLine, "設計潮位のＨ．Ｈ．Ｗ．Ｌ．", "設計水位のＨ．Ｈ．Ｗ．Ｌ．", "m", kLevel, construction,
           [](V v, int) { return v.in.tjkn1.hhwl; }),
      real("tjkn1", 2, kOneLine, "設計潮位の任意潮位", "設計水位の任意潮位", "m", kLevel, construction,
           [](V v, int) { return v.in.tjkn1.arbitrary_tide_level; }),
      real("tjkn1", 3, kOneLine, "上部工天端高", nullptr, "m", kLevel, always,
           [](V v, int) { return v.in.tjkn1.superstructure_top; }),
      real("tjkn1", 4, kOneLine, "矢板天端高", nullptr, "m", kLevel, always,
           [](V v, int) { return v.in.tjkn1.pile_top; }),
      real("tjkn1", 5, kOneLine, "粘着基準高", nullptr, "m", kLevel, always,
           [](V v, int) { return v.in.tjkn1.cohesion_reference_level; }),
      real("tjkn1", 6, kOneLine, "矢板頭部の許容変位量[施工時]", nullptr, "cm", kAllowableDisplacement,
           head_displacement_decides_construction,
           [](V v, int) { return v.in.tjkn1.allowable_head_displacement_construction; }),
      // 0 or less takes the grade's own. Pipe sheet piles yield at 235
      // (SKK400) and 315 (SKK490), sheet piles at 295 to 430 (SY295 ..
      // SYW430), high-strength pipe at about 450 N/mm2: 200 to 600 keeps
      // them with a margin, a value in kgf/cm2 or kN/mm2 stays out
      // (designrules/input_limits.h). A PC pile reads none.
      real("tjkn1", 7, kOneLine, "矢板の降伏応力度[完成時]", nullptr, "N/mm2", kYieldStress,
           completed_steel, [](V v, int) { return v.in.tjkn1.yield_stress[0]; }),
      real("tjkn1", 8, kOneLine, "矢板の降伏応力度[変動状態]", nullptr, "N/mm2", kYieldStress,
           completed_steel, [](V v, int) { return v.in.tjkn1.yield_stress[1]; }),
      // NEMRAT takes every stage's yield stress into its results of a steel
      // pile, whichever stage it examines.
      real("tjkn1", 9, kOneLine, "矢板の降伏応力度[施工時]", nullptr, "N/mm2", kYieldStress,
           steel_pile,
           [](V v, int) { return v.in.tjkn1.yield_stress[2]; }),
      real("tjkn1", 10, kOneLine, "設計海底面高[施工時]", "設計河床面高[施工時]", "m", kLevel, construction,
           [](V v, int) { return v.in.tjkn1.construction_seabed; }),
      // 0 or less takes the pile's own (200 steel, 35 concrete). Steel is
      // taken at 200 (206 of old), the concrete of PC piles at 33 to 40: a
      // value in N/mm2, one of the other material or a small one that read
      // as "not given" is refused (designrules/input_limits.h).
      real("tjkn1", 11, kOneLine, "ヤング係数", nullptr, "kN/mm2", kSteelYoungsModulus.text,
           steel_pile, [](V v, int) { return v.in.tjkn1.young_modulus; }),
      real("tjkn1", 11, kOneLine, "ヤング係数", nullptr, "kN/mm2", kConcreteYoungsModulus.text,
           concrete_pile, [](V v, int) { return v.in.tjkn1.young_modulus; }),
      // The screens show no exponent and the front end writes 0: any other
      // scaled E by powers of ten unseen.
      real("tjkn1", 12, kOneLine, "ヤング係数の指数", nullptr, "", "{0}", always,
           [](V v, int) { return v.in.tjkn1.young_modulus_exponent; }),
      real("tjkn1", 13, kOneLine, "仮想海底面位置の許容変位量[施工時]", "仮想地盤面位置の許容変位量[施工時]", "cm",
           kAllowableDisplacement, seabed_displacement_decides_construction,
           [](V v, int) { return v.in.tjkn1.allowable_seabed_displacement_construction; }),

      // --- neire: ground constants of the standard curves, seismic coefficients
      whole("neire", 1, kOneLine, "海側土層[Ｃ型地盤、Ｓ型地盤]の設定方法", nullptr, kYesNo,
            completed_standard_curve,
            [](V v, int) -> double { return v.in.neire.sea_constant_source; }),
      real("neire", 2, kOneLine, "海側土層[Ｃ型地盤、Ｓ型地盤]の平均N値", nullptr, "", kNotNegative,
           completed_standard_curve, [](V v, int) { return v.in.neire.sea_n_average; }),
      real("neire", 3, kOneLine, "海側土層[Ｃ型地盤、Ｓ型地盤]のN値の増加率", nullptr, "", kNotNegative,
           completed_standard_curve, [](V v, int) { return v.in.neire.sea_n_increase; }),
      real("neire", 4, kOneLine, "海側土層[Ｃ型地盤、Ｓ型地盤]の横抵抗定数", nullptr, "", kPositive,
           completed_standard_curve,
           [](V v, int) { return v.in.neire.sea_ground_constant; }),
      whole("neire", 5, kOneLine, "照査用震度の特性値[設定方法]", nullptr, kSwitch,
            variable_port_standard,
            [](V v, int) -> double { return v.in.neire.seismic_input_rule; }),
      // k = 1 is a horizontal acceleration of g; a negative k turns the
      // earthquake round.
      // GRULEN dumps k for either situation.
      real("neire", 6, kOneLine, "照査用震度の特性値", nullptr, "", "[0, 1.0)", completed,
           [](V v, int) { return v.in.neire.design_seismic_coefficient; }),
      real("neire", 7, kOneLine, "地域別震度", nullptr, "", "[0, 1.0)",
           seismic_by_factors,
           [](V v, int) { return v.in.neire.regional_seismic_coefficient; }),
      real("neire", 8, kOneLine, "地盤種別係数", nullptr, "", kSeismicFactor,
           seismic_by_factors,
           [](V v, int) { return v.in.neire.ground_type_factor; }),
      real("neire", 9, kOneLine, "重要度係数", nullptr, "", kSeismicFactor,
           seismic_by_factors,
           [](V v, int) { return v.in.neire.importance_factor; }),
      // Any other value gave k' = 0 under water without a word.
      whole("neire", 10, kOneLine, "見かけの震度の計算方法", nullptr, "{0, 1, 2, 3}", variable,
            [](V v, int) -> double { return v.in.neire.apparent_seismic_rule; }),
      // k' = 1 tilts the seismic resultant 45 degrees, past every root the
      // earth-pressure formulas have for the soils below.
      real("neire", 11, kOneLine, "見かけの震度(直接入力)", nullptr, "", "[0, 1.0)",
           apparent_seismic_given,
           [](V v, int) { return v.in.neire.apparent_seismic_coefficient; }),
      whole("neire", 12, kOneLine, "陸側土層[Ｃ型地盤、Ｓ型地盤]の設定方法", nullptr, kYesNo,
            construction_standard_curve,
            [](V v, int) -> double { return v.in.neire.land_constant_source; }),
      real("neire", 13, kOneLine, "陸側土層[Ｃ型地盤、Ｓ型地盤]の平均N値", nullptr, "", kNotNegative,
           construction_standard_curve,
           [](V v, int) { return v.in.neire.land_n_average; }),
      real("neire", 14, kOneLine, "陸側土層[Ｃ型地盤、Ｓ型地盤]のN値の増加率", nullptr, "", kNotNegative,
           construction_standard_curve,
           [](V v, int) { return v.in.neire.land_n_increase; }),
      real("neire", 15, kOneLine, "陸側土層[Ｃ型地盤、Ｓ型地盤]の横抵抗定数", nullptr, "", kPositive,
           construction_standard_curve,
           [](V v, int) { return v.in.neire.land_ground_constant; }),

      // --- ekine: ground constants of liquefied layers (the standard curves
      // of the variable situation; NEMRAT takes them on the switch alone)
      real("ekine", 1, kOneLine, "海側土層[Ｃ型地盤、Ｓ型地盤]の液状化時の平均N値", nullptr, "", kNotNegative,
           liquefied_standard_curve,
           [](V v, int) { return v.in.ekine.sea_n_average; }),
      real("ekine", 2, kOneLine, "海側土層[Ｃ型地盤、Ｓ型地盤]の液状化時のN値の増加率", nullptr, "", kNotNegative,
           liquefied_standard_curve,
           [](V v, int) { return v.in.ekine.sea_n_increase; }),
      real("ekine", 3, kOneLine, "海側土層[Ｃ型地盤、Ｓ型地盤]の液状化時の横抵抗定数", nullptr, "", kPositive,
           liquefied_standard_curve,
           [](V v, int) { return v.in.ekine.sea_ground_constant; }),
      // The construction stage knows no liquefaction.
      real("ekine", 4, kOneLine, "陸側土層[Ｃ型地盤、Ｓ型地盤]の液状化時の平均N値", nullptr, "", kNotRead, never,
           [](V v, int) { return v.in.ekine.land_n_average; }),
      real("ekine", 5, kOneLine, "陸側土層[Ｃ型地盤、Ｓ型地盤]の液状化時のN値の増加率", nullptr, "", kNotRead, never,
           [](V v, int) { return v.in.ekine.land_n_increase; }),
      real("ekine", 6, kOneLine, "陸側土層[Ｃ型地盤、Ｓ型地盤]の液状化時の横抵抗定数", nullptr, "", kNotRead, never,
           [](V v, int) { return v.in.ekine.land_ground_constant; }),

      // --- fsyok: corrosion
      real("fsyok", 1, kOneLine, "腐食速度[海側・Ｈ．Ｗ．Ｌ．以上]", nullptr, "mm/年", kNotRead, never,
           [](V v, int) { return v.in.fsyok.sea_rate_above_hwl; }),
      real("fsyok", 2, kOneLine, "腐食速度[海側・Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m]", nullptr, "mm/年", kCorrosionRate,
           corrosion_block_written, [](V v, int) { return v.in.fsyok.sea_rate_tidal; }),
      real("fsyok", 3, kOneLine, "腐食速度[海側・海中部]", nullptr, "mm/年", kCorrosionRate, corrosion_block_written,
           [](V v, int) { return v.in.fsyok.sea_rate_in_water; }),
      real("fsyok", 4, kOneLine, "腐食速度[海側・海底泥層中]", nullptr, "mm/年", kCorrosionRate, corrosion_block_written,
           [](V v, int) { return v.in.fsyok.sea_rate_in_mud; }),
      real("fsyok", 5, kOneLine, "腐食速度[陸側・陸上大気中]", nullptr, "mm/年", kNotRead, never,
           [](V v, int) { return v.in.fsyok.land_rate_in_air; }),
      real("fsyok", 6, kOneLine, "腐食速度[陸側・海中部]", nullptr, "mm/年", kCorrosionRate, corrosion_block_written,
           [](V v, int) { return v.in.fsyok.land_rate_in_water; }),
      real("fsyok", 7, kOneLine, "腐食速度[陸側・海底泥層中]", nullptr, "mm/年", kCorrosionRate, corrosion_block_written,
           [](V v, int) { return v.in.fsyok.land_rate_in_mud; }),
      real("fsyok", 8, kOneLine, "腐食しろ[水側]", nullptr, "mm", kCorrosionAllowance,
           corrosion_block_written,
           [](V v, int) { return v.in.fsyok.allowance_water_side; }),
      real("fsyok", 9, kOneLine, "腐食しろ[陸側]", nullptr, "mm", kCorrosionAllowance,
           corrosion_block_written,
           [](V v, int) { return v.in.fsyok.allowance_land_side; }),
      real("fsyok", 10, kOneLine, "耐用年数", nullptr, "年", kServiceLife, corrosion_block_written,
           [](V v, int) { return v.in.fsyok.service_life; }),
      // What is left of a user section after corrosion: all of it at most,
      // and a section of 0 % is no pile (it was said as "corrosion too
      // large" once every candidate had been tried).
      real("fsyok", 11, kOneLine, "矢板の低減率[海中部]", nullptr, "%", kRetention.text,
           added_chosen_steel_piles,
           [](V v, int) { return v.in.fsyok.reduction_in_water; }),
      real("fsyok", 12, kOneLine, "矢板の低減率[海底泥層中]", nullptr, "%", kRetention.text,
           added_chosen_steel_piles,
           [](V v, int) { return v.in.fsyok.reduction_in_mud; }),
      // Elsewhere NEMRAT still writes them into its results (a
      // construction-only run takes 100): 0 as not given, or a retention.
      real("fsyok", 11, kOneLine, "矢板の低減率[海中部]", nullptr, "%", kRetentionOrNone.text,
           retention_written,
           [](V v, int) { return v.in.fsyok.reduction_in_water; }),
      real("fsyok", 12, kOneLine, "矢板の低減率[海底泥層中]", nullptr, "%", kRetentionOrNone.text,
           retention_written,
           [](V v, int) { return v.in.fsyok.reduction_in_mud; }),
      whole("fsyok", 13, kOneLine, "腐食後断面検討SW", nullptr, kSwitch, corroded_steel,
            [](V v, int) -> double { return v.in.fsyok.corroded_check; }),

      // --- tugit: joint efficiencies. A joint passes at most what the pile
      // carries, and no wall passes less than the standards' least with a
      // margin; near 0 the pile has no stiffness, and Chang's beta no number
      // (designrules/input_limits.h). NEMRAT takes them as typed, one within
      // its tolerance of 1.0 as 1.0.
      real("tugit", 1, kOneLine, "矢板の継ぎ手効率[根入れ長計算時Ｉ]", nullptr, "", kJointEfficiency.text, always,
           [](V v, int) { return v.in.tugit.embedment_inertia; }),
      real("tugit", 2, kOneLine, "矢板の継ぎ手効率[矢板断面計算時Ｉ]", nullptr, "", kJointEfficiency.text, always,
           [](V v, int) { return v.in.tugit.section_inertia; }),
      real("tugit", 3, kOneLine, "矢板の継ぎ手効率[矢板断面計算時Ｚ]", nullptr, "", kJointEfficiency.text, always,
           [](V v, int) { return v.in.tugit.section_modulus; }),

      // --- tyait / apdyt: numbers of the chosen sections, every slot of a line
      whole("tyait", kEverySlot, kTyaitNumbers, "の矢板番号", nullptr, "[1, +inf)", chosen_pile_kind,
            [](V v, int r) -> double { return v.in.tyait.numbers[at(r)]; }),
      whole("apdyt", kEverySlot, kApdytNumbers, "の矢板番号", nullptr, "[1, +inf)", chosen_pile_kind,
            [](V v, int r) -> double { return v.in.apdyt.numbers[at(r)]; }),

      // --- josai: surcharge ranges of the arbitrary ground, from the wall landward
      real("josai", 1, kJosaiRows, "の作用範囲 Xmin", nullptr, "m", kNotNegative, arbitrary_ground,
           [](V v, int r) { return v.in.josai.rows[at(r)].start_x; }),
      // A range also ends beyond where it begins: a rule says so, naming
      // both ends, so that a range typed right to left is said as such.
      real("josai", 2, kJosaiRows, "の作用範囲 Xmax", nullptr, "m", kNotNegative, arbitrary_ground,
           [](V v, int r) { return v.in.josai.rows[at(r)].end_x; }),
      real("josai", 3, kJosaiRows, "[永続状態]", nullptr, "kN/m2", kSurcharge,
           arbitrary_ground_persistent,
           [](V v, int r) { return v.in.josai.rows[at(r)].surcharge[0]; }),
      real("josai", 4, kJosaiRows, "[変動状態]", nullptr, "kN/m2", kSurcharge,
           arbitrary_ground_variable,
           [](V v, int r) { return v.in.josai.rows[at(r)].surcharge[1]; }),

      // --- etcjo / etcjs: other external forces
      words("etcjo", kEtcjoRows, "の外力名称", "text: the reports print it",
            [](V v, int r) { return v.in.etcjo.rows[at(r)].name; }),
      real("etcjo", 1, kEtcjoRows, "の水平力", nullptr, "kN/m", kOtherForce,
           persistent, [](V v, int r) { return v.in.etcjo.rows[at(r)].force; }),
      real("etcjo", 2, kEtcjoRows, "の作用高さ", nullptr, "m", kLevel, persistent,
           [](V v, int r) { return v.in.etcjo.rows[at(r)].height; }),
      words("etcjs", kEtcjsRows, "の外力名称", "text: the reports print it",
            [](V v, int r) { return v.in.etcjs.rows[at(r)].name; }),
      real("etcjs", 1, kEtcjsRows, "の水平力", nullptr, "kN/m", kOtherForce,
           variable, [](V v, int r) { return v.in.etcjs.rows[at(r)].force; }),
      real("etcjs", 2, kEtcjsRows, "の作用高さ", nullptr, "m", kLevel, variable,
           [](V v, int r) { return v.in.etcjs.rows[at(r)].height; }),

      // --- kokan: steel pipe sheet piles by their dimensions (I, Z, A of 0
      // are worked out from them)
      real("kokan", 1, kKokanRows, "の外径", nullptr, "mm", kPositive, pipe_pile,
           [](V v, int r) { return v.in.kokan.rows[at(r)].outer_diameter; }),
      real("kokan", 2, kKokanRows, "の厚さ", nullptr, "mm", kPositive, pipe_pile,
           [](V v, int r) { return v.in.kokan.rows[at(r)].thickness; }),
      real("kokan", 3, kKokanRows, "の矢板の継手(継手の有効間隔)", nullptr, "", kNotNegative, pipe_pile,
           [](V v, int r) { return v.in.kokan.rows[at(r)].joint; }),
      real("kokan", 4, kKokanRows, "の断面二次ﾓｰﾒﾝﾄ", nullptr, "cm4/m", kNotNegative, pipe_pile,
           [](V v, int r) { return v.in.kokan.rows[at(r)].inertia; }),
      real("kokan", 5, kKokanRows, "の断面係数", nullptr, "cm3/m", kNotNegative, pipe_pile,
           [](V v, int r) { return v.in.kokan.rows[at(r)].section_modulus; }),
      real("kokan", 6, kKokanRows, "の断面積", nullptr, "cm2/m", kNotNegative, pipe_pile,
           [](V v, int r) { return v.in.kokan.rows[at(r)].area; }),

      // --- sdatu / jdatu: soil layers of the land and the sea side
      real("sdatu jdatu", 1, kSoilLayers, "の層上限の標高", nullptr, "m", kLevel, layer_of_the_run,
           [](V v, int r) { return layer(v, r).top_level; }),
      real("sdatu jdatu", 2, kSoilLayers, "の単位体積重量[湿潤]", nullptr, "kN/m3", kUnitWeight, weights_used,
           [](V v, int r) { return layer(v, r).wet_unit_weight; }),
      real("sdatu jdatu", 3, kSoilLayers, "の単位体積重量[水中]", nullptr, "kN/m3", kSubmergedWeight, weights_used,
           [](V v, int r) { return layer(v, r).submerged_unit_weight; }),
      // The saturated weight gives the apparent seismic coefficient.
      real("sdatu jdatu", 4, kSoilLayers, "の単位体積重量[飽和]", nullptr, "kN/m3", kUnitWeight, variable_computed,
           [](V v, int r) { return layer(v, r).saturated_unit_weight; }),
      whole("sdatu jdatu", 5, kSoilLayers, "の土質", nullptr, "{0, 1, 2, 3}", layer_of_the_run,
            [](V v, int r) -> double { return layer(v, r).soil_type; }),
      // Rockfill and rubble are designed with 40 to 45 degrees, and the N
      // value gives no sand more than 45; 50 keeps every soil and fill
      // inside. Past it the active pressure tends to nothing.
      real("sdatu jdatu", 6, kSoilLayers, "の内部摩擦角", nullptr, "度", kFrictionAngle.text, layer_of_the_run,
           [](V v, int r) { return layer(v, r).friction_angle; }),
      // A clay's cohesion at the reference level (designrules/soil_limits.h).
      real("sdatu jdatu", 7, kSoilLayers, "の粘着基準面での粘着力 C0", nullptr, "kN/m2", kCohesion.text, cohesive,
           [](V v, int r) { return layer(v, r).cohesion; }),
      // The cohesion of a clay grows with depth below the reference level,
      // by 1 to 5 kN/m2 a metre; none gains more than it weighs under
      // water (designrules/soil_limits.h).
      real("sdatu jdatu", 8, kSoilLayers, "の粘着勾配 K", nullptr, "kN/m3", kCohesionIncrease.text, cohesive,
           [](V v, int r) { return layer(v, r).cohesion_increase; }),
      whole("sdatu jdatu", 9, kSoilLayers, "のK値計算方法", nullptr, "{1, 2, 3, 4, 5, 6, 7, 8}", reaction_layer,
            [](V v, int r) -> double { return layer(v, r).subgrade_method; }),
      // N values counted stop at 50; those converted for a soft rock reach
      // some hundreds (designrules/soil_limits.h).
      real("sdatu jdatu", 10, kSoilLayers, "のN値", nullptr, "", kNValue, takes_n,
           [](V v, int r) { return layer(v, r).n_value; }),
      // The relations from N give 2000 N kN/m3, some 600000 at a soft
      // rock's N; 1e6 keeps the stiffest ground a sheet pile enters, a
      // slip of three places stays out (designrules/input_limits.h).
      real("sdatu jdatu", 11, kSoilLayers, "の地盤反力係数", nullptr, "kN/m3", kCoefficient, takes_coefficient,
           [](V v, int r) { return layer(v, r).subgrade_coefficient; }),
      real("sdatu jdatu", 12, kSoilLayers, "の変形係数 E0", nullptr, "kN/m2", kNotNegative, takes_e0,
           [](V v, int r) { return layer(v, r).deformation_modulus; }),
      // Where the run works the layer's coefficient out of it, the value
      // the coefficient comes from gives one that holds the pile (an N
      // worked out from the cohesion aside; designrules/soil_limits.h).
      real("sdatu jdatu", 10, kSoilLayers, "のN値", nullptr, "", kWorkingNValue,
           n_worked_from,
           [](V v, int r) { return layer(v, r).n_value; }),
      real("sdatu jdatu", 11, kSoilLayers, "の地盤反力係数", nullptr, "kN/m3", kWorkingCoefficient,
           coefficient_worked_from,
           [](V v, int r) { return layer(v, r).subgrade_coefficient; }),
      real("sdatu jdatu", 12, kSoilLayers, "の変形係数 E0", nullptr, "kN/m2", kWorkingDeformationModulus,
           e0_worked_from,
           [](V v, int r) { return layer(v, r).deformation_modulus; }),

      // --- ekisd / ekijd: liquefaction of the layers, in layer order
      whole("ekisd ekijd", 1, kSoilLayers, "の液状化", nullptr, kSwitch, liquefaction,
            [](V v, int r) -> double { return layer(v, r).liquefies; }),
      // The land side's flow pressure weighs the slurry as the sea side's
      // weighs the water (0.875 k γ √(H z)): a unit weight in kN/m3, as the
      // screen's caption gives it, not a specific gravity. A slurry is
      // heavier than water and as heavy as a saturated soil
      // (designrules/soil_limits.h).
      real("ekisd ekijd", 2, kSoilLayers, "の泥水比重 γs", nullptr, "kN/m3", kSlurryWeight.text, liquefied_land,
           [](V v, int r) { return layer(v, r).slurry_unit_weight; }),
      // Elsewhere none, or one a slurry has.
      real("ekisd ekijd", 2, kSoilLayers, "の泥水比重 γs", nullptr, "kN/m3", kSlurryWeightOrNone.text, slurry_printed,
           [](V v, int r) { return layer(v, r).slurry_unit_weight; }),
      real("ekisd ekijd", 3, kSoilLayers, "の液状化時のN値", nullptr, "", kNValue,
           liquefied_takes_n,
           [](V v, int r) { return layer(v, r).liquefied_n_value; }),
      real("ekisd ekijd", 4, kSoilLayers, "の液状化時の地盤反力係数", nullptr, "kN/m3", kCoefficient,
           liquefied_takes_coefficient,
           [](V v, int r) { return layer(v, r).liquefied_coefficient; }),
      real("ekisd ekijd", 5, kSoilLayers, "の液状化時の変形係数 E0", nullptr, "kN/m2", kNotNegative,
           liquefied_takes_e0,
           [](V v, int r) { return layer(v, r).liquefied_deformation_modulus; }),
      real("ekisd ekijd", 3, kSoilLayers, "の液状化時のN値", nullptr, "", kWorkingNValue,
           liquefied_n_worked_from,
           [](V v, int r) { return layer(v, r).liquefied_n_value; }),
      real("ekisd ekijd", 4, kSoilLayers, "の液状化時の地盤反力係数", nullptr, "kN/m3", kWorkingCoefficient,
           liquefied_coefficient_worked_from,
           [](V v, int r) { return layer(v, r).liquefied_coefficient; }),
      real("ekisd ekijd", 5, kSoilLayers, "の液状化時の変形係数 E0", nullptr, "kN/m2", kWorkingDeformationModulus,
           liquefied_e0_worked_from,
           [](V v, int r) { return layer(v, r).liquefied_deformation_modulus; }),

      // --- tikei: points of the arbitrary ground, from the wall (x 0) landward
      real("tikei", 1, kTikeiRows, "のX座標", nullptr, "m", kNotNegative, arbitrary_ground,
           [](V v, int r) { return v.in.tikei.rows[at(r)].x; }),
      real("tikei", 2, kTikeiRows, "のY座標", nullptr, "m", kLevel, arbitrary_ground,
           [](V v, int r) { return v.in.tikei.rows[at(r)].y; }),

      // --- morid: embankment layers of the arbitrary ground
      real("morid", 1, kMoridRows, "の層上限の標高", nullptr, "m", kLevel, arbitrary_ground,
           [](V v, int r) { return v.in.morid.rows[at(r)].top_level; }),
      real("morid", 2, kMoridRows, "の単位体積重量[湿潤]", nullptr, "kN/m3", kUnitWeight, arbitrary_ground,
           [](V v, int r) { return v.in.morid.rows[at(r)].wet_unit_weight; }),
      real("morid", 3, kMoridRows, "の単位体積重量[水中]", nullptr, "kN/m3", kSubmergedWeight, arbitrary_ground,
           [](V v, int r) { return v.in.morid.rows[at(r)].submerged_unit_weight; }),
      real("morid", 4, kMoridRows, "の単位体積重量[飽和]", nullptr, "kN/m3", kUnitWeight,
           embankment_saturation_read,
           [](V v, int r) { return v.in.morid.rows[at(r)].saturated_unit_weight; }),
      // Where nothing reads it: none, or one a fill has.
      real("morid", 4, kMoridRows, "の単位体積重量[飽和]", nullptr, "kN/m3", kUnitWeightOrNone,
           embankment_saturation_unread,
           [](V v, int r) { return v.in.morid.rows[at(r)].saturated_unit_weight; }),

      // --- wlvl_: wave conditions of the construction stage
      whole("wlvl_", 1, kOneLine, "波長・波圧計算用水深", nullptr, kYesNo, hiroi_formula,
            [](V v, int) -> double { return v.in.wlvl.depth_option; }),
      real("wlvl_", 2, kOneLine, "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高", nullptr, "m", kLevel, construction,
           [](V v, int) { return v.in.wlvl.mound_top; }),
      real("wlvl_", 3, kOneLine, "ｈ’：波圧作用範囲の下限高", nullptr, "m", kLevel, construction,
           [](V v, int) { return v.in.wlvl.pressure_lower_limit; }),
      real("wlvl_", 4, kOneLine, "ｈ：構造物前面における地盤高", nullptr, "m", kLevel, construction,
           [](V v, int) { return v.in.wlvl.front_ground_level; }),
      // The front end works the levels of slots 7 to 10 out from the slope;
      // the calculators take those levels as they stand.
      whole("wlvl_", 5, kOneLine, "ｈｂ：有義波高の５倍離れた地点の地盤高[設定方法]", nullptr, kNotRead, never,
            [](V v, int) -> double { return v.in.wlvl.breaking_depth_input; }),
      real("wlvl_", 6, kOneLine, "Ｘ：海底面勾配  １／Ｘ", nullptr, "", kNotRead, never,
           [](V v, int) { return v.in.wlvl.seabed_slope_x; }),
      real("wlvl_", 7, kOneLine, "ｈｂ：有義波高の５倍離れた地点の地盤高[Ｈ．Ｈ．Ｗ．Ｌ．]", nullptr, "m", kLevel,
           goda_at_hhwl, [](V v, int) { return v.in.wlvl.breaking_depth[0]; }),
      real("wlvl_", 8, kOneLine, "ｈｂ：有義波高の５倍離れた地点の地盤高[Ｈ．Ｗ．Ｌ．]", nullptr, "m", kLevel,
           goda_at_hwl, [](V v, int) { return v.in.wlvl.breaking_depth[1]; }),
      real("wlvl_", 9, kOneLine, "ｈｂ：有義波高の５倍離れた地点の地盤高[Ｌ．Ｗ．Ｌ．]", nullptr, "m", kLevel,
           goda_at_lwl, [](V v, int) { return v.in.wlvl.breaking_depth[2]; }),
      real("wlvl_", 10, kOneLine, "ｈｂ：有義波高の５倍離れた地点の地盤高[任意潮位]", nullptr, "m", kLevel,
           goda_at_arbitrary_tide, [](V v, int) { return v.in.wlvl.breaking_depth[3]; }),

      // --- hhwl_ / hwl__ / lwl__ / ewl__: the wave of each tide level, as
      // the formula of the run takes it
      whole("hhwl_ hwl__ lwl__ ewl__", 1, kTideLevels, "の砕波の影響", nullptr, kYesNo, goda,
            [](V v, int t) -> double { return wave(v, t).breaking; }),
      // A wave a formula can work with (designrules/input_limits.h).
      real("hhwl_ hwl__ lwl__ ewl__", 2, kTideLevels, "の有義波高H1/3", nullptr, "m", kWaveHeight.text, takes_h13,
           [](V v, int t) { return wave(v, t).significant_height; }),
      real("hhwl_ hwl__ lwl__ ewl__", 3, kTideLevels, "の波高Hmax", nullptr, "m", kWaveHeight.text, takes_hmax,
           [](V v, int t) { return wave(v, t).max_height; }),
      real("hhwl_ hwl__ lwl__ ewl__", 3, kTideLevels, "の波高HD", nullptr, "m", kWaveHeight.text, hiroi,
           [](V v, int t) { return wave(v, t).max_height; }),
      whole("hhwl_ hwl__ lwl__ ewl__", 4, kTideLevels, "の波長SW", nullptr, kYesNo, examined,
            [](V v, int t) -> double { return wave(v, t).length_input; }),
      real("hhwl_ hwl__ lwl__ ewl__", 5, kTideLevels, "の周期T", nullptr, "秒", kPositive, takes_period,
           [](V v, int t) { return wave(v, t).period; }),
      real("hhwl_ hwl__ lwl__ ewl__", 6, kTideLevels, "の波長L", nullptr, "m", kPositive, takes_length,
           [](V v, int t) { return wave(v, t).wave_length; }),
      // Beyond 90 degrees the wave runs along or away from the wall.
      real("hhwl_ hwl__ lwl__ ewl__", 7, kTideLevels, "の入射角β", nullptr, "度", "[0, 90]", examined,
           [](V v, int t) { return wave(v, t).incident_angle; }),
      real("hhwl_ hwl__ lwl__ ewl__", 8, kTideLevels, "の予備の値", nullptr, "", kNotRead, never,
           [](V v, int t) { return wave(v, t).reserved; }),
      // Goda's modification factors: 1.0 for an upright wall; a wall
      // covered with wave-dissipating blocks takes lambda1 down to 0.8 and
      // lambda2 down to 0 (designrules/input_limits.h). lambda1 0.01 took
      // the wave force nearly away.
      real("hhwl_ hwl__ lwl__ ewl__", 9, kTideLevels, "の波圧の補正係数λ1", nullptr, "", kGodaLambda1.text, goda,
           [](V v, int t) { return wave(v, t).lambda1; }),
      real("hhwl_ hwl__ lwl__ ewl__", 10, kTideLevels, "の波圧の補正係数λ2", nullptr, "", kGodaLambda2.text, goda,
           [](V v, int t) { return wave(v, t).lambda2; }),

      // --- nir_t: switches and constants of the subgrade reaction and the
      // secondary stress
      whole("nir_t", 1, kOneLine, "動水圧作用SW", nullptr, kYesNo, variable,
            [](V v, int) -> double { return v.in.nirt.hydrodynamic_pressure; }),
      whole("nir_t", 2, kOneLine, "二次応力の検討", nullptr, kYesNo, completed_pipe_pile,
            [](V v, int) -> double { return v.in.nirt.secondary_stress_check; }),
      real("nir_t", 3, kOneLine, "二次応力用作用荷重[横方向地盤反力係数 lmMAX計算用]", nullptr, "kN/m3", kNotNegative,
           joint_load_computed,
           [](V v, int) { return v.in.nirt.secondary_stress_kh; }),
      whole("nir_t", 4, kOneLine, "(永続状態)粘性土土圧強度式", nullptr, "{0, 1, 2}", persistent_computed,
            [](V v, int) -> double { return v.in.nirt.clay_formula_persistent; }),
      whole("nir_t", 5, kOneLine, "粘性土の土圧強度式で√内が負の場合", nullptr, "{0, 1, 2, 3}", variable_computed,
            [](V v, int) -> double { return v.in.nirt.negative_root_rule; }),
      whole("nir_t", 6, kOneLine, "陸側土層の計算値または入力値を３／４する", nullptr, kSwitch, construction,
            [](V v, int) -> double { return v.in.nirt.land_three_quarter; }),
      whole("nir_t", 7, kOneLine, "海側土層の計算値または入力値を３／４する", nullptr, kSwitch, completed,
            [](V v, int) -> double { return v.in.nirt.sea_three_quarter; }),
      // The loading width enters as (B_H / 0.3)^(-3/4): a sheet-pile wall
      // is taken at 10 m, a single pile of a pipe wall at a metre or more;
      // below, the coefficient grows past any ground's
      // (designrules/input_limits.h).
      real("nir_t", 8, kOneLine, "陸側土層のBH：矢板壁の場合の換算載荷幅", nullptr, "m", kLoadingWidth, land_road_bridge,
           [](V v, int) { return v.in.nirt.land_loading_width; }),
      real("nir_t", 9, kOneLine, "海側土層のBH：矢板壁の場合の換算載荷幅", nullptr, "m", kLoadingWidth, sea_road_bridge,
           [](V v, int) { return v.in.nirt.sea_loading_width; }),
      // alpha is 1 or 2 for E0 from N, 4 or 8 for E0 from tests (persistent,
      // variable); 0 takes the method's own (designrules/input_limits.h).
      real("nir_t", 10, kOneLine, "陸側土層の係数α[永続状態]", nullptr, "", kAlpha, land_road_bridge,
           [](V v, int) { return v.in.nirt.land_alpha[0]; }),
      real("nir_t", 11, kOneLine, "陸側土層の係数α[変動状態]", nullptr, "", kAlpha, land_road_bridge,
           [](V v, int) { return v.in.nirt.land_alpha[1]; }),
      real("nir_t", 12, kOneLine, "海側土層の係数α[永続状態]", nullptr, "", kAlpha, sea_road_bridge_persistent,
           [](V v, int) { return v.in.nirt.sea_alpha[0]; }),
      real("nir_t", 13, kOneLine, "海側土層の係数α[変動状態]", nullptr, "", kAlpha, sea_road_bridge_variable,
           [](V v, int) { return v.in.nirt.sea_alpha[1]; }),
      // At 0 the secondary stress vanishes.
      real("nir_t", 14, kOneLine, "二次応力の検討[係数α]", nullptr, "", kPositive, joint_check,
           [](V v, int) { return v.in.nirt.secondary_stress_alpha; }),
      whole("nir_t", 15, kOneLine, "二次応力用作用荷重", nullptr, kSwitch, joint_check,
            [](V v, int) -> double { return v.in.nirt.secondary_load_mode; }),
      real("nir_t", 16, kOneLine, "二次応力用作用荷重[腐食前]", nullptr, "kN/m2", kNotNegative,
           joint_load_given,
           [](V v, int) { return v.in.nirt.secondary_load[0]; }),
      real("nir_t", 17, kOneLine, "二次応力用作用荷重[腐食後]", nullptr, "kN/m2", kNotNegative,
           joint_load_given,
           [](V v, int) { return v.in.nirt.secondary_load[1]; }),

      // --- wav_t
      whole("wav_t", 1, kOneLine, "静水圧考慮SW", nullptr, kSwitch, construction,
            [](V v, int) -> double { return v.in.wavt.still_water_pressure; }),

      // --- versi
      words("versi", kOneLine, "形式", "text: no program reads it", [](V v, int) { return v.in.versi.version_text; }),
      whole("versi", 1, kOneLine, "形式の版", nullptr, "any: only the layout of the wave report reads it", never,
            [](V v, int) -> double { return v.in.versi.version_number; }),

      // --- add_1: wall friction and the given virtual seabed. GRULEN writes
      // the angles of both situations into its dumps whichever it examines.
      // No soil grips
      // the wall harder than it grips itself, and none has more than 50
      // degrees (the friction angles above).
      real("add_1", 1, kOneLine, "壁面摩擦角[永続状態・主働側]", nullptr, "度", kWallFriction.text, wall_friction,
           [](V v, int) { return v.in.add1.wall_friction_active[0]; }),
      real("add_1", 2, kOneLine, "壁面摩擦角[永続状態・受働側]", nullptr, "度", kWallFriction.text, wall_friction,
           [](V v, int) { return v.in.add1.wall_friction_passive[0]; }),
      real("add_1", 3, kOneLine, "壁面摩擦角[変動状態・主働側]", nullptr, "度", kWallFriction.text, wall_friction,
           [](V v, int) { return v.in.add1.wall_friction_active[1]; }),
      real("add_1", 4, kOneLine, "壁面摩擦角[変動状態・受働側]", nullptr, "度", kWallFriction.text, wall_friction,
           [](V v, int) { return v.in.add1.wall_friction_passive[1]; }),
      whole("add_1", 5, kOneLine, "仮想海底面", "仮想地盤面", kSwitch, completed,
            [](V v, int) -> double { return v.in.add1.virtual_seabed_rule; }),
      real("add_1", 6, kOneLine, "仮想海底面位置[永続状態]", "仮想地盤面位置[永続状態]", "m", kLevel,
           virtual_seabed_given_persistent,
           [](V v, int) { return v.in.add1.virtual_seabed_level[0]; }),
      real("add_1", 7, kOneLine, "仮想海底面位置[変動状態]", "仮想地盤面位置[変動状態]", "m", kLevel,
           virtual_seabed_given_variable,
           [](V v, int) { return v.in.add1.virtual_seabed_level[1]; }),

      // --- add_2: clay, rounding. A collapse angle of 0 keeps the
      // calculators' own question; at 90 degrees the plane stands vertical.
      real("add_2", 1, kOneLine, "粘性土の主働崩壊角既定値[永続状態]", nullptr, "度", "[0, 90)", persistent_computed,
           [](V v, int) { return v.in.add2.clay_collapse_angle_persistent[0]; }),
      real("add_2", 2, kOneLine, "粘性土の主働崩壊角既定値[永続状態・第２値]", nullptr, "度", kNotRead, never,
           [](V v, int) { return v.in.add2.clay_collapse_angle_persistent[1]; }),
      real("add_2", 3, kOneLine, "粘性土の主働崩壊角既定値[変動状態]", nullptr, "度", "[0, 90)", variable_computed,
           [](V v, int) { return v.in.add2.clay_collapse_angle_variable[0]; }),
      real("add_2", 4, kOneLine, "粘性土の主働崩壊角既定値[変動状態・第２値]", nullptr, "度", kNotRead, never,
           [](V v, int) { return v.in.add2.clay_collapse_angle_variable[1]; }),
      // pa = Kc (sum gamma h + w): a clay presses at most with its overburden.
      real("add_2", 5, kOneLine, "圧密平衡係数(Kc)", nullptr, "", "(0, 1.0]", land_clay,
           [](V v, int) { return v.in.add2.consolidation_coefficient; }),
      // DASKEV prints it in the formulas of every examined situation whose
      // earth pressures are computed, clay or not (in 4 places): 0 as not
      // given, or a Kc a clay could have.
      real("add_2", 5, kOneLine, "圧密平衡係数(Kc)", nullptr, "", "[0, 1.0]", computed_pressure_without_land_clay,
           [](V v, int) { return v.in.add2.consolidation_coefficient; }),
      whole("add_2", 6, kOneLine, "丸め方法", nullptr, kSwitch, always,
            [](V v, int) -> double { return v.in.add2.rounding_rule; }),
      whole("add_2", 7, kOneLine, "海底面以下にある粘土層の土圧採用値[海底面～海底面-10ｍ間]",
            "河床面以下にある粘土層の土圧採用値[河床面～河床面-10ｍ間]", kSwitch, variable_computed,
            [](V v, int) -> double { return v.in.add2.compare_clay_top_near_seabed; }),
      whole("add_2", 8, kOneLine, "海底面以下にある粘土層の土圧採用値[海底面-10m以深]",
            "河床面以下にある粘土層の土圧採用値[河床面-10m以深]", kSwitch, variable_computed,
            [](V v, int) -> double { return v.in.add2.compare_clay_top_deep; }),

      // --- add_3: liquefaction, sea-side surcharges, earth-pressure source
      whole("add_3", 1, kOneLine, "液状化層", nullptr, kSwitch, variable_computed,
            [](V v, int) -> double { return v.in.add3.liquefaction; }),
      // A liquefied layer presses as a heavy fluid: K above 0 (at 0 the
      // variable situation pressed as if nothing liquefied, while the report
      // listed the layer as liquefied), and at most as a fluid does (K = 1).
      real("add_3", 2, kOneLine, "液状化層のＫ：土圧係数[陸側]", nullptr, "", "(0, 1.0]",
           land_side_liquefies,
           [](V v, int) { return v.in.add3.liquefied_k_land; }),
      real("add_3", 3, kOneLine, "液状化層のＫ：土圧係数[海側]", nullptr, "", "(0, 1.0]",
           sea_side_liquefies,
           [](V v, int) { return v.in.add3.liquefied_k_sea; }),
      // A side where nothing liquefies: 0, or a K the side could press with.
      real("add_3", 2, kOneLine, "液状化層のＫ：土圧係数[陸側]", nullptr, "", "[0, 1.0]", land_side_stays,
           [](V v, int) { return v.in.add3.liquefied_k_land; }),
      real("add_3", 3, kOneLine, "液状化層のＫ：土圧係数[海側]", nullptr, "", "[0, 1.0]", sea_side_stays,
           [](V v, int) { return v.in.add3.liquefied_k_sea; }),
      real("add_3", 4, kOneLine, "海側の上載荷重[永続状態]", nullptr, "kN/m2", kSurcharge, persistent,
           [](V v, int) { return v.in.add3.sea_surcharge[0]; }),
      real("add_3", 5, kOneLine, "海側の上載荷重[変動状態]", nullptr, "kN/m2", kSurcharge, variable,
           [](V v, int) { return v.in.add3.sea_surcharge[1]; }),
      // 2 computed no earth pressure at all, nor took the tables. STIBOR's
      // check pages add a section for any value but 0, in either stage.
      whole("add_3", 6, kOneLine, "土圧強度の設定方法", nullptr, kSwitch, always,
            [](V v, int) -> double { return v.in.add3.pressure_by_tables; }),
      whole("add_3", 7, kOneLine, "盛土形状内の崩壊角", nullptr, kSwitch, arbitrary_ground,
            [](V v, int) -> double { return v.in.add3.embankment_collapse_angle; }),
      // The decimals round every seismic coefficient and set its print width.
      whole("add_3", 8, kOneLine, "震度の桁数", nullptr, "{2, 3}", variable,
            [](V v, int) -> double { return v.in.add3.seismic_decimals; }),
      whole("add_3", 9, kOneLine, "地盤の種別(部分係数)", nullptr, "any: the front end chooses the factors by it",
            never, [](V v, int) -> double { return v.in.add3.ground_class; }),

      // --- ndat1 .. ndat8: given earth pressures
      real("ndat1 ndat2 ndat3 ndat4 ndat5 ndat6 ndat7 ndat8", 1, kNdatRows, "の層上限の標高", nullptr, "m", kLevel,
           tables, [](V v, int r) { return ndat_row(v, r).level[0]; }),
      real("ndat1 ndat2 ndat3 ndat4 ndat5 ndat6 ndat7 ndat8", 2, kNdatRows, "の層下限の標高", nullptr, "m", kLevel,
           tables, [](V v, int r) { return ndat_row(v, r).level[1]; }),
      // A pressure below 0 pulls the wall, as a negative surcharge does.
      real("ndat1 ndat2 ndat3 ndat4 ndat5 ndat6 ndat7 ndat8", 3, kNdatRows, "の層上限の土圧強度", nullptr, "kN/m2",
           kNotNegative, examined_situation_table,
           [](V v, int r) { return ndat_row(v, r).strength[0]; }),
      real("ndat1 ndat2 ndat3 ndat4 ndat5 ndat6 ndat7 ndat8", 4, kNdatRows, "の層下限の土圧強度", nullptr, "kN/m2",
           kNotNegative, examined_situation_table,
           [](V v, int r) { return ndat_row(v, r).strength[1]; }),

      // --- cstm1: customised rules
      real("cstm1", 1, kOneLine, "ψ：壁面が鉛直となす角", nullptr, "度", "(-90, 90)", computed_pressure,
           [](V v, int) { return v.in.cstm1.wall_inclination; }),
      whole("cstm1", 2, kOneLine, "天端位置の見かけの震度計算方法", nullptr, kSwitch, variable_computed,
            [](V v, int) -> double { return v.in.cstm1.top_apparent_seismic_rule; }),
      whole("cstm1", 3, kOneLine, "残留水位側の(hw)の取り方", nullptr, kSwitch, variable_computed,
            [](V v, int) -> double { return v.in.cstm1.residual_side_water_level; }),
      whole("cstm1", 4, kOneLine, "前面水位側の(hw)の取り方", nullptr, kSwitch, variable_computed,
            [](V v, int) -> double { return v.in.cstm1.front_side_water_level; }),
      real("cstm1", 5, kOneLine, "地表面形状ダミー長さ", nullptr, "m", kNotNegative, arbitrary_ground,
           [](V v, int) { return v.in.cstm1.dummy_ground_length; }),
      // NEMRAT derives the corroded sections of every table section by it,
      // in either stage.
      whole("cstm1", 6, kOneLine, "鋼矢板の腐食後の断面性能", nullptr, kSwitch,
            table_section,
            [](V v, int) -> double { return v.in.cstm1.corroded_section_source; }),
      // 0 keeps every digit; a double holds no more than 15. NEMRAT rounds
      // the section of the construction stage by it too.
      whole("cstm1", 7, kOneLine, "断面性能有効桁数", nullptr, "[0, 15]",
            table_section,
            [](V v, int) -> double { return v.in.cstm1.significant_digits; }),
      // The input check holds k worked out of its factors to their product
      // rounded by it (0 四捨五入, 1 二捨三入、七捨八入).
      whole("cstm1", 8, kOneLine, "設計震度丸め方法", nullptr, kSwitch, seismic_by_factors,
            [](V v, int) -> double { return v.in.cstm1.design_seismic_rounding; }),
      whole("cstm1", 9, kOneLine, "見かけの震度丸め方法", nullptr, kSwitch, variable_computed,
            [](V v, int) -> double { return v.in.cstm1.apparent_seismic_rounding; }),
      // N = X x 0.001 x 2c: X of 0 or below gives no N (or a negative one).
      // Said for each layer whose N it gives, naming the layer.
      real("cstm1", 10, kLayersTakingIt, "のN値を求める粘性土C->N値計算時に使用する式[ qu(N/mm2)=N/X ]の分母の値(X)",
           nullptr, "", kPositive, n_from_cohesion, [](V v, int) { return v.in.cstm1.clay_n_divisor; }),
      // Lengths are rounded up to a tenth, a half or a whole metre; 0
      // leaves them as worked out (designrules/input_limits.h).
      real("cstm1", 11, kOneLine, "矢板長丸め単位", nullptr, "m", kLengthRoundingUnit.text, always,
           [](V v, int) { return v.in.cstm1.pile_length_unit; }),

      // --- cstm2: the embedment methods and cathodic protection
      // The field shows two decimals: 0.01 m is the finest pitch the screen
      // gives, and it solves the longest embedment the method holds in
      // seconds (0.0001 m ran for most of a minute).
      real("cstm2", 1, kOneLine, "杭部の分割ピッチ", nullptr, "m", "[0.01, +inf)",
           nonlinear_transfer_matrix, [](V v, int) { return v.in.cstm2.division_pitch; }),
      whole("cstm2", 2, kOneLine, "杭先端条件", nullptr, "{1, 2, 3}", transfer_matrix,
            [](V v, int) -> double { return v.in.cstm2.pile_tip_condition; }),
      whole("cstm2", 3, kOneLine, "変位量の算出に使用する腐食後の断面性能", nullptr, kSwitch, chang,
            [](V v, int) -> double { return v.in.cstm2.displacement_section; }),
      // 0 or less takes 3. The standards for self-standing walls ask an
      // embedment of 3/beta (or sum(beta l) = 3), lighter and temporary walls
      // take 2.5, an owner's rule may ask more. 1.0 left a toe 2 m below the
      // seabed with every check passed; 1e6 let no ground hold the pile
      // (designrules/input_limits.h).
      real("cstm2", 4, kOneLine, "矢板の根入れ長算定式、分子の値", nullptr, "", kEmbedmentNumerator.text, chang,
           [](V v, int) { return v.in.cstm2.embedment_numerator; }),
      whole("cstm2", 5, kOneLine, "海中部応力計算用曲げモーメント", nullptr, kSwitch,
            standard_curve,
            [](V v, int) -> double { return v.in.cstm2.in_water_stress_moment; }),
      whole("cstm2", 6, kOneLine, "電気防食", nullptr, "{0, 1, 2, 3}", corrosion_by_rates,
            [](V v, int) -> double { return v.in.cstm2.cathodic_protection; }),
      // NEMRAT writes both into its results whether it protects or not.
      real("cstm2", 7, kOneLine, "電気防食率", nullptr, "%", "[0, 100]", corrosion_block_written,
           [](V v, int) { return v.in.cstm2.protection_rate; }),
      real("cstm2", 8, kOneLine, "電気防食有効年数", nullptr, "年", kServiceLife, corrosion_block_written,
           [](V v, int) { return v.in.cstm2.protection_years; }),
      whole("cstm2", 9, kOneLine, "多層系地盤の根入れ長算出方法", nullptr, kSwitch, chang,
            [](V v, int) -> double { return v.in.cstm2.multilayer_embedment_rule; }),

      // --- kopmn / kopmd, sopmn / sopmd: depths of the moment print
      whole("kopmn", 1, kOneLine, "完成時曲げモーメント算出位置の個数", nullptr,
            "any: the reader holds 0 to 101; the depths it calls for are a rule", completed,
            [](V v, int) -> double { return v.in.kopmn.count; }),
      whole("kopmd", 1, kKopmdRows, "の番号", nullptr, "any: the reader keeps it within the 101 places", completed,
            [](V, int r) -> double { return r; }),
      // Depths below the top of the superstructure; one above it has no moment.
      real("kopmd", 2, kKopmdRows, "の深度", nullptr, "m", kNotNegative,
           completed_moments_printed,
           [](V v, int r) { return v.in.kopmd.depth[at(r)]; }),
      whole("sopmn", 1, kOneLine, "施工時曲げモーメント算出位置の個数", nullptr,
            "any: the reader holds 0 to 101; the depths it calls for are a rule", construction,
            [](V v, int) -> double { return v.in.sopmn.count; }),
      whole("sopmd", 1, kSopmdRows, "の番号", nullptr, "any: the reader keeps it within the 101 places", construction,
            [](V, int r) -> double { return r; }),
      // Depths below the top of the sheet pile.
      real("sopmd", 2, kSopmdRows, "の深度", nullptr, "m", kNotNegative,
           construction_moments_printed,
           [](V v, int r) { return v.in.sopmd.depth[at(r)]; }),

      // --- kbbn0 / kbbn1, skbbn, gsbbn: partial factors. A factor of 0 or
      // below turns what it multiplies into 0 or its opposite, or makes a
      // division by it infinite.
      real("kbbn0 kbbn1", 1, kFactorSets, "の部分係数 γtanφ' せん断抵抗角φの正接", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].tan_phi; }),
      real("kbbn0 kbbn1", 2, kFactorSets, "の部分係数 γc' 粘着力", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].cohesion; }),
      real("kbbn0 kbbn1", 3, kFactorSets, "の部分係数 γw' 有効単位体積重量", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].unit_weight; }),
      real("kbbn0 kbbn1", 4, kFactorSets, "の部分係数 γδ 壁面摩擦角", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].wall_friction; }),
      real("kbbn0 kbbn1", 5, kFactorSets, "の部分係数 γq 上載荷重", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].surcharge; }),
      real("kbbn0 kbbn1", 6, kFactorSets, "の部分係数 γRWL 残留水位", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].residual_water_level; }),
      real("kbbn0 kbbn1", 7, kFactorSets, "の部分係数 その他の外力", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].other_forces; }),
      real("kbbn0 kbbn1", 8, kFactorSets, "の部分係数 γkh 照査用震度", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].seismic_kh; }),
      real("kbbn0 kbbn1", 9, kFactorSets, "の部分係数 γks,γkc,γkch 横抵抗定数・横方向地盤反力係数", nullptr, "", kFactor,
           situation_row, [](V v, int s) { return v.in.kbbn[at(s)].ground_constant; }),
      real("kbbn0 kbbn1", 10, kFactorSets, "の部分係数 γσy 降伏応力度", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].yield_strength; }),
      real("kbbn0 kbbn1", 11, kFactorSets, "の部分係数 γa 構造解析係数", nullptr, "", kFactor, situation_row,
           [](V v, int s) { return v.in.kbbn[at(s)].structural_analysis; }),
      real("skbbn", 1, kOneLine, "施工時の部分係数 γPH 波圧強度", nullptr, "", kFactor, construction,
           [](V v, int) { return v.in.skbbn.wave_pressure; }),
      real("skbbn", 2, kOneLine, "施工時の部分係数 γks,γkc,γkch 横抵抗定数・横方向地盤反力係数", nullptr, "", kFactor,
           construction, [](V v, int) { return v.in.skbbn.ground_constant; }),
      real("skbbn", 3, kOneLine, "施工時の部分係数 γσy 降伏応力度", nullptr, "", kFactor, construction,
           [](V v, int) { return v.in.skbbn.yield_strength; }),
      real("skbbn", 4, kOneLine, "施工時の部分係数 γa 構造解析係数", nullptr, "", kFactor, construction,
           [](V v, int) { return v.in.skbbn.structural_analysis; }),
      // NEMRAT divides the yield stress by it for the joint's allowable
      // stress in every run.
      real("gsbbn", 1, kOneLine, "合成応力の部分係数 γm 材料係数", nullptr, "", kFactor,
           always, [](V v, int) { return v.in.gsbbn.material; }),
      real("gsbbn", 2, kOneLine, "合成応力の部分係数 γb 部材係数", nullptr, "", kFactor,
           joint_check, [](V v, int) { return v.in.gsbbn.member; }),
      real("gsbbn", 3, kOneLine, "合成応力の部分係数 γa 構造解析係数[永続状態]", nullptr, "", kFactor,
           joint_check,
           [](V v, int) { return v.in.gsbbn.structural_analysis[0]; }),
      real("gsbbn", 4, kOneLine, "合成応力の部分係数 γa 構造解析係数[変動状態]", nullptr, "", kFactor,
           joint_check_variable,
           [](V v, int) { return v.in.gsbbn.structural_analysis[1]; }),
  };
  return kFields;
}

// ---------------------------------------------------------------------------
// Domains

[[noreturn]] void broken_domain(const char* text) {
  fatal_error(-1, std::string("(ERROR)-入力項目の値の範囲の定義(") + text + ")が正しくありません.");
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

double number_of(std::string_view token, const char* text) {
  if (!platform::is_number_text(token)) broken_domain(text);
  return platform::c_atof(token);
}

FieldDomain parse_domain(const char* text) {
  FieldDomain d;
  std::string_view s = trimmed(text);
  if (starts(s, "any:") || starts(s, "text:")) {
    d.kind = starts(s, "any:") ? FieldDomain::Kind::kAny : FieldDomain::Kind::kText;
    d.reason = std::string(trimmed(s.substr(s.find(':') + 1)));
    if (d.reason.empty()) broken_domain(text);
    return d;
  }
  if (starts(s, "digits ")) {
    d.kind = FieldDomain::Kind::kDigits;
    d.digits = static_cast<int>(number_of(trimmed(s.substr(7)), text));
    if (d.digits < 1 || d.digits > 9) broken_domain(text);
    return d;
  }
  if (starts(s, "{")) {
    d.kind = FieldDomain::Kind::kCodes;
    if (s.back() != '}') broken_domain(text);
    std::string_view list = s.substr(1, s.size() - 2);
    while (!list.empty()) {
      const std::size_t comma = list.find(',');
      const std::string_view token = trimmed(list.substr(0, comma));
      const double code = number_of(token, text);
      if (code != std::floor(code)) broken_domain(text);
      d.codes.push_back(static_cast<int>(code));
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    if (d.codes.empty()) broken_domain(text);
    return d;
  }
  d.kind = FieldDomain::Kind::kRange;
  if (const std::size_t bar = s.find('|'); bar != std::string_view::npos) {
    std::string_view given = trimmed(s.substr(0, bar));
    if (const std::size_t colon = given.find(':'); colon != std::string_view::npos) {
      d.not_given_means = std::string(trimmed(given.substr(colon + 1)));
      if (d.not_given_means.empty()) broken_domain(text);
      given = trimmed(given.substr(0, colon));
    }
    if (given == "0") {
      d.not_given = FieldDomain::NotGiven::kZero;
    } else if (given == "<=0") {
      d.not_given = FieldDomain::NotGiven::kZeroOrLess;
    } else {
      broken_domain(text);
    }
    s = trimmed(s.substr(bar + 1));
  }
  if (s.size() < 5 || (s.front() != '[' && s.front() != '(') || (s.back() != ']' && s.back() != ')'))
    broken_domain(text);
  const std::size_t comma = s.find(',');
  if (comma == std::string_view::npos) broken_domain(text);
  const std::string_view low = trimmed(s.substr(1, comma - 1));
  const std::string_view high = trimmed(s.substr(comma + 1, s.size() - comma - 2));
  d.low_closed = s.front() == '[';
  d.high_closed = s.back() == ']';
  if (low != "-inf") {
    d.has_low = true;
    d.low = number_of(low, text);
    d.low_text = std::string(low);
  } else if (d.low_closed) {
    broken_domain(text);
  }
  if (high != "+inf") {
    d.has_high = true;
    d.high = number_of(high, text);
    d.high_text = std::string(high);
  } else if (d.high_closed) {
    broken_domain(text);
  }
  if (d.has_low && d.has_high && !(d.low < d.high)) broken_domain(text);
  return d;
}

// A typed value as a message shows it: with the decimals it has.
std::string value_text(double v, bool whole_number) {
  if (whole_number && std::fabs(v) < 1e15) return platform::cformat("%.0f", v);
  if (!(std::fabs(v) < 1e10)) return platform::cformat("%g", v);
  std::string s = platform::cformat("%.10f", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "0" || s == "-0") return v == 0.0 ? std::string("0") : platform::cformat("%g", v);
  return s;
}

// Codes as a list: runs of three and more as "a～b".
std::string codes_text(const std::vector<int>& codes) {
  std::string s;
  for (std::size_t i = 0; i < codes.size();) {
    std::size_t j = i;
    while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
    if (!s.empty()) s += ", ";
    if (j >= i + 2) {
      s += std::to_string(codes[i]) + "～" + std::to_string(codes[j]);
    } else {
      s += std::to_string(codes[i]);
      if (j == i + 1) s += ", " + std::to_string(codes[j]);
    }
    i = j + 1;
  }
  return s;
}

bool contiguous(const std::vector<int>& codes) {
  for (std::size_t i = 1; i < codes.size(); ++i)
    if (codes[i] != codes[i - 1] + 1) return false;
  return true;
}

// What a value outside the domain is, as the message says it.
std::string what_it_must_be(const FieldDomain& d, const std::string& unit) {
  using Kind = FieldDomain::Kind;
  if (d.kind == Kind::kCodes) {
    if (d.codes.size() == 1) return "が" + std::to_string(d.codes[0]) + "ではありません.";
    if (contiguous(d.codes))
      return "が" + std::to_string(d.codes.front()) + "～" + std::to_string(d.codes.back()) + "の範囲にありません.";
    return "が" + codes_text(d.codes) + "のいずれでもありません.";
  }
  if (d.kind == Kind::kDigits) return "が0と1だけでできた" + std::to_string(d.digits) + "桁以内の数ではありません.";
  const std::string lo = d.low_text + unit;
  const std::string hi = d.high_text + unit;
  if (d.has_low && !d.has_high) {
    if (d.low == 0.0) return d.low_closed ? "が負の値です." : "が0.0以下になっています.";
    return d.low_closed ? "が" + lo + "より小さく設定されています." + lo + "以上を入力してください."
                        : "が" + lo + "以下に設定されています." + lo + "より大きい値を入力してください.";
  }
  if (!d.has_low && d.has_high) {
    return d.high_closed ? "が" + hi + "より大きく設定されています." + hi + "以下を入力してください."
                         : "が" + hi + "以上に設定されています." + hi + "未満を入力してください.";
  }
  if (d.low_closed && d.high_closed) return "が" + d.low_text + "～" + hi + "の範囲にありません.";
  return "が" + lo + (d.low_closed ? "以上" : "より大きく") + hi + (d.high_closed ? "以下" : "未満") +
         "の範囲にありません.";
}

}  // namespace

bool FieldDomain::holds(double v) const {
  switch (kind) {
    case Kind::kAny:
    case Kind::kText:
      return true;
    case Kind::kCodes:
      for (int c : codes)
        if (v == c) return true;
      return false;
    case Kind::kDigits: {
      if (!(v >= 0.0) || v != std::floor(v) || v >= std::pow(10.0, digits)) return false;
      for (double rest = v; rest >= 1.0; rest = std::floor(rest / 10.0))
        if (std::fmod(rest, 10.0) > 1.0) return false;
      return true;
    }
    case Kind::kRange:
      break;
  }
  if (std::isnan(v)) return false;
  if (not_given == NotGiven::kZero && v == 0.0) return true;
  if (not_given == NotGiven::kZeroOrLess && v <= 0.0) return true;
  if (has_low && (low_closed ? v < low : v <= low)) return false;
  if (has_high && (high_closed ? v > high : v >= high)) return false;
  return true;
}

std::span<const InputField> input_fields() { return table(); }

const FieldDomain& field_domain(const InputField& f) {
  static std::mutex guard;
  static std::map<const char*, FieldDomain> parsed;
  const std::lock_guard<std::mutex> lock(guard);
  auto it = parsed.find(f.domain);
  if (it == parsed.end()) it = parsed.emplace(f.domain, parse_domain(f.domain)).first;
  return it->second;
}

std::vector<std::string_view> field_tags(const InputField& f) {
  std::vector<std::string_view> tags;
  std::string_view s = f.tags;
  while (!s.empty()) {
    const std::size_t blank = s.find(' ');
    if (blank != 0) tags.push_back(s.substr(0, blank));
    s = blank == std::string_view::npos ? std::string_view() : s.substr(blank + 1);
  }
  return tags;
}

std::string field_caption(std::string_view tag, int slot) {
  std::string lower(tag);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const InputField& f : input_fields()) {
    const auto tags = field_tags(f);
    if (std::find(tags.begin(), tags.end(), lower) == tags.end()) continue;
    if (f.slot != slot && !(f.slot == kEverySlot && slot > 0)) continue;
    std::string_view c = f.caption;
    if (starts(c, "の")) c.remove_prefix(std::string_view("の").size());
    return std::string(c);
  }
  return {};
}

std::string field_name(const InputField& f, const InputView& v, int row) {
  const char* caption = v.in.swdat.mode == 1 && f.river_caption ? f.river_caption : f.caption;
  const std::string name = f.rows->name(v, row);
  std::string_view c = caption;
  // A caption that begins with "の" joins a row's name; alone it drops it.
  if (name.empty() && starts(c, "の")) c.remove_prefix(std::string_view("の").size());
  return name + std::string(c);
}

std::string out_of_domain_message(const InputField& f, const InputView& v, int row, double value) {
  const FieldDomain& d = field_domain(f);
  std::string message =
      "(ERROR)-" + field_name(f, v, row) + "(" + value_text(value, f.whole) + f.unit + ")" + what_it_must_be(d, f.unit);
  // What a value that is not given stands for, so that the engineer can
  // leave it to the program instead of guessing its value.
  if (!d.not_given_means.empty())
    message += (d.not_given == FieldDomain::NotGiven::kZero ? "0を入力すると" : "0以下を入力すると") +
               d.not_given_means + ".";
  return message;
}

void refuse_out_of_domain(const CalInput& in, const LayerTable& land, const LayerTable& sea) {
  const InputView v{in, land, sea};
  // The fields every run uses first: the stages, situations, mode, method and
  // pile they hold decide where the others are used.
  for (const bool first : {true, false}) {
    for (const InputField& f : input_fields()) {
      if ((f.used == always) != first || !f.value) continue;
      const FieldDomain& d = field_domain(f);
      if (d.kind == FieldDomain::Kind::kAny || d.kind == FieldDomain::Kind::kText) continue;
      for (int r = 0; r < f.rows->capacity; ++r) {
        if (!f.rows->present(v, r) || !f.used(v, r)) continue;
        const double x = f.value(v, r);
        if (!d.holds(x)) fatal_error(-1, out_of_domain_message(f, v, r, x));
      }
    }
  }
}

}  // namespace englib

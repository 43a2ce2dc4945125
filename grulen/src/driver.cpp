#include "grulen/driver.h"

#include <memory>
#include <new>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "grulen/checks.h"
#include "grulen/factors.h"
#include "grulen/layers.h"
#include "grulen/seismic.h"

namespace grulen {

int current_state = 0;

namespace {

// Everything the calculation keeps between the steps of a run. The layer
// lists themselves are englib's land_layers and sea_layers.
struct RunData {
  CaseTables tables;
  PartialFactorPrintRecord land_print;
  PartialFactorPrintRecord sea_print;
};

// The factors and design values of one case, as the steps receive them.
struct CaseValues {
  PartialFactorSet set;
  double ground_constant_factor = 1.0;  // subgrade reaction stage
  double dl = 0;                        // design seabed of the situation
  double rwl = 0;                       // residual water level as input
  double design_rwl = 0;                // residual water stage, print data
  double kh = 0;                        // design seismic coefficient as input
  double design_kh = 0;
};

CaseValues case_values(const englib::CalInput& in, int s, int k) {
  CaseValues v;
  v.set = build_partial_factor_set(in, s, k);
  v.ground_constant_factor = ground_constant_factor(in, s, k);
  v.dl = in.joken.design_seabed[s];
  v.rwl = in.joken.residual_water_level;
  v.design_rwl = design_rwl(v.rwl, v.set);
  v.kh = in.neire.design_seismic_coefficient;
  v.design_kh = design_kh(v.kh, v.set);
  return v;
}

// A work area of the run; one that cannot be had ends the program with its
// own text.
template <typename T>
std::unique_ptr<T> take_work_area(const char* failure_text) {
  try {
    return std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    englib::fatal_error(-1, failure_text);
  }
}

struct WorkAreas {
  // The four liquefaction areas (land layers, land table, sea layers, sea
  // table) are taken here, before the seismic records, with the
  // liquefaction stage.
  std::unique_ptr<ApparentSeismicRecord> active_seismic =
      take_work_area<ApparentSeismicRecord>("(ERROR)-主働側見かけの震度算出用データ領域が確保できません.");
  std::unique_ptr<ApparentSeismicRecord> passive_seismic =
      take_work_area<ApparentSeismicRecord>("(ERROR)-受働側見かけの震度算出用データ領域が確保できません.");
  std::unique_ptr<RunData> run = std::make_unique<RunData>();
};

void run_case(const englib::CalInput& in, int s, int k, WorkAreas& areas) {
  using englib::land_layers;
  using englib::sea_layers;
  RunData& run = *areas.run;
  CaseTables& t = run.tables;
  CaseRows& rows = t.rows;

  const CaseValues v = case_values(in, s, k);
  const PartialFactorSet& set = v.set;
  const double dl = v.dl;
  const double rwl = v.rwl;

  reset_calculation_counters(t, land_layers, sea_layers);
  clear_calculation_tables(t, land_layers, sea_layers);
  englib::copy_layer_rows(englib::land_layer_input, land_layers);
  englib::copy_layer_rows(englib::sea_layer_input, sea_layers);

  check_calculation_inputs(in, s, k, set, land_layers, dl, rows);
  check_level_order(in, land_layers, sea_layers, dl);
  append_lower_limit_level(in, land_layers, sea_layers);
  build_surface_profile(in, t.surface_profile);
  extend_surface_profile(in, t.surface_profile);
  compute_layer_cohesion(in, land_layers, sea_layers);

  // N values from the cohesion of the sea layers (Chang's and C-type
  // methods) are set here by the liquefaction stage.

  insert_surface_layers(in, land_layers);

  // First boundary pass of the land layers.
  const double reference = in.tjkn1.cohesion_reference_level;
  const bool two_term_formula = in.neire.apparent_seismic_rule == 3;
  const bool seabed_surcharge_on_arbitrary_ground =
      in.swdat.ground_shape == 2 && in.swdat.surcharge_method == 1;
  const bool dl_rule_not_2 = in.swdat.clay_near_seabed_rule != 2;
  if (!two_term_formula && (dl_rule_not_2 || seabed_surcharge_on_arbitrary_ground)) {
    insert_active_boundary_level(land_layers, dl, kBoundaryDl, reference);
  }
  insert_active_boundary_level(land_layers, rwl, kBoundaryWater, reference);
  insert_active_boundary_level(land_layers, in.joken.land_layer_top, kBoundaryGroundTop, reference);
  if (!two_term_formula) insert_active_boundary_level(land_layers, dl - 10.0, kBoundaryDl10, reference);
  insert_active_boundary_level(land_layers, in.tjkn1.superstructure_top, kBoundarySuperstructure, reference);

  insert_passive_boundary_level(sea_layers, dl, kBoundaryDl, reference);
  insert_passive_boundary_level(sea_layers, in.joken.lwl, kBoundaryWater, reference);

  fill_partial_factor_print_record(in, s, land_layers, set, run.land_print, 0);
  fill_partial_factor_print_record(in, s, sea_layers, set, run.sea_print, 1);

  ApparentSeismicRecord& active_seismic = *areas.active_seismic;
  ApparentSeismicRecord& passive_seismic = *areas.passive_seismic;
  active_seismic.side = 0;
  active_seismic.layer_count = land_layers.count - 1;
  fill_apparent_seismic_record(in, dl, rwl, v.design_kh, in.neire.apparent_seismic_coefficient,
                               active_seismic, land_layers);
  passive_seismic.side = 1;
  passive_seismic.layer_count = sea_layers.count - 1;
  fill_apparent_seismic_record(in, dl, in.joken.lwl, v.design_kh, in.neire.apparent_seismic_coefficient,
                               passive_seismic, sea_layers);

  // Second boundary pass: DL and DL - 10 m in the factored list.
  if (seabed_surcharge_on_arbitrary_ground || rows.clay_straddles_dl == 1 || dl_rule_not_2) {
    insert_active_boundary_level(land_layers, dl, kBoundaryDl, reference);
  }
  insert_active_boundary_level(land_layers, dl - 10.0, kBoundaryDl10, reference);

  rows.active_dl_row = find_active_layer_index(land_layers, dl);
  rows.residual_water_row = find_active_layer_index(land_layers, rwl);
  rows.ground_top_row = find_active_layer_index(land_layers, in.joken.land_layer_top);
  rows.active_dl10_row = find_active_layer_index(land_layers, dl - 10.0);
  rows.superstructure_top_row = find_active_layer_index(land_layers, in.tjkn1.superstructure_top);
  rows.passive_dl_row = find_passive_layer_index(sea_layers, dl);
  rows.passive_water_row = find_passive_layer_index(sea_layers, in.joken.lwl);
  run.land_print.first_layer_row = rows.ground_top_row;
  run.sea_print.first_layer_row = rows.passive_dl_row;

  fill_layer_rows(in, s, set, dl, land_layers, sea_layers, t);

  // Liquefaction cells: a layer liquefies in the variable situation only.
  for (int i = 0; i + 1 < land_layers.count; ++i) {
    t.active_layer_rows.rows[i].liquefied = s == 1 ? land_layers.rows[i].liquefies : 0;
    t.active_layer_rows.rows[i].slurry_unit_weight = land_layers.rows[i].slurry_unit_weight;
  }
  for (int i = 0; i + 1 < sea_layers.count; ++i) {
    t.passive_layer_rows.rows[i].liquefied = s == 1 ? sea_layers.rows[i].liquefies : 0;
    t.passive_layer_rows.rows[i].slurry_unit_weight = sea_layers.rows[i].slurry_unit_weight;
  }

  // Subgrade reaction coefficients of the sea layers (with
  // v.ground_constant_factor) come here.

  current_state = s;

  // The later stages of a case follow here in this order: collapse angles
  // and surcharge conversion (both print records, kind k); the liquefied
  // ranges of the layer areas (variable situation); the layer pressures of
  // both sides, or the arbitrary earth-pressure tables; the liquefaction
  // pressure; the zero-pressure level, the residual water pressure with
  // v.design_rwl, the pressure tables and their clamping; the liquefaction of
  // the table areas; the column completion; the virtual-seabed candidates,
  // the given virtual seabed and its choice; the level lists; other forces,
  // dynamic water pressure with v.design_kh, the earth and water resultant; the
  // working dumps and "DAT_GNM%d%d.PRN"; the "GAIRYOK.DAT" block of the case.
}

}  // namespace

int run_earth_pressure_calculation() {
  WorkAreas areas;
  englib::load_calculation_input();
  englib::CalInput& in = englib::cal_input;
  normalize_switch_inputs(in);

  int first = 0, end = 0;
  get_state_range(in, first, end);

  // "GAIRYOK.DAT" (first line "0") and "NENRTFU.DAT" are created here, and
  // closed after the last case, together with the stages that write them.

  for (int s = first; s < end; ++s) {
    clear_print_record_surcharges(areas.run->land_print);
    clear_print_record_surcharges(areas.run->sea_print);
    for (int k = 0; k <= 1; ++k) run_case(in, s, k, areas);
  }
  return 0;
}

}  // namespace grulen

#include "grulen/driver.h"

#include <memory>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "grulen/case.h"
#include "grulen/arbitrary.h"
#include "grulen/checks.h"
#include "grulen/dump.h"
#include "grulen/forces.h"
#include "grulen/gairyok.h"
#include "grulen/layers.h"
#include "grulen/liquefaction.h"
#include "grulen/pressures.h"
#include "grulen/subgrade.h"
#include "grulen/surcharge.h"
#include "grulen/water.h"

namespace grulen {

int current_state = 0;

namespace {

// The arbitrary earth-pressure tables of the case laid over the rows of
// both sides: each must be there, reach the lower limit of the calculation
// and follow the levels of its side.
void map_arbitrary_pressures(const englib::CalInput& in, int s, int k, CaseTables& t) {
  static constexpr const char* kMissing[2][2] = {
      {"(ERROR) 陸側-任意土圧【特性値】が入力されていません.", "(ERROR) 陸側-任意土圧【設計用値】が入力されていません."},
      {"(ERROR) 海側-任意土圧【特性値】が入力されていません.", "(ERROR) 海側-任意土圧【設計用値】が入力されていません."},
  };
  const double lower_limit = in.joken.calculation_lower_limit;
  for (int side = 0; side < 2; ++side) {
    const englib::NdatTable& table = in.ndat[arbitrary_table_index(side, s, k)];
    if (table.count == 0) englib::fatal_error(-1, kMissing[side][k]);
    const std::string name = arbitrary_table_name(side, s, k);
    check_arbitrary_table(table, lower_limit, name);
    if (side == 0) {
      map_arbitrary_pressure_active(t.rows.ground_top_row, t.active_layer_rows.count, t.active_layer_rows,
                                    t.active_layer_pressures, table, name);
    } else {
      map_arbitrary_pressure_passive(t.passive_layer_rows.count, t.passive_layer_rows,
                                     t.passive_layer_pressures, table, name);
    }
  }
}

void run_case(const englib::CalInput& in, int s, int k, CaseState& state,
              NegativeRootLog& negative_root_log, GairyokFileWriter& gairyok) {
  prepare_case(in, s, k, englib::land_layer_input, englib::sea_layer_input, englib::land_layers,
               englib::sea_layers, state);

  compute_sea_subgrade_coefficients(in, s, state.values.ground_constant_factor, englib::sea_layers,
                                    state.tables.passive_layer_rows);

  current_state = s;

  // Collapse angles and the uniform surcharges of both sides, recorded in
  // both print records.
  compute_collapse_angles_and_surcharges(in, s, k, state);

  CaseTables& t = state.tables;
  PassTables& pass = state.pass;
  LiquefactionAreas& areas = state.areas;
  const CaseValues& v = state.values;
  reset_pass_tables(pass);

  // The liquefied ranges of the layer areas (variable situation).
  if (s == 1) {
    fill_land_layer_area(in, t.active_layer_rows, t.rows.ground_top_row, areas.land_layers);
    fill_sea_layer_area(in, t.passive_layer_rows, t.rows.passive_dl_row, areas.sea_layers);
    set_liquefied_range_depths(areas.land_layers, in.joken.lwl);
    set_liquefied_range_depths(areas.sea_layers, in.joken.lwl);
  }

  // Layer pressures of both sides, unless the arbitrary earth-pressure
  // tables give them.
  if (in.add3.pressure_by_tables == 0) {
    compute_active_side_layers(&negative_root_log, s, active_pressure_inputs(in, state.values.dl),
                               t.rows.ground_top_row, t.active_layer_rows, t.active_layer_pressures);
    compute_passive_side_layers(s, 45.0, 45.0, t.rows.passive_dl_row, t.passive_layer_rows,
                                t.passive_layer_pressures);
  }

  if (in.add3.pressure_by_tables == 1) map_arbitrary_pressures(in, s, k, t);

  if (s == 1) {
    compute_liquefaction_pressure(areas.land_layers);
    compute_liquefaction_pressure(areas.sea_layers);
  }

  // Water pressures and the two pressure tables.
  find_zero_pressure_level(v.dl, t.rows.ground_top_row, t.active_layer_rows.count, t.active_layer_rows,
                           t.active_layer_pressures);
  compute_residual_water_pressure(in, v.design_rwl, t, pass);
  build_pressure_tables(in, v.dl, v.rwl, t, areas, pass);
  clamp_negative_pressures(t.rows.ground_top_row, t.active_layer_rows.count, t.active_layer_pressures,
                           pass.active_table);
  if (s == 1) {
    compute_table_area_pressure(areas.land_table, in.joken.lwl);
    compute_table_area_pressure(areas.sea_table, in.joken.lwl);
  }
  complete_pressure_columns(in, areas, pass);

  // The virtual seabed: the crossings, the level the input gives, the
  // choice among them; then the lists and the forces above it.
  const int given = in.add1.virtual_seabed_rule;
  find_virtual_seabed_candidates(given, pass, t.rows);
  int given_index = 0;
  if (given == 1) {
    find_specified_virtual_seabed(in.add1.virtual_seabed_level[s], GivenSeabed{s, in.swdat.mode != 0},
                                  t.rows.virtual_seabed_candidate_count, given_index, pass);
  }
  choose_virtual_seabed(s, given, given_index, -1, pass, t.rows);
  build_pressure_level_lists(pass, t.rows);
  build_net_pressure_list(0, t.rows.active_seabed_level_index, pass);
  compute_other_forces(in, s, v.set.other_force_factor, pass);
  compute_dynamic_water_pressure(in, s, pass.seabed.level[s], v.design_kh, pass);
  compute_earth_water_resultant(s, pass);

  // The working dumps and the partial-factor print data of the case.
  write_force_tables_dump(s, k, DumpTables{t, pass, areas, state.active_seismic, state.passive_seismic});
  PartialFactorPrintBody body{state.land_print, state.sea_print, {v.rwl, v.design_rwl, v.kh, v.design_kh}};
  write_partial_factor_print(s, k, v.set, body);

  write_gairyok_block(gairyok, in, s, k, v.set.factored, t, pass);
}

}  // namespace

int run_earth_pressure_calculation() {
  // The work areas of the run: the case tables, both apparent-seismic
  // records, the print records, the pass tables and the liquefaction
  // areas, zeroed once here.
  auto state = std::make_unique<CaseState>();
  englib::load_calculation_input();
  englib::CalInput& in = englib::cal_input;
  normalize_switch_inputs(in);

  int first = 0, end = 0;
  get_state_range(in, first, end);

  GairyokFileWriter gairyok;
  NegativeRootLog negative_root_log;

  for (int s = first; s < end; ++s) {
    clear_print_record_surcharges(state->land_print);
    clear_print_record_surcharges(state->sea_print);
    for (int k = 0; k <= 1; ++k) run_case(in, s, k, *state, negative_root_log, gairyok);
  }
  negative_root_log.close();
  gairyok.close();
  return 0;
}

}  // namespace grulen

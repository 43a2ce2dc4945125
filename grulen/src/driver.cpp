#include "grulen/driver.h"

#include <memory>

#include "englib/calinput.h"
#include "grulen/case.h"
#include "grulen/checks.h"
#include "grulen/layers.h"
#include "grulen/pressures.h"
#include "grulen/subgrade.h"
#include "grulen/surcharge.h"

namespace grulen {

int current_state = 0;

namespace {

void run_case(const englib::CalInput& in, int s, int k, CaseState& state,
              NegativeRootLog& negative_root_log) {
  prepare_case(in, s, k, englib::land_layer_input, englib::sea_layer_input, englib::land_layers,
               englib::sea_layers, state);

  compute_sea_subgrade_coefficients(in, s, state.values.ground_constant_factor, englib::sea_layers,
                                    state.tables.passive_layer_rows);

  current_state = s;

  // Collapse angles and the uniform surcharges of both sides, recorded in
  // both print records.
  compute_collapse_angles_and_surcharges(in, s, k, state);

  // The liquefied ranges of the layer areas (variable situation) come here.

  // Layer pressures of both sides, unless the arbitrary earth-pressure
  // tables give them (their mapping comes here).
  if (in.add3.pressure_by_tables == 0) {
    CaseTables& t = state.tables;
    compute_active_side_layers(&negative_root_log, s, active_pressure_inputs(in, state.values.dl),
                               t.rows.ground_top_row, t.active_layer_rows, t.active_layer_pressures);
    compute_passive_side_layers(s, 45.0, 45.0, t.rows.passive_dl_row, t.passive_layer_rows,
                                t.passive_layer_pressures);
  }

  // The later stages of a case follow here in this order: the liquefaction
  // pressure; the zero-pressure level, the residual water pressure with
  // design_rwl, the pressure tables and their clamping; the liquefaction of
  // the table areas; the column completion; the virtual-seabed candidates,
  // the given virtual seabed and its choice; the level lists; other forces,
  // dynamic water pressure with design_kh, the earth and water resultant;
  // the working dumps and "DAT_GNM%d%d.PRN"; the "GAIRYOK.DAT" block of the
  // case.
}

}  // namespace

int run_earth_pressure_calculation() {
  // The work areas of the run: the case tables, both apparent-seismic
  // records and the print records; the liquefaction areas join them with
  // their stage.
  auto state = std::make_unique<CaseState>();
  englib::load_calculation_input();
  englib::CalInput& in = englib::cal_input;
  normalize_switch_inputs(in);

  int first = 0, end = 0;
  get_state_range(in, first, end);

  // "GAIRYOK.DAT" (first line "0") is created here, and closed after the
  // last case, together with the stage that writes it.
  NegativeRootLog negative_root_log;

  for (int s = first; s < end; ++s) {
    clear_print_record_surcharges(state->land_print);
    clear_print_record_surcharges(state->sea_print);
    for (int k = 0; k <= 1; ++k) run_case(in, s, k, *state, negative_root_log);
  }
  negative_root_log.close();
  return 0;
}

}  // namespace grulen

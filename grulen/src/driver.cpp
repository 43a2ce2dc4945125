#include "grulen/driver.h"

#include <memory>

#include "englib/calinput.h"
#include "grulen/case.h"
#include "grulen/checks.h"
#include "grulen/layers.h"

namespace grulen {

int current_state = 0;

namespace {

void run_case(const englib::CalInput& in, int s, int k, CaseState& state) {
  prepare_case(in, s, k, englib::land_layer_input, englib::sea_layer_input, englib::land_layers,
               englib::sea_layers, state);

  // Subgrade reaction coefficients of the sea layers (with
  // state.values.ground_constant_factor) come here.

  current_state = s;

  // The later stages of a case follow here in this order: collapse angles
  // and surcharge conversion (both print records, kind k); the liquefied
  // ranges of the layer areas (variable situation); the layer pressures of
  // both sides, or the arbitrary earth-pressure tables; the liquefaction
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

  // "GAIRYOK.DAT" (first line "0") and "NENRTFU.DAT" are created here, and
  // closed after the last case, together with the stages that write them.

  for (int s = first; s < end; ++s) {
    clear_print_record_surcharges(state->land_print);
    clear_print_record_surcharges(state->sea_print);
    for (int k = 0; k <= 1; ++k) run_case(in, s, k, *state);
  }
  return 0;
}

}  // namespace grulen

#include "nemrat/driver.h"

#include "englib/calinput.h"
#include "englib/frame.h"
#include "nemrat/candidates.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"

namespace nemrat {

void run_embedment_calculation() {
  design_values = DesignValues{};
  corrosion = CorrosionAllowances{};
  clear_work_layers();
  // Still to come with the checks: reset_run_counters and clear_results.

  read_curve_switch();
  englib::load_calculation_input();
  // Still to come with the checks: adjust_inputs.

  stage = read_gairyok_stage();
  set_run_values();

  const englib::CalInput& in = englib::cal_input;
  DesignValues& d = design_values;
  set_yield_strength(in.swdat.design_standard, d.yield_strength, d.reference_yield);
  if (stage == 0)
    apply_partial_factors(in.kbbn[0].yield_strength, in.kbbn[1].yield_strength, 1.0, d.yield_strength,
                          d.design_strength, d.material_factors);
  else
    apply_partial_factors(in.skbbn.yield_strength, 1.0, 1.0, d.yield_strength, d.design_strength,
                          d.material_factors);
  set_allowable_displacements();
  set_young_modulus(in.swdat.design_standard, d.young_value, d.young_exponent, d.young_modulus);

  // The construction stage that reuses the adopted pile reads it from
  // "OK_YAITA.DAT" with the result files.
  if (use_adopted_pile == 1) englib::fatal_error(-1, kNotBuiltYet);
  build_candidate_list(d.young_modulus);

  // Next: the trial page file, the loop over candidates, tide levels,
  // situations and states (corrosion, load diagram, embedment method,
  // checks) and the result files.
  englib::fatal_error(-1, kNotBuiltYet);
}

}  // namespace nemrat

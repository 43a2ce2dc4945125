#include "grulen/case.h"

#include "designrules/subgrade.h"
#include "grulen/checks.h"
#include "grulen/n_from_cohesion.h"
#include "grulen/seismic.h"

namespace grulen {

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

void prepare_case(const englib::CalInput& in, int s, int k, const englib::LayerTable& land_input,
                  const englib::LayerTable& sea_input, englib::LayerTable& land_layers,
                  englib::LayerTable& sea_layers, CaseState& state) {
  CaseTables& t = state.tables;
  CaseRows& rows = t.rows;
  state.values = case_values(in, s, k);
  const CaseValues& v = state.values;
  const PartialFactorSet& set = v.set;
  const double dl = v.dl;
  const double rwl = v.rwl;

  reset_calculation_counters(t, land_layers, sea_layers);
  clear_calculation_tables(t, land_layers, sea_layers);
  englib::copy_layer_rows(land_input, land_layers);
  englib::copy_layer_rows(sea_input, sea_layers);

  check_calculation_inputs(in, s, k, set, land_layers, dl, rows);
  check_level_order(in, land_layers, sea_layers, dl);
  append_lower_limit_level(in, land_layers, sea_layers);
  build_surface_profile(in, t.surface_profile);
  extend_surface_profile(in, t.surface_profile);
  compute_layer_cohesion(in, land_layers, sea_layers);

  // N values from the cohesion of the sea layers for the embedment methods
  // that need an N (Chang's and the two transfer matrices), down to the
  // last layer, whose lower end is the lower limit appended above.
  if (designrules::embedment_takes_layer_coefficients(in.swdat.embedment_method)) {
    for (int i = 0; i + 1 < sea_layers.count; ++i) {
      set_layer_n_from_cohesion(sea_layers.rows[i], sea_layers.rows[i + 1], in.tjkn1.cohesion_reference_level,
                                in.cstm1.clay_n_divisor, in.add3.liquefaction);
    }
  }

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

  fill_partial_factor_print_record(in, s, land_layers, set, state.land_print, 0);
  fill_partial_factor_print_record(in, s, sea_layers, set, state.sea_print, 1);

  ApparentSeismicRecord& active_seismic = state.active_seismic;
  ApparentSeismicRecord& passive_seismic = state.passive_seismic;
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
  state.land_print.first_layer_row = rows.ground_top_row;
  state.sea_print.first_layer_row = rows.passive_dl_row;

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
}

}  // namespace grulen

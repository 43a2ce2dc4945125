// calinput-dump FILE
//
// Reads a calculation input file ("CAL_FILE.DAT" format) through the engine
// library exactly as a batch program does (set_input_defaults,
// reset_input_lists, read_input_records) and prints every record of the
// resulting CalInput with its field names and slot numbers, defaults
// included, so that a reader can see what a file means, also a file whose
// values the programs refuse afterwards (englib/inputchecks.h). Output is
// UTF-8.
// Exit code 0, 1 when the file cannot be read or breaks a limit of the
// reader (the error box text goes to stderr without a display), 2 on a
// usage error.
#include <cstdio>
#include <string>
#include <string_view>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/rounding.h"
#include "platform/numeric.h"

namespace {

using namespace englib;

std::string g_path;
englib::LayerTable g_land;
englib::LayerTable g_sea;

void out(const std::string& s) { std::fputs(s.c_str(), stdout); }

std::string num(double v) { return platform::cformat("%.10g", v); }
std::string num(int v) { return std::to_string(v); }
std::string num(const std::string& v) { return "\"" + v + "\""; }

void record(std::string_view tag, std::string_view type, std::string_view note = {}) {
  std::string s(tag);
  if (s.size() < 7) s.resize(7, ' ');
  else s += ' ';
  s += type;
  if (!note.empty()) {
    s += "  ";
    s += note;
  }
  out(s + "\n");
}

// One field: slot label ("3", "s0" for string slot 0, "-" for none), name, value.
template <typename T>
void field(std::string_view slot, std::string_view name, const T& value, int indent = 2) {
  std::string s(static_cast<std::size_t>(indent), ' ');
  std::string sl = "slot ";
  sl += slot;
  sl.resize(9, ' ');
  s += sl;
  std::string n(name);
  if (n.size() < 44) n.resize(44, ' ');
  s += n + " " + num(value);
  out(s + "\n");
}

std::string slot(int n) { return std::to_string(n); }

void dump_layers(const char* tags, const char* name, const LayerTable& t) {
  record(tags, name, "rows " + std::to_string(t.count));
  for (int i = 0; i < t.count; ++i) {
    const LayerRow& r = t.rows[static_cast<std::size_t>(i)];
    out("  row " + std::to_string(i) + "\n");
    auto cell = [&](int c, const char* src, const char* n, auto v) {
      std::string s = "    cell ";
      std::string cs = std::to_string(c);
      cs.resize(3, ' ');
      s += cs;
      std::string sr(src);
      sr.resize(9, ' ');
      s += sr;
      std::string nn(n);
      nn.resize(32, ' ');
      s += nn + " " + num(v);
      out(s + "\n");
    };
    cell(0, "slot 1", "top_level", r.top_level);
    cell(1, "slot 2", "wet_unit_weight", r.wet_unit_weight);
    cell(2, "slot 3", "submerged_unit_weight", r.submerged_unit_weight);
    cell(3, "slot 4", "saturated_unit_weight", r.saturated_unit_weight);
    cell(4, "slot 5", "soil_type", r.soil_type);
    cell(5, "slot 6", "friction_angle", r.friction_angle);
    cell(6, "slot 7", "cohesion", r.cohesion);
    cell(7, "slot 8", "cohesion_increase", r.cohesion_increase);
    cell(8, "slot 9", "subgrade_method", r.subgrade_method);
    cell(9, "slot 10", "n_value", r.n_value);
    cell(10, "slot 11", "subgrade_coefficient", r.subgrade_coefficient);
    cell(11, "slot 12", "deformation_modulus", r.deformation_modulus);
    cell(12, "eki 1", "liquefies", r.liquefies);
    cell(13, "eki 2", "slurry_unit_weight", r.slurry_unit_weight);
    cell(14, "eki 3", "liquefied_n_value", r.liquefied_n_value);
    cell(15, "eki 4", "liquefied_coefficient", r.liquefied_coefficient);
    cell(16, "eki 5", "liquefied_deformation_modulus", r.liquefied_deformation_modulus);
    cell(17, "-", "cohesion_top", r.cohesion_top);
    cell(18, "-", "cohesion_bottom", r.cohesion_bottom);
    cell(19, "-", "n_from_cohesion", r.n_from_cohesion);
    cell(20, "-", "mid_cohesion", r.mid_cohesion);
  }
}

void dump_pile_numbers(const char* tag, const char* type, const PileNumberList& l) {
  record(tag, type, "count " + std::to_string(l.count));
  std::string s;
  for (int i = 0; i < l.count; ++i) {
    if (i % 12 == 0) {
      if (!s.empty()) out(s + "\n");
      s = "  [" + std::to_string(i) + "]";
      s.resize(8, ' ');
    }
    s += " " + std::to_string(l.numbers[static_cast<std::size_t>(i)]);
  }
  if (!s.empty()) out(s + "\n");
}

void dump_forces(const char* tag, const char* type, const RecordList<OtherForceRecord, kMaxOtherForces>& l) {
  record(tag, type, "rows " + std::to_string(l.count));
  for (int i = 0; i < l.count; ++i) {
    const auto& r = l.rows[static_cast<std::size_t>(i)];
    out("  row " + std::to_string(i) + "\n");
    field("s0", "name", r.name, 4);
    field("1", "force", r.force, 4);
    field("2", "height", r.height, 4);
  }
}

void dump_moments(const char* ntag, const char* dtag, const KopmnRecord& n, const KopmdRecord& d) {
  record(ntag, "KopmnRecord");
  field("1", "count", n.count);
  int last = n.count - 1;
  for (int i = 0; i < kMaxMomentDepths; ++i)
    if (d.depth[static_cast<std::size_t>(i)] != 0.0 && i > last) last = i;
  record(dtag, "KopmdRecord", "depths 0.." + std::to_string(last));
  for (int i = 0; i <= last; ++i)
    field("2", "depth[" + std::to_string(i) + "]" + (d.given[static_cast<std::size_t>(i)] ? "" : " (no line)"),
          d.depth[static_cast<std::size_t>(i)]);
}

void dump() {
  const CalInput& c = cal_input;
  out("calculation input " + g_path + "\n");

  record("versi", "VersiRecord");
  field("s0", "version_text", c.versi.version_text);
  field("1", "version_number", c.versi.version_number);

  record("gyonm", "GyonmRecord");
  field("s0", "title", c.gyonm.title);

  const SwdatRecord& sw = c.swdat;
  record("swdat", "SwdatRecord");
  field("1", "design_standard", sw.design_standard);
  field("2", "embedment_method", sw.embedment_method);
  field("3", "decide_by_stress", sw.decide_by_stress);
  field("4", "decide_by_head_displacement", sw.decide_by_head_displacement);
  field("5", "decide_by_seabed_reaction", sw.decide_by_seabed_reaction);
  field("6", "situations", sw.situations);
  field("7", "ground_shape", sw.ground_shape);
  field("8", "surcharge_method", sw.surcharge_method);
  field("9", "deciding_checks", sw.deciding_checks);
  field("10", "seismic_at_rwl", sw.seismic_at_rwl);
  field("11", "clay_formula_variable", sw.clay_formula_variable);
  field("12", "clay_near_seabed_rule", sw.clay_near_seabed_rule);
  field("13", "stages", sw.stages);
  field("14", "seismic_at_lwl", sw.seismic_at_lwl);
  field("15", "decide_by_seabed_displacement", sw.decide_by_seabed_displacement);
  field("16", "mode", sw.mode);

  const WavswRecord& wv = c.wavsw;
  record("wavsw", "WavswRecord");
  field("s0", "tide_name", wv.tide_name);
  field("1", "wave_formula", wv.wave_formula);
  field("2", "dissipating_works", wv.dissipating_works);
  for (int t = 0; t < 4; ++t) {
    field(slot(3 + 2 * t), "examine[" + std::to_string(t) + "]", wv.examine[static_cast<std::size_t>(t)]);
    field(slot(4 + 2 * t), "draw[" + std::to_string(t) + "]", wv.draw[static_cast<std::size_t>(t)]);
  }

  const JokenRecord& j = c.joken;
  record("joken", "JokenRecord");
  field("1", "hwl", j.hwl);
  field("2", "lwl", j.lwl);
  field("3", "residual_level_rule", j.residual_level_rule);
  field("4", "residual_water_level", j.residual_water_level);
  field("5", "land_layer_top", j.land_layer_top);
  field("6", "design_seabed[0]", j.design_seabed[0]);
  field("7", "design_seabed[1]", j.design_seabed[1]);
  field("8", "given_toe_level", j.given_toe_level);
  field("9", "calculation_lower_limit", j.calculation_lower_limit);
  field("10", "land_slope_angle", j.land_slope_angle);
  field("11", "seabed_slope_angle", j.seabed_slope_angle);
  field("12", "water_unit_weight", j.water_unit_weight);
  field("13", "land_surcharge[0]", j.land_surcharge[0]);
  field("14", "land_surcharge[1]", j.land_surcharge[1]);
  field("15", "allowable_head_displacement[0]", j.allowable_head_displacement[0]);
  field("16", "allowable_head_displacement[1]", j.allowable_head_displacement[1]);
  field("17", "pile_kind", j.pile_kind);
  field("18", "u_subkind", j.u_subkind);
  field("19", "steel_grade", j.steel_grade);
  field("20", "allowable_seabed_displacement[0]", j.allowable_seabed_displacement[0]);
  field("21", "allowable_seabed_displacement[1]", j.allowable_seabed_displacement[1]);

  const Tjkn1Record& t1 = c.tjkn1;
  record("tjkn1", "Tjkn1Record", c.tjkn1_present ? "" : "(no tjkn1 line: derived by fill_missing_tjkn1)");
  field("1", "hhwl", t1.hhwl);
  field("2", "arbitrary_tide_level", t1.arbitrary_tide_level);
  field("3", "superstructure_top", t1.superstructure_top);
  field("4", "pile_top", t1.pile_top);
  field("5", "cohesion_reference_level", t1.cohesion_reference_level);
  field("6", "allowable_head_displacement_construction", t1.allowable_head_displacement_construction);
  field("7", "yield_stress[0]", t1.yield_stress[0]);
  field("8", "yield_stress[1]", t1.yield_stress[1]);
  field("9", "yield_stress[2]", t1.yield_stress[2]);
  field("10", "construction_seabed", t1.construction_seabed);
  field("11", "young_modulus", t1.young_modulus);
  field("12", "young_modulus_exponent", t1.young_modulus_exponent);
  field("13", "allowable_seabed_displacement_construction", t1.allowable_seabed_displacement_construction);

  const NeireRecord& n = c.neire;
  record("neire", "NeireRecord");
  field("1", "sea_constant_source", n.sea_constant_source);
  field("2", "sea_n_average", n.sea_n_average);
  field("3", "sea_n_increase", n.sea_n_increase);
  field("4", "sea_ground_constant", n.sea_ground_constant);
  field("5", "seismic_input_rule", n.seismic_input_rule);
  field("6", "design_seismic_coefficient", n.design_seismic_coefficient);
  field("7", "regional_seismic_coefficient", n.regional_seismic_coefficient);
  field("8", "ground_type_factor", n.ground_type_factor);
  field("9", "importance_factor", n.importance_factor);
  field("10", "apparent_seismic_rule", n.apparent_seismic_rule);
  field("11", "apparent_seismic_coefficient", n.apparent_seismic_coefficient);
  field("12", "land_constant_source", n.land_constant_source);
  field("13", "land_n_average", n.land_n_average);
  field("14", "land_n_increase", n.land_n_increase);
  field("15", "land_ground_constant", n.land_ground_constant);

  const EkineRecord& e = c.ekine;
  record("ekine", "EkineRecord");
  field("1", "sea_n_average", e.sea_n_average);
  field("2", "sea_n_increase", e.sea_n_increase);
  field("3", "sea_ground_constant", e.sea_ground_constant);
  field("4", "land_n_average", e.land_n_average);
  field("5", "land_n_increase", e.land_n_increase);
  field("6", "land_ground_constant", e.land_ground_constant);

  const FsyokRecord& f = c.fsyok;
  record("fsyok", "FsyokRecord");
  field("1", "sea_rate_above_hwl", f.sea_rate_above_hwl);
  field("2", "sea_rate_tidal", f.sea_rate_tidal);
  field("3", "sea_rate_in_water", f.sea_rate_in_water);
  field("4", "sea_rate_in_mud", f.sea_rate_in_mud);
  field("5", "land_rate_in_air", f.land_rate_in_air);
  field("6", "land_rate_in_water", f.land_rate_in_water);
  field("7", "land_rate_in_mud", f.land_rate_in_mud);
  field("8", "allowance_water_side", f.allowance_water_side);
  field("9", "allowance_land_side", f.allowance_land_side);
  field("10", "service_life", f.service_life);
  field("11", "reduction_in_water", f.reduction_in_water);
  field("12", "reduction_in_mud", f.reduction_in_mud);
  field("13", "corroded_check", f.corroded_check);

  record("tugit", "TugitRecord");
  field("1", "embedment_inertia", c.tugit.embedment_inertia);
  field("2", "section_inertia", c.tugit.section_inertia);
  field("3", "section_modulus", c.tugit.section_modulus);

  dump_pile_numbers("tyait", "TyaitRecord", c.tyait);
  dump_pile_numbers("apdyt", "ApdytRecord", c.apdyt);

  record("josai", "JosaiRecord", "rows " + std::to_string(c.josai.count));
  for (int i = 0; i < c.josai.count; ++i) {
    const auto& r = c.josai.rows[static_cast<std::size_t>(i)];
    out("  row " + std::to_string(i) + "\n");
    field("1", "start_x", r.start_x, 4);
    field("2", "end_x", r.end_x, 4);
    field("3", "surcharge[0]", r.surcharge[0], 4);
    field("4", "surcharge[1]", r.surcharge[1], 4);
  }
  dump_forces("etcjo", "EtcjoRecord", c.etcjo);
  dump_forces("etcjs", "EtcjsRecord", c.etcjs);

  record("kokan", "KokanRecord", "rows " + std::to_string(c.kokan.count));
  for (int i = 0; i < c.kokan.count; ++i) {
    const auto& r = c.kokan.rows[static_cast<std::size_t>(i)];
    out("  row " + std::to_string(i) + "\n");
    field("1", "outer_diameter", r.outer_diameter, 4);
    field("2", "thickness", r.thickness, 4);
    field("3", "joint", r.joint, 4);
    field("4", "inertia", r.inertia, 4);
    field("5", "section_modulus", r.section_modulus, 4);
    field("6", "area", r.area, 4);
  }

  dump_layers("sdatu+ekisd", "land layers (LayerRow)", g_land);
  dump_layers("jdatu+ekijd", "sea layers (LayerRow)", g_sea);

  record("tikei", "TikeiRecord", "points " + std::to_string(c.tikei.count));
  for (int i = 0; i < c.tikei.count; ++i) {
    const auto& r = c.tikei.rows[static_cast<std::size_t>(i)];
    out("  point " + std::to_string(i) + "  x " + num(r.x) + "  y " + num(r.y) + "\n");
  }

  record("morid", "MoridRecord", "rows " + std::to_string(c.morid.count));
  for (int i = 0; i < c.morid.count; ++i) {
    const auto& r = c.morid.rows[static_cast<std::size_t>(i)];
    out("  row " + std::to_string(i) + "\n");
    field("1", "top_level", r.top_level, 4);
    field("2", "wet_unit_weight", r.wet_unit_weight, 4);
    field("3", "submerged_unit_weight", r.submerged_unit_weight, 4);
    field("4", "saturated_unit_weight", r.saturated_unit_weight, 4);
  }

  const WlvlRecord& w = c.wlvl;
  record("wlvl_", "WlvlRecord");
  field("1", "depth_option", w.depth_option);
  field("2", "mound_top", w.mound_top);
  field("3", "pressure_lower_limit", w.pressure_lower_limit);
  field("4", "front_ground_level", w.front_ground_level);
  field("5", "breaking_depth_input", w.breaking_depth_input);
  field("6", "seabed_slope_x", w.seabed_slope_x);
  for (int t = 0; t < 4; ++t)
    field(slot(7 + t), "breaking_depth[" + std::to_string(t) + "]", w.breaking_depth[static_cast<std::size_t>(t)]);

  const char* tide_tags[4] = {"hhwl_", "hwl__", "lwl__", "ewl__"};
  for (int t = 0; t < 4; ++t) {
    const TideWaveRecord& r = c.tide_wave[static_cast<std::size_t>(t)];
    record(tide_tags[t], "TideWaveRecord",
           "tide_wave[" + std::to_string(t) + "]" +
               (c.tide_wave_present[static_cast<std::size_t>(t)] ? "" : " (no line: defaults)"));
    field("1", "breaking", r.breaking);
    field("2", "significant_height", r.significant_height);
    field("3", "max_height", r.max_height);
    field("4", "length_input", r.length_input);
    field("5", "period", r.period);
    field("6", "wave_length", r.wave_length);
    field("7", "incident_angle", r.incident_angle);
    field("8", "reserved", r.reserved);
    field("9", "lambda1", r.lambda1);
    field("10", "lambda2", r.lambda2);
  }

  const NirtRecord& nt = c.nirt;
  record("nir_t", "NirtRecord");
  field("1", "hydrodynamic_pressure", nt.hydrodynamic_pressure);
  field("2", "secondary_stress_check", nt.secondary_stress_check);
  field("3", "secondary_stress_kh", nt.secondary_stress_kh);
  field("4", "clay_formula_persistent", nt.clay_formula_persistent);
  field("5", "negative_root_rule", nt.negative_root_rule);
  field("6", "land_three_quarter", nt.land_three_quarter);
  field("7", "sea_three_quarter", nt.sea_three_quarter);
  field("8", "land_loading_width", nt.land_loading_width);
  field("9", "sea_loading_width", nt.sea_loading_width);
  field("10", "land_alpha[0]", nt.land_alpha[0]);
  field("11", "land_alpha[1]", nt.land_alpha[1]);
  field("12", "sea_alpha[0]", nt.sea_alpha[0]);
  field("13", "sea_alpha[1]", nt.sea_alpha[1]);
  field("14", "secondary_stress_alpha", nt.secondary_stress_alpha);
  field("15", "secondary_load_mode", nt.secondary_load_mode);
  field("16", "secondary_load[0]", nt.secondary_load[0]);
  field("17", "secondary_load[1]", nt.secondary_load[1]);

  record("wav_t", "WavtRecord");
  field("1", "still_water_pressure", c.wavt.still_water_pressure);

  const Add1Record& a1 = c.add1;
  record("add_1", "Add1Record");
  field("1", "wall_friction_active[0]", a1.wall_friction_active[0]);
  field("2", "wall_friction_passive[0]", a1.wall_friction_passive[0]);
  field("3", "wall_friction_active[1]", a1.wall_friction_active[1]);
  field("4", "wall_friction_passive[1]", a1.wall_friction_passive[1]);
  field("5", "virtual_seabed_rule", a1.virtual_seabed_rule);
  field("6", "virtual_seabed_level[0]", a1.virtual_seabed_level[0]);
  field("7", "virtual_seabed_level[1]", a1.virtual_seabed_level[1]);

  const Add2Record& a2 = c.add2;
  record("add_2", "Add2Record", "round_half_up " + std::to_string(englib::round_half_up));
  field("1", "clay_collapse_angle_persistent[0]", a2.clay_collapse_angle_persistent[0]);
  field("2", "clay_collapse_angle_persistent[1]", a2.clay_collapse_angle_persistent[1]);
  field("3", "clay_collapse_angle_variable[0]", a2.clay_collapse_angle_variable[0]);
  field("4", "clay_collapse_angle_variable[1]", a2.clay_collapse_angle_variable[1]);
  field("5", "consolidation_coefficient", a2.consolidation_coefficient);
  field("6", "rounding_rule", a2.rounding_rule);
  field("7", "compare_clay_top_near_seabed", a2.compare_clay_top_near_seabed);
  field("8", "compare_clay_top_deep", a2.compare_clay_top_deep);

  const Add3Record& a3 = c.add3;
  record("add_3", "Add3Record");
  field("1", "liquefaction", a3.liquefaction);
  field("2", "liquefied_k_land", a3.liquefied_k_land);
  field("3", "liquefied_k_sea", a3.liquefied_k_sea);
  field("4", "sea_surcharge[0]", a3.sea_surcharge[0]);
  field("5", "sea_surcharge[1]", a3.sea_surcharge[1]);
  field("6", "pressure_by_tables", a3.pressure_by_tables);
  field("7", "embankment_collapse_angle", a3.embankment_collapse_angle);
  field("8", "seismic_decimals", a3.seismic_decimals);
  field("9", "ground_class", a3.ground_class);

  for (int k = 0; k < kNdatTables; ++k) {
    const NdatTable& t = c.ndat[static_cast<std::size_t>(k)];
    record("ndat" + std::to_string(k + 1), "NdatTable",
           "ndat[" + std::to_string(k) + "] rows " + std::to_string(t.count));
    for (int i = 0; i < t.count; ++i) {
      const NdatRow& r = t.rows[static_cast<std::size_t>(i)];
      out("  row " + std::to_string(i) + "  level " + num(r.level[0]) + " .. " + num(r.level[1]) + "  strength " +
          num(r.strength[0]) + " .. " + num(r.strength[1]) + "\n");
    }
  }

  const Cstm1Record& c1 = c.cstm1;
  record("cstm1", "Cstm1Record");
  field("1", "wall_inclination", c1.wall_inclination);
  field("2", "top_apparent_seismic_rule", c1.top_apparent_seismic_rule);
  field("3", "residual_side_water_level", c1.residual_side_water_level);
  field("4", "front_side_water_level", c1.front_side_water_level);
  field("5", "dummy_ground_length", c1.dummy_ground_length);
  field("6", "corroded_section_source", c1.corroded_section_source);
  field("7", "significant_digits", c1.significant_digits);
  field("8", "design_seismic_rounding", c1.design_seismic_rounding);
  field("9", "apparent_seismic_rounding", c1.apparent_seismic_rounding);
  field("10", "clay_n_divisor", c1.clay_n_divisor);
  field("11", "pile_length_unit", c1.pile_length_unit);

  const Cstm2Record& c2 = c.cstm2;
  record("cstm2", "Cstm2Record");
  field("1", "division_pitch", c2.division_pitch);
  field("2", "pile_tip_condition", c2.pile_tip_condition);
  field("3", "displacement_section", c2.displacement_section);
  field("4", "embedment_numerator", c2.embedment_numerator);
  field("5", "in_water_stress_moment", c2.in_water_stress_moment);
  field("6", "cathodic_protection", c2.cathodic_protection);
  field("7", "protection_rate", c2.protection_rate);
  field("8", "protection_years", c2.protection_years);
  field("9", "multilayer_embedment_rule", c2.multilayer_embedment_rule);

  dump_moments("kopmn", "kopmd", c.kopmn, c.kopmd);
  dump_moments("sopmn", "sopmd", c.sopmn, c.sopmd);

  for (int s = 0; s < 2; ++s) {
    const KbbnRecord& k = c.kbbn[static_cast<std::size_t>(s)];
    record("kbbn" + std::to_string(s), "KbbnRecord", "kbbn[" + std::to_string(s) + "]");
    field("1", "tan_phi", k.tan_phi);
    field("2", "cohesion", k.cohesion);
    field("3", "unit_weight", k.unit_weight);
    field("4", "wall_friction", k.wall_friction);
    field("5", "surcharge", k.surcharge);
    field("6", "residual_water_level", k.residual_water_level);
    field("7", "other_forces", k.other_forces);
    field("8", "seismic_kh", k.seismic_kh);
    field("9", "ground_constant", k.ground_constant);
    field("10", "yield_strength", k.yield_strength);
    field("11", "structural_analysis", k.structural_analysis);
  }

  record("skbbn", "SkbbnRecord");
  field("1", "wave_pressure", c.skbbn.wave_pressure);
  field("2", "ground_constant", c.skbbn.ground_constant);
  field("3", "yield_strength", c.skbbn.yield_strength);
  field("4", "structural_analysis", c.skbbn.structural_analysis);

  record("gsbbn", "GsbbnRecord");
  field("1", "material", c.gsbbn.material);
  field("2", "member", c.gsbbn.member);
  field("3", "structural_analysis[0]", c.gsbbn.structural_analysis[0]);
  field("4", "structural_analysis[1]", c.gsbbn.structural_analysis[1]);
}

void driver() {
  set_input_defaults();
  reset_input_lists();
  if (read_input_records(g_path, g_land, g_sea) != 0)
    fatal_error(-1, "(ERROR)-計算データファイル(" + g_path + ")がオープンできません.");
  dump();
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: calinput-dump FILE\n", stderr);
    return 2;
  }
  g_path = argv[1];
  return englib::run_tool_program("calinput-dump", driver);
}

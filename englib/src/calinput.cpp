#include "englib/calinput.h"

#include <climits>
#include <cmath>
#include <string>
#include <system_error>

#include "englib/calparsers.h"
#include "englib/frame.h"
#include "englib/inputdomain.h"
#include "englib/inputchecks.h"
#include "englib/recordline.h"
#include "englib/rounding.h"
#include "englib/runinfo.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace englib {

CalInput cal_input;
LayerTable land_layer_input;
LayerTable sea_layer_input;
LayerTable land_layers;
LayerTable sea_layers;

// ---------------------------------------------------------------------------
// Defaults and lists

int set_input_defaults() {
  cal_input = CalInput{};
  run_info = RunInfo{};
  round_half_up = cal_input.add2.rounding_rule;  // 0, as at program start
  return 0;
}

int reset_input_lists() {
  cal_input.tikei.count = 0;
  cal_input.kokan.count = 0;
  cal_input.josai.count = 0;
  cal_input.etcjo.count = 0;
  cal_input.etcjs.count = 0;
  cal_input.morid.count = 0;
  cal_input.tyait.count = 0;
  cal_input.apdyt.count = 0;
  return 0;
}

int fill_missing_tjkn1() {
  Tjkn1Record& t = cal_input.tjkn1;
  t.hhwl = 0;
  t.arbitrary_tide_level = 0;
  t.cohesion_reference_level = 0;
  t.yield_stress = {0, 0, 0};
  t.young_modulus = 0;
  t.young_modulus_exponent = 0;
  t.superstructure_top = cal_input.joken.land_layer_top;
  t.pile_top = cal_input.joken.land_layer_top;
  t.construction_seabed = cal_input.joken.design_seabed[0];
  // allowable_head_displacement_construction (slot 6) and
  // allowable_seabed_displacement_construction (slot 13) keep their values.
  cal_input.fsyok.reduction_in_water = 100.0;
  cal_input.fsyok.reduction_in_mud = 100.0;
  return 0;
}

int copy_layer_rows(const LayerTable& source, LayerTable& destination) {
  const int n = source.count;
  for (int i = 0; i < n && i < kMaxLayerRows; ++i)
    destination.rows[static_cast<std::size_t>(i)] = source.rows[static_cast<std::size_t>(i)];
  destination.count = n;
  return 0;
}

// ---------------------------------------------------------------------------
// Parsers

void input_line_error(const InputReadState& st, std::string_view what) {
  std::string text = "(ERROR)-";
  text += st.file_name;
  text += ' ';
  text += std::to_string(st.line_number);
  text += "行目: ";
  text += what;
  fatal_error(-1, text);
}

namespace {

// A field without the blanks around it.
std::string_view trimmed(std::string_view f) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!f.empty() && blank(f.front())) f.remove_prefix(1);
  while (!f.empty() && blank(f.back())) f.remove_suffix(1);
  return f;
}

// Numeric slot n as a reader of the line counts the fields after the tag.
int field_number(const SplitLine& l, int n) {
  const int p = (n >= 0 && n < SplitLine::kNumericSlots) ? l.position[static_cast<std::size_t>(n)] : 0;
  return p > 0 ? p : n;
}

// "sdatu の 2 番目の項目「単位体積重量[湿潤]」": the place in the line and the
// field as the declaration of the fields names it.
std::string field_at(const SplitLine& l, int n) {
  const std::string tag = platform::cp932_to_utf8(l.tag());
  const std::string caption = field_caption(tag, n);
  return tag + " の " + std::to_string(field_number(l, n)) + " 番目の項目" +
         (caption.empty() ? std::string() : "「" + caption + "」");
}

[[noreturn]] void bad_field(const InputReadState& st, const SplitLine& l, int n, const char* what) {
  input_line_error(st, field_at(l, n) + "(" + platform::cp932_to_utf8(trimmed(l.field(n))) + ")" + what);
}

// Slot n of a line as double / int. A field is a number from its first to
// its last non-blank character ("1O8" is not 1, "x2" is not 0) or blank,
// which reads as 0 as it always has; an int field holds a whole number.
// Anything else ends the program naming the file, the line, the record
// and the field.
struct Slots {
  const SplitLine& l;
  const InputReadState& st;

  double r(int n) const {
    const std::string_view t = trimmed(l.field(n));
    if (t.empty()) return 0.0;
    if (!platform::is_number_text(t)) bad_field(st, l, n, "が数値ではありません.");
    const double v = platform::c_atof(t);
    if (!std::isfinite(v)) bad_field(st, l, n, "が大きすぎます.");
    return v;
  }
  int i(int n) const {
    const double v = r(n);
    if (v != std::floor(v) || v < INT_MIN || v > INT_MAX) bad_field(st, l, n, "が整数ではありません.");
    return static_cast<int>(v);
  }
};

[[noreturn]] void too_many_rows(const InputReadState& st, const SplitLine& l, int capacity) {
  input_line_error(st, platform::cp932_to_utf8(l.tag()) + " の行数が上限(" + std::to_string(capacity) +
                           ")を超えています.");
}

template <typename Row, int N>
Row& next_row(RecordList<Row, N>& list, const InputReadState& st, const SplitLine& l) {
  if (list.count < 0 || list.count >= N) too_many_rows(st, l, N);
  return list.rows[static_cast<std::size_t>(list.count++)];
}

int parse_pile_numbers(const SplitLine& l, InputReadState& st, PileNumberList& list) {
  for (int n = 1; n < SplitLine::kNumericSlots && !l.empty(n); ++n) {
    if (list.count < 0 || list.count >= kMaxPileNumbers)
      input_line_error(st, platform::cp932_to_utf8(l.tag()) + " の矢板番号が上限(" +
                               std::to_string(kMaxPileNumbers) + "個)を超えています.");
    list.numbers[static_cast<std::size_t>(list.count++)] = Slots{l, st}.i(n);
  }
  return 0;
}

int parse_other_force(const SplitLine& l, InputReadState& st, RecordList<OtherForceRecord, kMaxOtherForces>& list) {
  if (l.text_raw(0).size() > kMaxOtherForceNameBytes)
    input_line_error(st, platform::cp932_to_utf8(l.tag()) + " の名称が" +
                             std::to_string(kMaxOtherForceNameBytes) + "バイトを超えています.");
  Slots s{l, st};
  OtherForceRecord& r = next_row(list, st, l);
  r.name = l.text(0);
  r.force = s.r(1);
  r.height = s.r(2);
  return 0;
}

void fill_layer_cells(const SplitLine& l, const InputReadState& st, LayerRow& row) {
  Slots s{l, st};
  row.top_level = s.r(1);
  row.wet_unit_weight = s.r(2);
  row.submerged_unit_weight = s.r(3);
  row.saturated_unit_weight = s.r(4);
  row.soil_type = s.i(5);
  row.friction_angle = s.r(6);
  row.cohesion = s.r(7);
  row.cohesion_increase = s.r(8);
  row.subgrade_method = s.i(9);
  row.n_value = s.r(10);
  row.subgrade_coefficient = s.r(11);
  row.deformation_modulus = s.r(12);
}

int parse_layer(const SplitLine& l, InputReadState& st, LayerTable& side) {
  if (side.count < 0 || side.count >= kMaxLayerRows) too_many_rows(st, l, kMaxLayerRows);
  fill_layer_cells(l, st, side.rows[static_cast<std::size_t>(side.count)]);
  ++side.count;
  return 0;
}

int parse_liquefaction(const SplitLine& l, InputReadState& st, LayerTable& side, int& index) {
  if (index < 0 || index >= kMaxLayerRows) too_many_rows(st, l, kMaxLayerRows);
  LayerRow& row = side.rows[static_cast<std::size_t>(index)];
  Slots s{l, st};
  row.liquefies = s.i(1);
  row.slurry_unit_weight = s.r(2);
  row.liquefied_n_value = s.r(3);
  row.liquefied_coefficient = s.r(4);
  row.liquefied_deformation_modulus = s.r(5);
  ++index;
  return 0;
}

int parse_moment_count(const SplitLine& l, InputReadState& st, KopmnRecord& rec) {
  const int n = Slots{l, st}.i(1);
  if (n < 0 || n > kMaxMomentDepths)
    input_line_error(st, field_at(l, 1) + "(" + std::to_string(n) + ")が0～" + std::to_string(kMaxMomentDepths) +
                             "の範囲外です.");
  rec.count = n;
  return 0;
}

int parse_moment_depth(const SplitLine& l, InputReadState& st, KopmdRecord& rec) {
  Slots s{l, st};
  const int k = s.i(1);
  if (k < 0 || k >= kMaxMomentDepths)
    input_line_error(st, field_at(l, 1) + "(" + std::to_string(k) + ")が0～" + std::to_string(kMaxMomentDepths - 1) +
                             "の範囲外です.");
  rec.depth[static_cast<std::size_t>(k)] = s.r(2);
  rec.given[static_cast<std::size_t>(k)] = true;
  return 0;
}

}  // namespace

int parse_gyonm(const SplitLine& l, InputReadState& st) {
  st.input.gyonm.title = l.text(0);
  return 0;
}

int parse_swdat(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  SwdatRecord& r = st.input.swdat;
  r.design_standard = s.i(1);
  r.embedment_method = s.i(2);
  r.decide_by_stress = s.i(3);
  r.decide_by_head_displacement = s.i(4);
  r.decide_by_seabed_reaction = s.i(5);
  r.situations = s.i(6);
  r.ground_shape = s.i(7);
  r.surcharge_method = s.i(8);
  r.deciding_checks = s.i(9);
  r.seismic_at_rwl = s.i(10);
  r.clay_formula_variable = s.i(11);
  r.clay_near_seabed_rule = s.i(12);
  r.stages = s.i(13);
  r.seismic_at_lwl = s.i(14);
  r.decide_by_seabed_displacement = s.i(15);
  r.mode = s.i(16);
  return 0;
}

int parse_wavsw(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  WavswRecord& r = st.input.wavsw;
  r.tide_name = l.text(0);
  r.wave_formula = s.i(1);
  r.dissipating_works = s.i(2);
  for (int t = 0; t < 4; ++t) {
    r.examine[static_cast<std::size_t>(t)] = s.i(3 + 2 * t);
    r.draw[static_cast<std::size_t>(t)] = s.i(4 + 2 * t);
  }
  return 0;
}

int parse_joken(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  JokenRecord& r = st.input.joken;
  r.hwl = s.r(1);
  r.lwl = s.r(2);
  r.residual_level_rule = s.i(3);
  r.residual_water_level = s.r(4);
  r.land_layer_top = s.r(5);
  r.design_seabed = {s.r(6), s.r(7)};
  r.given_toe_level = s.r(8);
  r.calculation_lower_limit = s.r(9);
  r.land_slope_angle = s.r(10);
  r.seabed_slope_angle = s.r(11);
  r.water_unit_weight = s.r(12);
  r.land_surcharge = {s.r(13), s.r(14)};
  r.allowable_head_displacement = {s.r(15), s.r(16)};
  r.pile_kind = s.i(17);
  r.u_subkind = s.i(18);
  r.steel_grade = s.i(19);
  r.allowable_seabed_displacement = {s.r(20), s.r(21)};
  return 0;
}

int parse_tjkn1(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  Tjkn1Record& r = st.input.tjkn1;
  r.hhwl = s.r(1);
  r.arbitrary_tide_level = s.r(2);
  r.superstructure_top = s.r(3);
  r.pile_top = s.r(4);
  r.cohesion_reference_level = s.r(5);
  r.allowable_head_displacement_construction = s.r(6);
  r.yield_stress = {s.r(7), s.r(8), s.r(9)};
  r.construction_seabed = s.r(10);
  r.young_modulus = s.r(11);
  r.young_modulus_exponent = s.r(12);
  r.allowable_seabed_displacement_construction = s.r(13);
  st.tjkn1_seen = true;
  return 0;
}

int parse_neire(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  NeireRecord& r = st.input.neire;
  r.sea_constant_source = s.i(1);
  r.sea_n_average = s.r(2);
  r.sea_n_increase = s.r(3);
  r.sea_ground_constant = s.r(4);
  r.seismic_input_rule = s.i(5);
  r.design_seismic_coefficient = s.r(6);
  r.regional_seismic_coefficient = s.r(7);
  r.ground_type_factor = s.r(8);
  r.importance_factor = s.r(9);
  r.apparent_seismic_rule = s.i(10);
  r.apparent_seismic_coefficient = s.r(11);
  r.land_constant_source = s.i(12);
  r.land_n_average = s.r(13);
  r.land_n_increase = s.r(14);
  r.land_ground_constant = s.r(15);
  return 0;
}

int parse_ekine(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  EkineRecord& r = st.input.ekine;
  r.sea_n_average = s.r(1);
  r.sea_n_increase = s.r(2);
  r.sea_ground_constant = s.r(3);
  r.land_n_average = s.r(4);
  r.land_n_increase = s.r(5);
  r.land_ground_constant = s.r(6);
  return 0;
}

int parse_fsyok(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  FsyokRecord& r = st.input.fsyok;
  r.sea_rate_above_hwl = s.r(1);
  r.sea_rate_tidal = s.r(2);
  r.sea_rate_in_water = s.r(3);
  r.sea_rate_in_mud = s.r(4);
  r.land_rate_in_air = s.r(5);
  r.land_rate_in_water = s.r(6);
  r.land_rate_in_mud = s.r(7);
  r.allowance_water_side = s.r(8);
  r.allowance_land_side = s.r(9);
  r.service_life = s.r(10);
  r.reduction_in_water = s.r(11);
  r.reduction_in_mud = s.r(12);
  r.corroded_check = s.i(13);
  return 0;
}

int parse_tugit(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  TugitRecord& r = st.input.tugit;
  r.embedment_inertia = s.r(1);
  r.section_inertia = s.r(2);
  r.section_modulus = s.r(3);
  return 0;
}

int parse_tyait(const SplitLine& l, InputReadState& st) { return parse_pile_numbers(l, st, st.input.tyait); }
int parse_apdyt(const SplitLine& l, InputReadState& st) { return parse_pile_numbers(l, st, st.input.apdyt); }

int parse_josai(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  JosaiRecord& r = next_row(st.input.josai, st, l);
  r.start_x = s.r(1);
  r.end_x = s.r(2);
  r.surcharge = {s.r(3), s.r(4)};
  return 0;
}

int parse_etcjo(const SplitLine& l, InputReadState& st) { return parse_other_force(l, st, st.input.etcjo); }
int parse_etcjs(const SplitLine& l, InputReadState& st) { return parse_other_force(l, st, st.input.etcjs); }

int parse_kokan(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  KokanRecord& r = next_row(st.input.kokan, st, l);
  r.outer_diameter = s.r(1);
  r.thickness = s.r(2);
  r.joint = s.r(3);
  r.inertia = s.r(4);
  r.section_modulus = s.r(5);
  r.area = s.r(6);
  return 0;
}

int parse_sdatu(const SplitLine& l, InputReadState& st) { return parse_layer(l, st, st.land); }
int parse_jdatu(const SplitLine& l, InputReadState& st) { return parse_layer(l, st, st.sea); }
int parse_ekisd(const SplitLine& l, InputReadState& st) {
  return parse_liquefaction(l, st, st.land, st.land_liquefaction_index);
}
int parse_ekijd(const SplitLine& l, InputReadState& st) {
  return parse_liquefaction(l, st, st.sea, st.sea_liquefaction_index);
}

int parse_tikei(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  TikeiRecord& r = next_row(st.input.tikei, st, l);
  r.x = s.r(1);
  r.y = s.r(2);
  return 0;
}

int parse_morid(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  MoridRecord& r = next_row(st.input.morid, st, l);
  r.top_level = s.r(1);
  r.wet_unit_weight = s.r(2);
  r.submerged_unit_weight = s.r(3);
  r.saturated_unit_weight = s.r(4);
  return 0;
}

int parse_wlvl(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  WlvlRecord& r = st.input.wlvl;
  r.depth_option = s.i(1);
  r.mound_top = s.r(2);
  r.pressure_lower_limit = s.r(3);
  r.front_ground_level = s.r(4);
  r.breaking_depth_input = s.i(5);
  r.seabed_slope_x = s.r(6);
  r.breaking_depth = {s.r(7), s.r(8), s.r(9), s.r(10)};
  return 0;
}

int parse_tide_wave(const SplitLine& l, InputReadState& st, int tide) {
  Slots s{l, st};
  TideWaveRecord& r = st.input.tide_wave.at(static_cast<std::size_t>(tide));
  r.breaking = s.i(1);
  r.significant_height = s.r(2);
  r.max_height = s.r(3);
  r.length_input = s.i(4);
  r.period = s.r(5);
  r.wave_length = s.r(6);
  r.incident_angle = s.r(7);
  r.reserved = s.r(8);
  r.lambda1 = s.r(9);
  r.lambda2 = s.r(10);
  st.input.tide_wave_present.at(static_cast<std::size_t>(tide)) = true;
  return 0;
}

int parse_nirt(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  NirtRecord& r = st.input.nirt;
  r.hydrodynamic_pressure = s.i(1);
  r.secondary_stress_check = s.i(2);
  r.secondary_stress_kh = s.r(3);
  r.clay_formula_persistent = s.i(4);
  r.negative_root_rule = s.i(5);
  r.land_three_quarter = s.i(6);
  r.sea_three_quarter = s.i(7);
  r.land_loading_width = s.r(8);
  r.sea_loading_width = s.r(9);
  r.land_alpha = {s.r(10), s.r(11)};
  r.sea_alpha = {s.r(12), s.r(13)};
  r.secondary_stress_alpha = s.r(14);
  r.secondary_load_mode = s.i(15);
  r.secondary_load = {s.r(16), s.r(17)};
  return 0;
}

int parse_wavt(const SplitLine& l, InputReadState& st) {
  st.input.wavt.still_water_pressure = Slots{l, st}.i(1);
  return 0;
}

int parse_versi(const SplitLine& l, InputReadState& st) {
  st.input.versi.version_text = l.text(0);
  st.input.versi.version_number = Slots{l, st}.i(1);
  return 0;
}

int parse_add_1(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  Add1Record& r = st.input.add1;
  r.wall_friction_active = {s.r(1), s.r(3)};
  r.wall_friction_passive = {s.r(2), s.r(4)};
  r.virtual_seabed_rule = s.i(5);
  r.virtual_seabed_level = {s.r(6), s.r(7)};
  return 0;
}

int parse_add_2(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  Add2Record& r = st.input.add2;
  r.clay_collapse_angle_persistent = {s.r(1), s.r(2)};
  r.clay_collapse_angle_variable = {s.r(3), s.r(4)};
  r.consolidation_coefficient = s.r(5);
  r.rounding_rule = s.i(6);
  r.compare_clay_top_near_seabed = s.i(7);
  r.compare_clay_top_deep = s.i(8);
  round_half_up = r.rounding_rule;
  return 0;
}

int parse_add_3(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  Add3Record& r = st.input.add3;
  r.liquefaction = s.i(1);
  r.liquefied_k_land = s.r(2);
  r.liquefied_k_sea = s.r(3);
  r.sea_surcharge = {s.r(4), s.r(5)};
  r.pressure_by_tables = s.i(6);
  r.embankment_collapse_angle = s.i(7);
  r.seismic_decimals = s.i(8);
  r.ground_class = s.i(9);
  return 0;
}

int parse_ndat(const SplitLine& l, InputReadState& st, int table) {
  NdatTable& t = st.input.ndat.at(static_cast<std::size_t>(table));
  if (t.count < 0 || t.count >= kMaxNdatRows) too_many_rows(st, l, kMaxNdatRows);
  Slots s{l, st};
  NdatRow& r = t.rows[static_cast<std::size_t>(t.count++)];
  r.level = {s.r(1), s.r(2)};
  r.strength = {s.r(3), s.r(4)};
  return 0;
}

int parse_cstm1(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  Cstm1Record& r = st.input.cstm1;
  r.wall_inclination = s.r(1);
  r.top_apparent_seismic_rule = s.i(2);
  r.residual_side_water_level = s.i(3);
  r.front_side_water_level = s.i(4);
  r.dummy_ground_length = s.r(5);
  r.corroded_section_source = s.i(6);
  r.significant_digits = s.i(7);
  r.design_seismic_rounding = s.i(8);
  r.apparent_seismic_rounding = s.i(9);
  r.clay_n_divisor = s.r(10);
  r.pile_length_unit = s.r(11);
  return 0;
}

int parse_cstm2(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  Cstm2Record& r = st.input.cstm2;
  r.division_pitch = s.r(1);
  r.pile_tip_condition = s.i(2);
  r.displacement_section = s.i(3);
  r.embedment_numerator = s.r(4);
  r.in_water_stress_moment = s.i(5);
  r.cathodic_protection = s.i(6);
  r.protection_rate = s.r(7);
  r.protection_years = s.r(8);
  r.multilayer_embedment_rule = s.i(9);
  return 0;
}

int parse_kopmn(const SplitLine& l, InputReadState& st) { return parse_moment_count(l, st, st.input.kopmn); }
int parse_kopmd(const SplitLine& l, InputReadState& st) { return parse_moment_depth(l, st, st.input.kopmd); }
int parse_sopmn(const SplitLine& l, InputReadState& st) { return parse_moment_count(l, st, st.input.sopmn); }
int parse_sopmd(const SplitLine& l, InputReadState& st) { return parse_moment_depth(l, st, st.input.sopmd); }

int parse_kbbn(const SplitLine& l, InputReadState& st, int set) {
  Slots s{l, st};
  KbbnRecord& r = st.input.kbbn.at(static_cast<std::size_t>(set));
  r.tan_phi = s.r(1);
  r.cohesion = s.r(2);
  r.unit_weight = s.r(3);
  r.wall_friction = s.r(4);
  r.surcharge = s.r(5);
  r.residual_water_level = s.r(6);
  r.other_forces = s.r(7);
  r.seismic_kh = s.r(8);
  r.ground_constant = s.r(9);
  r.yield_strength = s.r(10);
  r.structural_analysis = s.r(11);
  return 0;
}

int parse_skbbn(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  SkbbnRecord& r = st.input.skbbn;
  r.wave_pressure = s.r(1);
  r.ground_constant = s.r(2);
  r.yield_strength = s.r(3);
  r.structural_analysis = s.r(4);
  return 0;
}

int parse_gsbbn(const SplitLine& l, InputReadState& st) {
  Slots s{l, st};
  GsbbnRecord& r = st.input.gsbbn;
  r.material = s.r(1);
  r.member = s.r(2);
  r.structural_analysis = {s.r(3), s.r(4)};
  return 0;
}

// ---------------------------------------------------------------------------
// The tag table

namespace {
template <int (*F)(const SplitLine&, InputReadState&)>
int plain(const SplitLine& l, InputReadState& st, int) {
  return F(l, st);
}
}  // namespace

const std::array<InputTag, kInputTagCount> input_tags = {{
    {"gyonm", plain<parse_gyonm>, 0},
    {"swdat", plain<parse_swdat>, 0},
    {"wavsw", plain<parse_wavsw>, 0},
    {"joken", plain<parse_joken>, 0},
    {"tjkn1", plain<parse_tjkn1>, 0},
    {"neire", plain<parse_neire>, 0},
    {"ekine", plain<parse_ekine>, 0},
    {"fsyok", plain<parse_fsyok>, 0},
    {"tugit", plain<parse_tugit>, 0},
    {"tyait", plain<parse_tyait>, 0},
    {"apdyt", plain<parse_apdyt>, 0},
    {"josai", plain<parse_josai>, 0},
    {"etcjo", plain<parse_etcjo>, 0},
    {"etcjs", plain<parse_etcjs>, 0},
    {"kokan", plain<parse_kokan>, 0},
    {"sdatu", plain<parse_sdatu>, 0},
    {"jdatu", plain<parse_jdatu>, 0},
    {"ekisd", plain<parse_ekisd>, 0},
    {"ekijd", plain<parse_ekijd>, 0},
    {"tikei", plain<parse_tikei>, 0},
    {"morid", plain<parse_morid>, 0},
    {"wlvl_", plain<parse_wlvl>, 0},
    {"hhwl_", parse_tide_wave, 0},
    {"hwl__", parse_tide_wave, 1},
    {"lwl__", parse_tide_wave, 2},
    {"ewl__", parse_tide_wave, 3},
    {"nir_t", plain<parse_nirt>, 0},
    {"wav_t", plain<parse_wavt>, 0},
    {"versi", plain<parse_versi>, 0},
    {"add_1", plain<parse_add_1>, 0},
    {"add_2", plain<parse_add_2>, 0},
    {"add_3", plain<parse_add_3>, 0},
    {"ndat1", parse_ndat, 0},
    {"ndat2", parse_ndat, 1},
    {"ndat3", parse_ndat, 2},
    {"ndat4", parse_ndat, 3},
    {"ndat5", parse_ndat, 4},
    {"ndat6", parse_ndat, 5},
    {"ndat7", parse_ndat, 6},
    {"ndat8", parse_ndat, 7},
    {"cstm1", plain<parse_cstm1>, 0},
    {"cstm2", plain<parse_cstm2>, 0},
    {"kopmn", plain<parse_kopmn>, 0},
    {"kopmd", plain<parse_kopmd>, 0},
    {"sopmn", plain<parse_sopmn>, 0},
    {"sopmd", plain<parse_sopmd>, 0},
    {"kbbn0", parse_kbbn, 0},
    {"kbbn1", parse_kbbn, 1},
    {"skbbn", plain<parse_skbbn>, 0},
    {"gsbbn", plain<parse_gsbbn>, 0},
}};

const InputTag* find_input_tag(std::string_view tag) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const InputTag& t : input_tags) {
    std::string_view name(t.tag);
    if (name.size() != tag.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(tag[i]) == name[i];
    if (same) return &t;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Reading

int read_input_records(const std::filesystem::path& path, LayerTable& land_buffer, LayerTable& sea_buffer) {
  std::error_code ec;
  if (path.empty() || std::filesystem::is_directory(path, ec)) return 1;
  platform::LineReader in(path);
  if (!in.is_open()) return 1;

  reset_input_lists();
  for (NdatTable& t : cal_input.ndat) t.count = 0;
  // What this file gives, not an earlier one.
  cal_input.tide_wave_present = {};
  cal_input.kopmd.given = {};
  cal_input.sopmd.given = {};
  land_buffer = LayerTable{};
  sea_buffer = LayerTable{};

  InputReadState st{cal_input, land_buffer, sea_buffer, path.filename().string()};
  SplitLine line;
  for (;;) {
    line.clear();
    const int r = read_record_line(in, st.file_name, line);
    if (r == -1) break;
    if (r == 1) continue;
    st.line_number = in.line_number();
    if (const InputTag* t = find_input_tag(line.tag())) t->parse(line, st, t->index);
  }
  cal_input.tjkn1_present = st.tjkn1_seen;
  if (!st.tjkn1_seen) fill_missing_tjkn1();
  return 0;
}

int load_calculation_input() {
  set_input_defaults();
  reset_input_lists();
  read_run_info(run_info);
  if (read_input_records(kCalInputFile, land_layer_input, sea_layer_input) != 0)
    fatal_error(-1, kCalInputOpenError);
  refuse_unusable_input(cal_input, land_layer_input, sea_layer_input);
  copy_layer_rows(land_layer_input, land_layers);
  copy_layer_rows(sea_layer_input, sea_layers);
  return 0;
}

}  // namespace englib

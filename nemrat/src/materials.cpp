#include "nemrat/materials.h"

#include <cmath>
#include <string>

#include "designrules/corrosion.h"
#include "designrules/input_limits.h"
#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/rounding.h"
#include "nemrat/candidates.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace nemrat {

DesignValues design_values;
CorrosionAllowances corrosion;

namespace {

double round_to(double x, int decimals) { return englib::round_digits(x, decimals); }

double default_yield_strength(int pile_kind, int material_switch) {
  switch (pile_kind) {
    case 4:
      if (material_switch == 1) return 235.0;
      if (material_switch == 2) return 315.0;
      englib::fatal_error(-1, "鋼管矢板・鋼管杭では無効な材質のスイッチが選択されています.");
    case 3:
    case 10:
      if (material_switch == 1) return 295.0;
      if (material_switch == 2) return 390.0;
      return 430.0;
    default:  // kinds 1 and 2
      if (material_switch == 1) return 295.0;
      if (material_switch == 2) return 390.0;
      englib::fatal_error(-1, "U形・Z形鋼矢板では無効な材質のスイッチが選択されています.");
  }
}

double given_or(double given, double fallback) { return given > 0 ? given : fallback; }

// The name as "%-32s" lays it out in CP932 bytes.
std::string padded_name(const std::string& name) {
  std::string s = name;
  const std::size_t size = platform::cp932_size(name);
  if (size < 32) s.append(32 - size, ' ');
  return s;
}

}  // namespace

int set_yield_strength(int /*material_switch*/, std::array<double, 3>& yield_strength,
                       std::array<double, 3>& reference_yield) {
  if (kind_flag == 1) return 0;
  const englib::CalInput& in = englib::cal_input;
  const double fallback = default_yield_strength(in.joken.pile_kind, in.joken.steel_grade);
  reference_yield = {0.0, 0.0, 0.0};
  const auto& given = in.tjkn1.yield_stress;
  if (stage == 1) {
    yield_strength = {given_or(given[2], fallback), 0.0, 0.0};
    return 0;
  }
  yield_strength = {given_or(given[0], fallback), given_or(given[1], fallback), given_or(given[2], fallback)};
  reference_yield.fill(yield_strength[0]);
  return 0;
}

int apply_partial_factors(double f0, double f1, double f2, const std::array<double, 3>& yield_strength,
                          std::array<double, 3>& design_strength, std::array<double, 3>& material_factors) {
  material_factors = {f0, f1, f2};
  for (std::size_t i = 0; i < 3; ++i) design_strength[i] = round_to(yield_strength[i] * material_factors[i], 1);
  design_values.allowable_joint_stress =
      compute_ratio(englib::cal_input.gsbbn.material, design_values.reference_yield[0]);
  return 0;
}

double compute_ratio(double a, double b) {
  // A factor of 0 leaves the allowable stress at 0 rather than infinite.
  if (a == 0.0) return 0.0;
  return round_to(b / a, 1);
}

int set_allowable_displacements() {
  const englib::CalInput& in = englib::cal_input;
  DesignValues& d = design_values;
  if (stage == 1) {
    d.allowable_head_displacement.fill(in.tjkn1.allowable_head_displacement_construction);
    d.allowable_seabed_displacement.fill(in.tjkn1.allowable_seabed_displacement_construction);
  } else {
    d.allowable_head_displacement = in.joken.allowable_head_displacement;
    d.allowable_seabed_displacement = in.joken.allowable_seabed_displacement;
  }
  return 0;
}

int set_young_modulus(int /*material_switch*/, double& young_value, double& young_exponent,
                      double& young_modulus) {
  const englib::CalInput& in = englib::cal_input;
  young_value = in.tjkn1.young_modulus;
  young_exponent = in.tjkn1.young_modulus_exponent;
  if (young_value < 0.001) {
    young_value = kind_flag == 0 ? designrules::kSteelYoungsModulus : designrules::kConcreteYoungsModulus;
    young_exponent = 0.0;
  }
  young_modulus = young_value * std::pow(10.0, young_exponent);
  return 0;
}

int set_moment_capacities(int candidate, std::array<double, 3>& design_strength, double f) {
  if (kind_flag != 1) return 0;
  const PileCandidate& c = pile_candidates.at(static_cast<std::size_t>(candidate));
  const double mcr = c.cracking_moment;
  const bool port = c.pc_type == 1;
  if (stage == 1) {
    design_strength = {port ? c.capacity[0] * f : 2.0 * mcr * f, 0.0, 0.0};
  } else if (port) {
    design_strength = {c.capacity[0] * f, c.capacity[1] * f, c.capacity[0] * f};
  } else {
    design_strength = {mcr * f, 2.0 * mcr * f, 2.0 * mcr * f};
  }
  return 0;
}

int fill_corrosion_inputs(int user_section) {
  const englib::CalInput& in = englib::cal_input;
  CorrosionAllowances& c = corrosion;
  c.concrete = kind_flag;
  c.allowance_mode = in.swdat.mode == 0 ? in.swdat.design_standard : 3;
  c.stage = stage;
  c.mud_zone_only = in.fsyok.corroded_check;
  c.rate_a = std::fmax(in.fsyok.sea_rate_tidal, in.fsyok.sea_rate_in_water);
  c.rate_b = in.fsyok.sea_rate_in_mud;
  c.rate_c = in.fsyok.land_rate_in_water;
  c.rate_d = in.fsyok.land_rate_in_mud;
  c.service_life = in.fsyok.service_life;
  c.given_front = in.fsyok.allowance_water_side;
  c.given_back = in.fsyok.allowance_land_side;
  c.retention_a = in.fsyok.reduction_in_water;
  c.retention_b = in.fsyok.reduction_in_mud;
  c.protection_zone = in.cstm2.cathodic_protection;
  // The input gives the protection rate in percent.
  c.protection_efficiency = in.cstm2.protection_rate / 100.0;
  c.protection_years = in.cstm2.protection_years;
  c.user_section = user_section;
  return 0;
}

int compute_corrosion_allowance() {
  CorrosionAllowances& c = corrosion;
  auto& a = c.allowance;
  c.exchanged = {0, 0};

  if (c.concrete == 1) {
    a = {0, 0, 0, 0};
    c.corrosion_case_count = -1;
    return 0;
  }
  if (c.user_section != 0) {
    a = {0, 0, 0, 0};
    int count = 0;
    if (std::fabs(c.retention_a - c.retention_b) < 0.001) count = 1;
    if (std::fabs(c.retention_a - 100.0) < 0.001 && std::fabs(c.retention_b - 100.0) < 0.001) count = -1;
    // The construction stage examines no corroded section.
    if (c.stage == 1) count = -1;
    c.corrosion_case_count = count;
    return 0;
  }

  if (c.allowance_mode == 1 || c.allowance_mode == 2) {
    const double life = c.service_life;
    if (c.protection_zone > 0) {
      if (life - c.protection_years < 0)
        englib::fatal_error(-1,
                            "(ERROR)-実際の耐用年数よりも電気防食年数の方が長くなっています.\n\n"
                            "電気防食年数は耐用年数以内にして下さい.");
      if (c.mud_zone_only == 1 && c.protection_zone == 1)
        englib::fatal_error(-1, "(ERROR)-腐食後の検討が海底泥層中のみで電気防食が海中部のみに設定されています.");
      if (c.protection_efficiency < 0.0 || c.protection_efficiency > 1.0)
        englib::fatal_error(-1, "(ERROR)-電気防食率は0～100%の範囲で指定して下さい.");
    }
    const designrules::CorrosionInputs worked{{c.rate_a, c.rate_b, c.rate_c, c.rate_d},
                                              life,
                                              c.protection_zone,
                                              c.protection_efficiency,
                                              c.protection_years,
                                              c.mud_zone_only == 1};
    a = designrules::corrosion_allowances(worked, englib::round_half_up).allowance;
  } else {
    a = {c.given_front, c.given_front, c.given_back, c.given_back};
  }
  for (double v : a)
    if (v < 0.0)
      englib::fatal_error(-1,
                          "(ERROR)-腐食しろが負の値になりました.\n\n腐食速度・耐用年数・腐食しろの入力値を確認して下さい.");

  for (std::size_t i = 0; i < 2; ++i) {
    if (a[i] < a[i + 2]) {
      std::swap(a[i], a[i + 2]);
      c.exchanged[i] = 1;
    }
  }

  if (c.stage == 1) {
    c.corrosion_case_count = -1;
    return 0;
  }
  int count = 0;
  if (c.mud_zone_only == 1) {
    a[0] = a[1];
    a[2] = a[3];
    count = 1;
  }
  if (std::fabs(a[0] - a[1]) < 0.001 && std::fabs(a[2] - a[3]) < 0.001) count = 1;
  if (a[0] < 0.001 && a[1] < 0.001 && a[2] < 0.001 && a[3] < 0.001) count = -1;
  c.corrosion_case_count = count;
  return 0;
}

std::string corrosion_too_large_message() {
  const CorrosionAllowances& c = corrosion;
  const auto& a = c.allowance;
  std::string from;
  if (c.user_section != 0) {
    from = platform::cformat("矢板の低減率[海中部](%g%%)・矢板の低減率[海底泥層中](%g%%)の断面", c.retention_a, c.retention_b);
  } else {
    // Each zone's pair as the faces took it, before the larger was put first.
    auto face = [&](std::size_t zone, bool water) { return (c.exchanged[zone] == 1) == water ? a[zone + 2] : a[zone]; };
    const std::string allowances = platform::cformat("(海中部 水側%.2lfmm・陸側%.2lfmm、海底泥層中 水側%.2lfmm・陸側%.2lfmm)",
                                                     face(0, true), face(0, false), face(1, true), face(1, false));
    if (c.allowance_mode == 1 || c.allowance_mode == 2) {
      from = platform::cformat("耐用年数(%g年)", c.service_life);
      if (c.protection_zone > 0)
        from += platform::cformat("・電気防食率(%g%%)・電気防食有効年数(%g年)", 100.0 * c.protection_efficiency,
                                  c.protection_years);
      from += "と腐食速度から求めた腐食しろ" + allowances + "の後";
    } else {
      from = platform::cformat("腐食しろ[水側](%gmm)・腐食しろ[陸側](%gmm)の後", c.given_front, c.given_back);
    }
  }
  return "(ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません." + from +
         "に断面の残る矢板がありません.";
}

int warn_corrosion_limits(double table_max_allowance, double table_min_z, int case_count,
                          int user_section, double allowance, double corroded_z,
                          const std::string& pile_name) {
  const int kind = englib::cal_input.joken.pile_kind;
  if (case_count < 0 || user_section != 0) return 0;
  if (kind != 1 && kind != 2 && kind != 3 && kind != 10) return 0;
  std::string text;
  if (allowance > table_max_allowance) {
    text = "[" + padded_name(pile_name) + "]\n" +
           platform::cformat("腐食しろ(計算) t1=%8.3lfmm > 腐食しろ(最大) t1=%8.3lfmm", allowance,
                             table_max_allowance) +
           "\n\n腐食しろが断面性能表の最大値を越えています.\n計算を続行しますか？";
  } else if (corroded_z < table_min_z) {
    text = "[" + padded_name(pile_name) + "]\n" +
           platform::cformat("断面係数(計算) Z=%10.0lfcm3/m < 断面係数(最小) Z=約%10.0lfcm3/m", corroded_z,
                             table_min_z) +
           "\n\n腐食後のＺが断面性能表の範囲外の可能性があります.\n計算を続行しますか？";
  } else {
    return 0;
  }
  englib::ask_or_exit("waring", text);
  return 1;
}

}  // namespace nemrat

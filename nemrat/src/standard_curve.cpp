#include "nemrat/standard_curve.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/resultcheck.h"
#include "englib/recordline.h"
#include "englib/rounding.h"
#include "nemrat/chang.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"
#include "nemrat/stress.h"
#include "nemrat/transfer_matrix.h"
#include "platform/binio.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace nemrat {

CurvePart curve_part;

namespace {

constexpr double kReferenceHeight = 1.0;
constexpr double kReferenceRigidity = 10000.0;
constexpr double kConstantDivisor = 1000.0;
constexpr double kUnset = -999.9;

double round_to(double x, int decimals) { return englib::round_digits(x, decimals); }
std::size_t u(int i) { return static_cast<std::size_t>(i); }

struct Exponents {
  double ts, moment, slope, displacement;
};
Exponents exponents_of(int method) {
  if (method == 5) return {7, 8, 9, 10};
  return {5, 6, 7, 8};
}

// log10 of a ratio that the method needs positive.
double log_of_positive(double v, const char* what) {
  if (!(v > 0.0))
    englib::fatal_error(-1, std::string("(ERROR)-標準曲線法で") + what + "が0.0以下となり対数が求まりません.");
  return std::log10(v);
}

// The ground constant of the case into design_values; returns K.
double ground_constant(int s, int p, double f2) {
  const englib::CalInput& in = englib::cal_input;
  DesignValues& d = design_values;
  const auto si = u(s);
  int mode = 0;
  double first = 0;
  double second = 0;
  double input = 0;
  int quarter = 0;
  if (stage == 0) {
    mode = in.neire.sea_constant_source;
    first = in.neire.sea_n_average;
    second = in.neire.sea_n_increase;
    input = in.neire.sea_ground_constant;
    quarter = in.nirt.sea_three_quarter;
  } else {
    mode = in.neire.land_constant_source;
    first = in.neire.land_n_average;
    second = in.neire.land_n_increase;
    input = in.neire.land_ground_constant;
    quarter = in.nirt.land_three_quarter;
  }
  // The liquefied case of the variable situation has its own constant.
  if (stage == 0 && s == 1 && in.add3.liquefaction == 1) {
    first = in.ekine.sea_n_average;
    second = in.ekine.sea_n_increase;
    input = in.ekine.sea_ground_constant;
  }
  d.curve_constant_mode = mode;
  d.curve_first_source[si] = first;
  d.curve_second_source[si] = second;
  d.curve_constant_input[si] = input;
  d.case_factor_second[si][u(p)] = f2;
  double k = round_to(f2 * input, 1);
  if (p == 1) d.curve_constant_factored[si] = k;
  if (quarter != 0) k = round_to(k * 3.0 / 4.0, 1);
  if (p == 1) d.curve_constant_reduced[si] = k;
  if (k < 0.0001) englib::fatal_error(-1, "(ERROR)-K値が0.0となっています.");
  return k;
}

}  // namespace

int alloc_curve_memory(int s) {
  (void)s;
  curve_part = CurvePart{};
  curve_part.reference_height = kReferenceHeight;
  curve_part.reference_rigidity = kReferenceRigidity;
  curve_part.constant_divisor = kConstantDivisor;
  return 0;
}

int free_curve_memory() {
  curve_part = CurvePart{};
  return 0;
}

CurveBracket lookup_standard_curve(const char* table, double log_ts) {
  platform::LineReader in(table);
  if (!in.is_open()) englib::fatal_error(41);
  englib::SplitLine line;
  CurveBracket b;
  bool have_upper = false;
  for (;;) {
    line.clear();
    const int r = englib::read_record_line(in, table, line);
    if (r < 0) break;
    if (r == 1) continue;
    if (line.field_count < 7)
      englib::fatal_error(-1, platform::cformat("(ERROR)-基準曲線表ファイル(%s)の%zu行目の数値が足りません.", table,
                                                in.line_number()));
    const CurveRow row{line.real(0), line.real(2), line.real(3), line.real(4), line.real(6)};
    if (row.log_ts >= log_ts) {
      b.upper = row;
      have_upper = true;
      continue;
    }
    if (!have_upper) break;
    b.lower = row;
    return b;
  }
  englib::fatal_error(42);
}

double compute_curve_term(double x, double y) {
  return round_to(x - y + 2.0 * curve_part.values.log_constant, curve_decimals);
}

double interpolate_curve(double a, double b, double c, double d, double e) {
  return round_to(a + (b - c) * d / e, curve_decimals);
}

void compute_curve_column(int method, int c, int j, double force, double ei) {
  CurveValues& v = curve_part.values;
  CurveLookup& l = curve_part.lookup;
  const int cd = curve_decimals;
  const auto ci = u(c);
  const auto jj = u(j);
  const Exponents e = exponents_of(method);
  v.rigidity_ratio[ci][jj] = round_to(round_to(ei * 0.0001, 3) * 10000.0 / curve_part.reference_rigidity, 3);
  v.log_rigidity[ci][jj] = round_to(log_of_positive(v.rigidity_ratio[ci][jj], "曲げ剛性の比"), cd);
  const double lr = v.log_rigidity[ci][jj];
  v.term_ts[ci][jj] = compute_curve_term(e.ts * v.log_height, lr);
  v.term_moment[ci][jj] = compute_curve_term(e.moment * v.log_height, lr);
  v.term_slope[ci][jj] = compute_curve_term(e.slope * v.log_height, 2.0 * lr);
  v.term_displacement[ci][jj] = compute_curve_term(e.displacement * v.log_height, 2.0 * lr);
  l.log_ts[ci][jj] = round_to(log_of_positive(force, "外力の合力(P)") - v.term_ts[ci][jj], cd);

  const CurveBracket b = lookup_standard_curve(method == 5 ? kCurveTableS : kCurveTableC, l.log_ts[ci][jj]);
  l.table_log_ts[ci][jj] = {b.upper.log_ts, b.lower.log_ts};
  l.table_moment[ci][jj] = {b.upper.moment, b.lower.moment};
  l.table_depth[ci][jj] = {b.upper.depth, b.lower.depth};
  l.table_displacement[ci][jj] = {b.upper.displacement, b.lower.displacement};
  l.table_slope[ci][jj] = {b.upper.slope, b.lower.slope};
  const double x = l.log_ts[ci][jj];
  const double span = b.upper.log_ts - b.lower.log_ts;
  auto at = [&](double upper, double lower) { return interpolate_curve(lower, x, b.lower.log_ts, upper - lower, span); };
  v.curve_moment[ci][jj] = at(b.upper.moment, b.lower.moment);
  v.curve_depth[ci][jj] = at(b.upper.depth, b.lower.depth);
  v.curve_displacement[ci][jj] = at(b.upper.displacement, b.lower.displacement);
  v.curve_slope[ci][jj] = at(b.upper.slope, b.lower.slope);

  v.log_moment[ci][jj] = v.curve_moment[ci][jj] + v.term_moment[ci][jj];
  v.log_depth[ci][jj] = v.curve_depth[ci][jj] + v.log_height;
  v.log_displacement[ci][jj] = v.curve_displacement[ci][jj] + v.term_displacement[ci][jj];
  v.log_slope[ci][jj] = v.curve_slope[ci][jj] + v.term_slope[ci][jj];
  v.moment[ci][jj] = round_to(std::pow(10.0, v.log_moment[ci][jj]), 3);
  v.depth[ci][jj] = round_to(std::pow(10.0, v.log_depth[ci][jj]), 3);
  v.seabed_displacement[ci][jj] = round_to(100.0 * std::pow(10.0, v.log_displacement[ci][jj]), 3);
  v.seabed_slope[ci][jj] = round_to(1000.0 * std::pow(10.0, v.log_slope[ci][jj]), 3) / 1000.0;
}

int compute_curve_displacements(int method, int s, int j, double ei_free, double k, double y0, double theta0) {
  TideDisplacements& d = tide_record.displacements;
  const auto si = u(s);
  const auto jj = u(j);
  const double h_c = 100.0 * free_height(s);
  d.seabed_deflection[si][jj] = round_to(y0, 3);
  d.rotation_deflection[si][jj] = round_to(theta0 * h_c, 3);
  d.cantilever_deflection[si][jj] = round_to(h_c * h_c * h_c * 1000.0 * d.head_coefficient_sum[si] / (ei_free * 1e7), 3);
  d.head_deflection[si][jj] = d.seabed_deflection[si][jj] + d.rotation_deflection[si][jj] + d.cantilever_deflection[si][jj];
  d.seabed_reaction[si][jj] = method == 5 ? 0.0 : k * std::sqrt(d.seabed_deflection[si][jj] / 100.0);
  return 0;
}

int solve_standard_curve(int candidate, int s, int p, double f1, double f2, double g2, const double g34[2]) {
  const englib::CalInput& in = englib::cal_input;
  const GairyokWork& w = gairyok_work;
  const int method = in.swdat.embedment_method;
  const auto si = u(s);
  CurveValues& v = curve_part.values;
  TideResults& r = tide_record.results;
  const double force = w.force_resultant[0];
  const double m0 = w.force_resultant[1];
  const double h = w.force_resultant[2];

  const double k = ground_constant(s, p, f2);

  // 1. Section values, the first case factor, the free part's bending.
  derive_method_section(candidate);
  const MethodSection& ms = method_section;
  if (p == 1) design_values.case_factor_first[si] = f1;
  deflection_terms.clear();
  if (p == 0) tide_record.displacements.head_coefficient_sum[si] = compute_head_deflection(s, w.other_forces);

  // 2. The wall has to carry a load at a height for the similarity to hold.
  if (!(force > 0.0) || !(h > 0.0))
    englib::fatal_error(-1, platform::cformat("(ERROR)-外力の合力(P=%.3f)または作用高さ(h=%.3f)が0.0以下のため"
                                              "標準曲線法で計算できません.", force, h));
  v.height_ratio = h / curve_part.reference_height;
  v.log_height = round_to(std::log10(v.height_ratio), curve_decimals);
  v.constant_ratio = round_to(k * 1.0 / curve_part.constant_divisor, 3);
  v.log_constant = round_to(log_of_positive(v.constant_ratio, "地盤定数の比(K/1000)"), curve_decimals);

  // 3. Each column and rigidity variant.
  for (int c = 0; c < 3; ++c) {
    if (c == 1 && corrosion.corrosion_case_count != 0) continue;
    compute_curve_column(method, c, 0, force, ms.section_stiffness[u(c)]);
    compute_curve_column(method, c, 1, force, ms.embedment_stiffness[u(c)]);
  }

  // 4. Depth of the maximum moment by Chang's formula, for the joint stress.
  // Without a kh for it (0 when the joint is not examined) the depth would
  // be infinite: it is then not computed, as with a given joint load.
  for (std::size_t c = 0; c < 3; ++c) {
    if (in.nirt.secondary_load_mode == 0 && in.nirt.secondary_stress_kh > 0.0) {
      v.moment_beta[c] = round_to(std::pow(in.nirt.secondary_stress_kh * 1.0 / 4.0 / ms.section_stiffness[c], 0.25), 3);
      v.rigidity[c] = ms.section_stiffness[c];
      v.moment_depth[c] = compute_max_moment_depth(static_cast<int>(c), v.moment_beta[c], h);
    } else {
      v.moment_beta[c] = kUnset;
      v.rigidity[c] = kUnset;
      v.moment_depth[c] = kUnset;
    }
  }

  // 5. Design values: stresses, depths, joint stress.
  if (p == 1) {
    v.moment[1][0] = in.cstm2.in_water_stress_moment == 0 ? m0 : v.moment[2][0];
    for (std::size_t c = 0; c < 3; ++c) {
      if (c == 1 && corrosion.corrosion_case_count != 0) continue;
      const BendingStress st = compute_bending_stress(f1, v.moment[c][0], ms.stress_modulus[c]);
      r.stress_factored[si][c] = st.factored;
      r.stress[si][c] = st.plain;
      r.negated_max_moment[si][c] = v.moment[c][0];
      r.max_moment_depth[si][c] = v.moment_depth[c];
      r.first_zero_depth[si][c] = v.depth[c][1];
    }
    compute_case_joint_stresses(candidate, s, g2, g34);
  }

  // 6. Characteristic values: embedment depth and displacements.
  if (p == 0) {
    TideDisplacements& d = tide_record.displacements;
    d.embedment_depth[si][0] = round_to(1.5 * v.depth[0][1], 3);
    d.embedment_depth[si][1] = round_to(1.5 * v.depth[2][1], 3);
    compute_curve_displacements(method, s, 0, ms.section_stiffness[0], k, v.seabed_displacement[0][0],
                                v.seabed_slope[0][0]);
    compute_curve_displacements(method, s, 1, ms.section_stiffness[1], k, v.seabed_displacement[2][0],
                                v.seabed_slope[2][0]);
  }

  if (p == 1)
    for (std::size_t c = 0; c < 3; ++c) {
      require_finite(r.negated_max_moment[si][c], "最大曲げモーメント");
      require_finite(r.max_moment_depth[si][c], "最大曲げモーメントの位置");
      require_finite(r.stress[si][c], "曲げ応力度");
    }
  for (std::size_t j = 0; j < 2; ++j) {
    const TideDisplacements& d = tide_record.displacements;
    if (p == 0) {
      require_finite(d.embedment_depth[si][j], "根入れ長");
      require_finite(d.head_deflection[si][j], "矢板頭部の変位量");
      require_finite(d.seabed_reaction[si][j], "仮想海底面の地盤反力");
    } else {
      require_finite(r.combined_joint_stress[si][j], "合成応力度");
    }
  }
  return 0;
}

std::string encode_curve_part() {
  const CurvePart& c = curve_part;
  platform::BinWriter w;
  w.f64(c.reference_height);
  w.f64(c.reference_rigidity);
  w.f64(c.constant_divisor);
  auto grid = [&](const ColumnVariant& g) {
    for (const auto& row : g)
      for (double x : row) w.f64(x);
  };
  auto bracket = [&](const BracketGrid& g) {
    for (const auto& a : g)
      for (const auto& b : a)
        for (double x : b) w.f64(x);
  };
  const CurveLookup& l = c.lookup;
  grid(l.log_ts);
  for (const BracketGrid* g : {&l.table_log_ts, &l.table_moment, &l.table_depth, &l.table_displacement, &l.table_slope})
    bracket(*g);
  const CurveValues& v = c.values;
  w.f64(v.height_ratio);
  w.f64(v.log_height);
  grid(v.rigidity_ratio);
  grid(v.log_rigidity);
  w.f64(v.constant_ratio);
  w.f64(v.log_constant);
  for (const ColumnVariant* g :
       {&v.term_ts, &v.term_moment, &v.term_displacement, &v.term_slope, &v.curve_moment, &v.curve_depth,
        &v.curve_displacement, &v.curve_slope, &v.log_moment, &v.log_depth, &v.log_displacement, &v.log_slope,
        &v.moment, &v.depth, &v.seabed_displacement, &v.seabed_slope})
    grid(*g);
  for (const std::array<double, 3>* a : {&v.rigidity, &v.moment_beta, &v.moment_depth})
    for (double x : *a) w.f64(x);
  if (w.size() != 24 + kCurveLookupSize + kCurveValuesSize)
    englib::fatal_error(-1, "(ERROR)-標準曲線法の出力の長さが正しくありません.");
  return w.bytes();
}

int write_curve_part(BinaryResultFile& file) {
  file.append(encode_curve_part());
  return 0;
}

int read_curve_part(BinaryInput& file) {
  const std::string b = file.take(24 + kCurveLookupSize + kCurveValuesSize);
  platform::BinReader r(b);
  CurvePart& c = curve_part;
  c.reference_height = r.f64();
  c.reference_rigidity = r.f64();
  c.constant_divisor = r.f64();
  // The part opens with the reference pile's values, the same in every
  // case: a file of another method read as this one does not have them.
  if (c.reference_height != kReferenceHeight || c.reference_rigidity != kReferenceRigidity ||
      c.constant_divisor != kConstantDivisor)
    englib::result_file_mismatch(file.name());
  // Every field below is a double, laid out in member order without gaps.
  auto fill = [&](void* block, std::size_t size) {
    auto* d = static_cast<double*>(block);
    for (std::size_t i = 0; i < size / sizeof(double); ++i) d[i] = englib::checked_value(r.f64(), file.name());
  };
  fill(&c.lookup, sizeof(CurveLookup));
  fill(&c.values, sizeof(CurveValues));
  return 0;
}

}  // namespace nemrat

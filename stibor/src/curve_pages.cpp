// Pages of the standard-curve methods: the reference pile against the
// prototype, their ratios, the proportional allocation from the
// standard-curve table, the conversion back to the prototype, the embedment
// length and β for the depth of the maximum moment.
//
// The curve values are addressed as the calculator numbers them: C(k) is the
// k-th double of its value block, a value of corrosion case c standing at
// k + 2c (without joint efficiency) and k + 2c + 1 (with it).
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "englib/calinput.h"
#include "englib/rounding.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "stibor/method_pages.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

constexpr std::size_t kCurveValueCount = sizeof(nemrat::CurveValues) / sizeof(double);
static_assert(sizeof(nemrat::CurveValues) % sizeof(double) == 0);

// The value block as the doubles it is made of.
class CurveValueView {
 public:
  CurveValueView() { std::memcpy(v_.data(), &nemrat::curve_part.values, sizeof(nemrat::CurveValues)); }
  double operator()(int k) const { return v_.at(static_cast<std::size_t>(k)); }

 private:
  std::array<double, kCurveValueCount> v_{};
};

bool joint_efficiency() { return nemrat::joint_efficiency_flag == 1; }

std::vector<int> curve_cases() { return corrosion_mode() < 0 ? std::vector<int>{0} : std::vector<int>{0, 2}; }

void case_label(daskev::ReportFile& f, int c) {
  if (corrosion_mode() >= 0) f.field(99, c == 0 ? "腐食前" : "腐食後");
}

// "%8.*lf" with the decimals of the curve method.
void curve_field(daskev::ReportFile& f, int number, double value) {
  f.fieldf(number, "%8.*lf", nemrat::curve_decimals, value);
}

// A subtraction of a value that may be negative, shown as the addition or
// subtraction of its magnitude.
void signed_field(daskev::ReportFile& f, int sign_number, int number, double value) {
  f.field(sign_number, value >= 0.0 ? " + " : " - ");
  curve_field(f, number, std::fabs(value));
}

const char* seabed_word() { return englib::cal_input.swdat.mode == 0 ? "海底面" : "地盤面"; }

// The ground constant K of the displacement case: the characteristic value
// times the partial factor, reduced to three quarters when the switch of the
// side is set, each step rounded to one decimal.
double displacement_case_constant(int s) {
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const bool completed = nemrat::stage == 0;
  double k = nemrat::design_values.curve_constant_input[si];
  if (completed && s == 1 && in.add3.liquefaction == 1) k = in.ekine.sea_ground_constant;
  k = englib::round_digits(k * nemrat::design_values.case_factor_second[si][0], 1);
  const int three_quarter = completed ? in.nirt.sea_three_quarter : in.nirt.land_three_quarter;
  if (three_quarter == 1) k = englib::round_digits(k * 3.0 / 4.0, 1);
  return k;
}

}  // namespace

int write_curve_comparison_page(daskev::ReportFile& f, int s, int p, int curve_table) {
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const CurveValueView C;
  const bool joint = joint_efficiency();
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const char* heading = p == 0 ? "変位量・根入れ長の検討" : "応力度の検討";
  const bool extra = in.add3.pressure_by_tables != 0 || nemrat::factored_case_flag == 1 ||
                     std::fabs(in.tugit.embedment_inertia - in.tugit.section_inertia) >= 0.001;
  if (p == 0 && !extra) {
    f.heading(2, heading);
    f.spacer();
    return 0;
  }
  for (int c : curve_cases()) {
    const auto ci = static_cast<std::size_t>(c);
    if (c == 0) {
      f.block(15);
      f.heading(2, heading);
      f.spacer();
      f.heading(3, "基準杭と原型杭の諸元の比較");
      f.spacer();
    } else {
      f.block(11);
    }
    const double ei_section = joint ? a.section_stiffness[ci] : a.bending_stiffness[ci];
    const double ei_embedment = joint ? a.embedment_stiffness[ci] : a.bending_stiffness[ci];
    f.place(0, "KOKEN2.PFM");
    case_label(f, c);
    f.field(98, curve_table == 0 ? "B$Skc$Z" : "B$Sks$Z");
    f.field(97, curve_table == 0 ? "$U1.5$Z" : "$U2.5$Z");
    f.fieldf(0, "%12.1lf", nemrat::curve_part.constant_divisor);
    f.fieldf(1, "%12.3lf", nemrat::gairyok_work.force_resultant[2]);
    f.fieldf(2, "%8.3lf", englib::round_digits(ei_section * 0.0001, 3));
    if (joint)
      f.fieldf(10, "%8.3lfx10$U4$Z", englib::round_digits(ei_embedment * 0.0001, 3));
    else
      f.field(10, "           $U $Z");
    f.fieldf(3, "%12.3lf", p == 1 ? nemrat::design_values.curve_constant_reduced[si] : displacement_case_constant(s));
    f.fieldf(4, "%8.3lf", C(0));
    f.fieldf(5, "%10.3lf", C(2 + 2 * c));
    if (joint)
      f.fieldf(11, "R$SEI$Z=%10.3lf", C(3 + 2 * c));
    else
      f.field(11, " $S  $Z           ");
    f.fieldf(6, "%10.3lf", C(14));
    curve_field(f, 7, C(1));
    curve_field(f, 8, C(8 + 2 * c));
    if (joint)
      curve_field(f, 12, C(9 + 2 * c));
    else
      f.field(12, "        ");
    curve_field(f, 9, C(15));
    f.spacer();
  }
  return 0;
}

int write_curve_ratio_page(daskev::ReportFile& f, int s, int curve_table) {
  (void)s;
  const CurveValueView C;
  const bool joint = joint_efficiency();
  // The exponents of the similarity laws of the ground type.
  static const char* const kWide[2][4] = {{"  ５", "  ６", "  ７", "  ８"}, {"  ７", "  ８", "  ９", "１０"}};
  static const char* const kNarrow[2][4] = {{"  5", "  6", "  7", "  8"}, {"  7", "  8", "  9", " 10"}};
  const int table = curve_table == 0 ? 0 : 1;
  f.heading(3, "基準杭と原型杭の諸元比");
  f.place(0, "KOKEN3.PFM");
  for (int i = 0; i < 4; ++i) f.field(i, kWide[table][i]);
  for (int c : curve_cases()) {
    f.place(0, joint ? "KOKEN4A.PFM" : "KOKEN4.PFM");
    case_label(f, c);
    for (int i = 0; i < 4; ++i) f.field(i, kNarrow[table][i]);
    curve_field(f, 4, C(1));
    curve_field(f, 5, C(8 + 2 * c));
    curve_field(f, 6, C(15));
    curve_field(f, 7, C(16 + 2 * c));
    curve_field(f, 8, C(22 + 2 * c));
    curve_field(f, 9, C(34 + 2 * c));
    curve_field(f, 10, C(28 + 2 * c));
    if (joint) {
      curve_field(f, 11, C(9 + 2 * c));
      curve_field(f, 12, C(17 + 2 * c));
    }
  }
  return 0;
}

int write_curve_allocation_page(daskev::ReportFile& f, int s) {
  (void)s;
  const CurveValueView C;
  const bool joint = joint_efficiency();
  const nemrat::CurveLookup& l = nemrat::curve_part.lookup;
  f.heading(3, "基準杭の荷重を計算し、基準曲線表から基準杭の各諸量を比例配分して求める。");
  f.place(0, "KOKEN5.PFM");
  for (int c : curve_cases()) {
    const auto ci = static_cast<std::size_t>(c);
    // The bracketing rows of the table without joint efficiency; column 4
    // comes from the rows taken with it when it is set.
    const auto& log_ts = l.table_log_ts[ci][0];
    const auto& joint_log_ts = l.table_log_ts[ci][1];
    const auto& col3 = l.table_moment[ci][0];
    const auto& col4 = l.table_depth[ci][joint ? 1 : 0];
    const auto& col5 = l.table_displacement[ci][0];
    const auto& col7 = l.table_slope[ci][0];
    auto log_ts_of_case = [&] {
      curve_field(f, 2, l.log_ts[ci][0]);
      if (joint) curve_field(f, 23, l.log_ts[ci][1]);
    };
    auto differences = [&] {
      f.fieldf(13, "%5.1lf", log_ts[0] - log_ts[1]);
      f.fieldf(14, "%8.4lf", col3[0] - col3[1]);
      f.fieldf(15, "%8.4lf", col4[0] - col4[1]);
      f.fieldf(16, "%8.4lf", col5[0] - col5[1]);
      f.fieldf(17, "%8.4lf", col7[0] - col7[1]);
      if (joint) f.fieldf(26, "%5.1lf", joint_log_ts[0] - joint_log_ts[1]);
    };

    f.block(joint ? 21 : 20);
    f.place(0, joint ? "KOKEN6A.PFM" : "KOKEN6.PFM");
    case_label(f, c);
    f.fieldf(0, "%8.3lf", nemrat::gairyok_work.force_resultant[0]);
    curve_field(f, 1, C(16 + 2 * c));
    curve_field(f, 2, l.log_ts[ci][0]);
    if (joint) {
      curve_field(f, 22, C(17 + 2 * c));
      curve_field(f, 23, l.log_ts[ci][1]);
    }
    f.place(0, joint ? "KOKEN6C.PFM" : "KOKEN6B.PFM");
    for (std::size_t r = 0; r < 2; ++r) {
      const int k = 5 * static_cast<int>(r);
      f.fieldf(3 + k, "%5.1lf", log_ts[r]);
      f.fieldf(4 + k, "%8.4lf", col3[r]);
      if (joint) f.fieldf(24 + static_cast<int>(r), "%5.1lf", joint_log_ts[r]);
      f.fieldf(5 + k, "%8.4lf", col4[r]);
      f.fieldf(6 + k, "%8.4lf", col5[r]);
      f.fieldf(7 + k, "%8.4lf", col7[r]);
    }
    differences();
    f.place(0, joint ? "KOKEN6E.PFM" : "KOKEN6D.PFM");
    log_ts_of_case();
    f.fieldf(8, "%5.1lf", log_ts[1]);
    f.fieldf(9, "%8.4lf", col3[1]);
    if (joint) f.fieldf(25, "%5.1lf", joint_log_ts[1]);
    f.fieldf(10, "%8.4lf", col4[1]);
    f.fieldf(11, "%8.4lf", col5[1]);
    f.fieldf(12, "%8.4lf", col7[1]);
    differences();
    curve_field(f, 18, C(40 + 2 * c));
    curve_field(f, 19, C((joint ? 47 : 46) + 2 * c));
    curve_field(f, 20, C(52 + 2 * c));
    curve_field(f, 21, C(58 + 2 * c));
  }
  return 0;
}

int write_curve_conversion_page(daskev::ReportFile& f, int s) {
  (void)s;
  const CurveValueView C;
  const bool joint = joint_efficiency();
  for (int c : curve_cases()) {
    const int k = 2 * c;
    if (c == 0) {
      f.block(20);
      f.heading(3, "換算係数を用いて基準杭の諸量を原型杭のものに直す。");
      f.place(0, "KOKEN7.PFM");
    }
    f.place(0, "KOKEN8.PFM");
    case_label(f, c);
    curve_field(f, 0, C(40 + k));
    signed_field(f, 98, 1, C(22 + k));
    curve_field(f, 2, C(64 + k));
    f.fieldf(3, "%8.3lf", C(88 + k));
    curve_field(f, 4, C((joint ? 47 : 46) + k));
    signed_field(f, 97, 5, C(1));
    curve_field(f, 6, C((joint ? 71 : 70) + k));
    f.fieldf(7, "%8.3lf", C((joint ? 95 : 94) + k));
    curve_field(f, 8, C(52 + k));
    signed_field(f, 96, 9, C(28 + k));
    curve_field(f, 10, C(76 + k));
    f.fieldf(11, "%8.3lf", C(100 + k));
    curve_field(f, 12, C(58 + k));
    signed_field(f, 95, 13, C(34 + k));
    curve_field(f, 14, C(82 + k));
    f.fieldf(15, "%8.3lf", C(106 + k) * 1000.0);
  }
  return 0;
}

int write_curve_length_page(daskev::ReportFile& f, int s, int n) {
  (void)n;
  const auto si = static_cast<std::size_t>(s);
  const CurveValueView C;
  const int mode = corrosion_mode();
  const auto& depth = nemrat::tide_record.displacements.embedment_depth[si];
  f.block(mode < 0 ? 18 : 26);
  f.heading(3, "矢板の根入れ長");
  f.place(0, "KOKENLEN.PFM");
  f.field(77, seabed_word());
  std::size_t j = 0;
  for (int c : curve_cases()) {
    f.place(0, "KKNLEN1.PFM");
    case_label(f, c);
    f.fieldf(0, "%6.3lf", C((joint_efficiency() ? 95 : 94) + 2 * c));
    f.fieldf(1, "%6.3lf", depth[j++]);
  }
  double d = depth[0];
  if (mode >= 0) {
    f.place(0, "KKNLEN2.PFM");
    f.field(77, seabed_word());
    f.fieldf(1, "%6.3lf", depth[0]);
    f.fieldf(3, "%6.3lf", depth[1]);
    const bool first = depth[0] > depth[1];
    f.field(4, first ? " ＞ " : " ＜ ");
    d = first ? depth[0] : depth[1];
  } else {
    f.place(0, "KKNLEN3.PFM");
    f.field(77, seabed_word());
  }
  const double level = nemrat::gairyok_work.characteristic_seabed_level[si];
  f.field(5, daskev::kStateNames[s]);
  f.fieldf(6, "%6.3lf", d);
  f.fieldf(7, "%8.3lf", level);
  f.fieldf(8, "%8.3lf", level - d);
  return 0;
}

int write_lmmax_beta_page(daskev::ReportFile& f, int s, int n) {
  if (s == 1) return n;
  const nemrat::AdoptedPile& a = nemrat::adopted_pile;
  const CurveValueView C;
  f.heading(3, "ｌmMAX位置計算用地盤の特性値(β)を求める");
  f.place(0, "CYAN1.PFM", "CYAN1.PZK");
  for (int c : curve_cases()) {
    const auto ci = static_cast<std::size_t>(c);
    f.place(0, "CYAN11.PFM", "CYAN11.PZK");
    f.field(99, corrosion_mode() < 0 ? "" : c == 0 ? "腐食前" : "腐食後");
    f.fieldf(98, "%6.1lf", nemrat::design_values.young_modulus);
    f.fieldf(0, "%8.1lf", englib::cal_input.nirt.secondary_stress_kh);
    f.field(97, "10$U6$Z");
    f.fieldf(1, "%10.0lf", joint_efficiency() ? a.section_inertia[ci] : a.moment_of_inertia[ci]);
    f.field(96, "10$U-8$Z");
    f.fieldf(2, "%6.3lf", C(115 + c));
  }
  return n + 1;
}

}  // namespace stibor

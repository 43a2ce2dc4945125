// The PC section check and the pipe-joint pages of steel-pipe sheet piles.
#include <cmath>
#include <vector>

#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "stibor/stibor.h"

namespace stibor {

double z_with_joint_efficiency(int c);

namespace {

// The joint pages show c 0 and, with corrosion, c 2; j counts them.
std::vector<int> joint_cases() { return corrosion_mode() >= 0 ? std::vector<int>{0, 2} : std::vector<int>{0}; }

void joint_label(daskev::ReportFile& f, int c, const char* blanks) {
  if (c == 2)
    f.line(std::string("99  ") + blanks + "(腐食後)");
  else if (corrosion_mode() == 0)
    f.line(std::string("99  ") + blanks + "(腐食前)");
  else
    f.line("99");
}

// A subtraction of a value that may be negative, shown as an addition of its
// magnitude when it is.
void signed_field(daskev::ReportFile& f, int sign_field, int field, double value) {
  f.field(sign_field, value < 0 ? " + " : " - ");
  f.fieldf(field, "%8.3lf", std::fabs(value));
}

}  // namespace

int write_pc_section_page(daskev::ReportFile& f, int s, int n) {
  if (!check_digit_on(3)) return n;
  const auto si = static_cast<std::size_t>(s);
  const double capacity = nemrat::design_values.design_strength[si];
  f.heading(3, "矢板断面の検討");
  if (nemrat::adopted_pile.pc_type == 0) {
    f.place(0, "Y_MMAX1.PFM");
    f.fieldf(99, "%3d", n);
    if (s == 0) {
      f.fieldf(0, "ひび割れモーメント Ｍγ = %8.3lf kN･m/m", capacity);
      f.field(1, "Ｍγ");
    } else {
      f.fieldf(0, "破壊規定モーメント Ｍγ'= 2･Ｍγ = %8.3lf kN･m/m", capacity);
      f.field(1, "Ｍγ'");
    }
  } else {
    f.place(0, "Y_MMAX2.PFM");
    f.fieldf(99, "%3d", n);
    f.fieldf(0, "曲げによる断面耐力 γ$Si$ZＭ$Su$Z = %8.3lf kN･m/m", capacity);
  }
  const double moment = std::fabs(nemrat::tide_record.results.negated_max_moment[si][0]);
  f.fieldf(2, "%8.3lf", capacity);
  f.fieldf(3, "%10.3lf", moment);
  const bool ok = moment <= capacity;
  f.field(4, ok ? " ≦ " : " ＞ ");
  f.field(5, ok ? "OK " : "OUT");
  return n + 1;
}

int write_max_moment_depth_page(daskev::ReportFile& f, int s, int n, const std::array<double, 3>& beta) {
  if (s == 1) return n;
  const auto si = static_cast<std::size_t>(s);
  const double seabed = nemrat::gairyok_work.virtual_seabed_level[si];
  f.block(corrosion_mode() < 0 ? 19 : 27);
  f.heading(3, "最大曲げモーメント発生位置の算出");
  f.place(0, "LMMAX1.PFM");
  for (int c : joint_cases()) {
    const auto ci = static_cast<std::size_t>(c);
    const double depth = nemrat::tide_record.results.max_moment_depth[si][ci];
    f.place(0, "LMMAX2.PFM");
    joint_label(f, c, "");
    f.fieldf(0, "%6.3lf", beta[ci]);
    f.fieldf(1, "%6.3lf", nemrat::gairyok_work.force_resultant[2]);
    f.fieldf(2, "%6.3lf", depth);
    f.fieldf(3, "%6.3lf", seabed);
    f.fieldf(4, "%6.3lf", seabed - depth);
  }
  return n + 1;
}

int write_max_moment_load_page(daskev::ReportFile& f, int s, int n) {
  if (s == 1) return n;
  const nemrat::JointStress& js = nemrat::joint_stress;
  const std::vector<int> cases = joint_cases();
  int rows = 2;
  for (std::size_t j = 0; j < cases.size(); ++j) rows += js.joint_source[j] == 1 ? 11 : 8;
  f.block(rows);
  f.heading(3, "最大曲げモーメント発生位置の矢板に働く外力の算出");
  f.spacer();
  for (std::size_t j = 0; j < cases.size(); ++j) {
    const double upper = js.bracket_pressures[j][0];
    const double lower = js.bracket_pressures[j][1];
    if (js.joint_source[j] == 1) {
      f.place(0, "LMMAXP3.PFM");
      joint_label(f, cases[j], "");
      f.fieldf(0, "%8.3lf", upper);
      f.fieldf(1, "%8.3lf", lower);
      f.fieldf(2, "%8.3lf", js.joint_pressure[j]);
    } else {
      f.place(0, "LMMAXP2.PFM");
      joint_label(f, cases[j], "");
      f.fieldf(0, "%8.3lf", upper);
      f.fieldf(1, "%8.3lf", lower);
      signed_field(f, 98, 2, upper);
      f.fieldf(3, "%8.3lf", js.bracket_levels[j][0]);
      signed_field(f, 96, 4, js.bracket_levels[j][1]);
      signed_field(f, 97, 5, js.moment_level[j]);
      f.fieldf(6, "%8.3lf", js.joint_pressure[j]);
    }
  }
  return n + 1;
}

int write_secondary_stress_page(daskev::ReportFile& f, int s, int n) {
  if (s == 1) return n;
  const auto si = static_cast<std::size_t>(s);
  const nemrat::JointStress& js = nemrat::joint_stress;
  const std::vector<int> cases = joint_cases();
  f.block(corrosion_mode() < 0 ? 18 : 22);
  f.heading(3, "二次応力度の算出");
  f.place(0, "SIGMA21.PFM");
  for (std::size_t j = 0; j < cases.size(); ++j) {
    f.place(0, "SIGMA22.PFM");
    joint_label(f, cases[j], "");
    f.fieldf(0, "%8.3lf", std::fabs(js.joint_pressure[j]));
    f.fieldf(1, "%8.2lf", js.ratio_numerator[j]);
    f.fieldf(2, "%6.2lf", js.ratio_denominator[j]);
    f.fieldf(3, "%7.1lf", nemrat::tide_record.results.joint_stress[si][j]);
    f.fieldf(4, "%4.2lf", englib::cal_input.nirt.secondary_stress_alpha);
  }
  return n + 1;
}

int write_combined_stress_page(daskev::ReportFile& f, int s, int n) {
  const englib::CalInput& in = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);
  const nemrat::DesignValues& d = nemrat::design_values;
  const nemrat::TideResults& r = nemrat::tide_record.results;
  const double gamma_a = in.kbbn[si].structural_analysis;
  const bool unfactored_block = gamma_a > 1.0;
  const bool one_case = corrosion_mode() < 0;
  int rows = s == 0 ? (one_case ? 19 : 25) : (one_case ? 21 : 27);
  if (unfactored_block) rows += one_case ? 4 : 8;
  f.block(rows);
  f.heading(3, "合成応力度の検討");
  f.place(0, "SIGMAF1.PFM", "SIGMAF1.PZK");
  f.fieldf(98, "%6.1lf", d.reference_yield[si]);
  f.fieldf(97, "%4.2lf", in.gsbbn.material);
  if (s == 1) f.place(0, "SIGMAF3.PFM");
  const std::vector<int> cases = joint_cases();
  for (std::size_t j = 0; j < cases.size(); ++j) {
    const auto ci = static_cast<std::size_t>(cases[j]);
    f.place(0, "ETCMDS.PFM");
    joint_label(f, cases[j], "   ");
    if (unfactored_block) {
      f.place(0, "SIGMAF4.PFM");
      f.fieldf(98, "%4.2lf", 1.0);
      f.fieldf(0, "%10.3lf", std::fabs(r.negated_max_moment[si][ci]));
      f.fieldf(1, "%10.0lf", z_with_joint_efficiency(cases[j]));
      f.fieldf(2, "%7.1lf", r.stress[si][ci]);
    }
    f.place(0, "SIGMAF2.PFM", "SIGMAF2.PZK");
    f.fieldf(0, "%7.1lf", r.stress[si][ci]);
    f.fieldf(1, "%7.1lf", r.joint_stress[si][j]);
    f.fieldf(2, "%7.1lf", r.combined_joint_stress[si][j]);
    f.fieldf(3, "%4.2lf", in.gsbbn.structural_analysis[si]);
    f.fieldf(4, "%4.2lf", in.gsbbn.member);
    f.fieldf(9, "%6.1lf", d.allowable_joint_stress);
    const bool ok = r.combined_joint_stress[si][j] <= d.allowable_joint_stress;
    f.field(10, ok ? " ≦ " : " ＞ ");
    f.field(13, ok ? "OK " : "OUT");
  }
  return n + 1;
}

}  // namespace stibor

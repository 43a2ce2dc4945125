// The case reports of the transfer-matrix and standard-curve methods.
#include <cmath>

#include "englib/calinput.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "stibor/case_report.h"
#include "stibor/figures.h"
#include "stibor/method_pages.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"

namespace stibor {

// Assembles the full report of one case for the transfer-matrix and the standard-curve methods,
// opening a report, calling the page writers in printing order and closing it. p selects the
// branch: 1 checks stresses, 0 checks displacement and embedment length. The running number n
// passes from page to page, so the order of the calls fixes the numbering.
int write_matrix_report(int s, int p, int t, int nonlinear, const std::string& tide_name, const DiagramAreas& areas) {
  const englib::CalInput& in = englib::cal_input;
  daskev::ReportFile f = open_case_report(s, p, t, tide_name, "MRX", "多層地盤");
  if (p == 1) write_stress_case_opening(f, s, p, nonlinear);

  int n = 1;
  if (nonlinear == 0) {
    if (p == 1) write_kh_scan_pages(f, s, p);
    write_matrix_beta_page(f, s, p);
    // Stays at 1 when write_matrix_beta_page printed only its heading; otherwise the β table has
    // taken number 1.
    n = p == 0 && in.add3.pressure_by_tables == 0 && nemrat::factored_case_flag != 1 ? 1 : 2;
  } else {
    if (p == 1) {
      write_subgrade_page(f, s, p, -1);
      write_kc_chart(s);
    }
    f.heading(2, p == 0 ? "変位量・根入れ長の検討" : "応力度の検討");
    f.spacer(1);
  }
  // The plain displacement case skips the moment table, under the same condition that cut the β
  // page short.
  if (p == 1 || in.add3.pressure_by_tables != 0 || nemrat::factored_case_flag == 1)
    n = write_matrix_moment_page(f, s, n);

  if (p == 1) {
    n = write_section_check(f, s, n);
    n = write_depth_moment_page(f, areas.depth_moments, pile_toe_depth(areas.levels), n);
    if (pipe_joint_check()) {
      // Needs a computed joint depth; the two stress pages after it are printed without one.
      if (joint_depth_computed()) n = write_max_moment_load_page(f, s, n);
      n = write_secondary_stress_page(f, s, n);
      n = write_combined_stress_page(f, s, n);
    }
    write_case_moment_figure(f, s, t, tide_name, areas);
  } else {
    write_displacement_figure();
    n = write_displacement_page(f, s, n, 1);
    write_matrix_length_page(f, n);
  }
  f.close();
  return 0;
}

int write_curve_report(int s, int p, int t, int curve_table, const std::string& tide_name) {
  const englib::CalInput& in = englib::cal_input;
  daskev::ReportFile f = open_case_report(s, p, t, tide_name, "KKN", "港研方式");
  if (p == 1) {
    // Shifted by one so that the argument is nonzero for curve table 0 too: this method is
    // nonlinear in either case.
    write_stress_case_opening(f, s, p, curve_table + 1);
    write_subgrade_page(f, s, p, -1);
    if (curve_table == 0)
      write_kc_chart(s);
    else
      write_ks_chart(s);
  }
  write_curve_comparison_page(f, s, p, curve_table);
  // Something differs from the stress case: the displacement case shows its
  // own reduction too.
  const bool extra = in.add3.pressure_by_tables != 0 || nemrat::factored_case_flag == 1 ||
                     std::fabs(in.tugit.embedment_inertia - in.tugit.section_inertia) >= 0.001;
  if (p == 1 || extra) {
    write_curve_ratio_page(f, s, curve_table);
    write_curve_allocation_page(f, s);
    write_curve_conversion_page(f, s);
  }
  if (p == 1) {
    // Numbering resumes at 5 because the curve pages above are always printed for a stress case.
    int n = write_section_check(f, s, 5);
    if (pipe_joint_check()) {
      if (joint_depth_computed()) {
        n = write_lmmax_beta_page(f, s, n);
        n = write_max_moment_depth_page(f, s, n, nemrat::curve_part.values.moment_beta);
        n = write_max_moment_load_page(f, s, n);
      }
      n = write_secondary_stress_page(f, s, n);
      n = write_combined_stress_page(f, s, n);
    }
  } else {
    write_displacement_figure();
    // The number depends on whether the three extra curve pages were printed: 5 with them, 1
    // without.
    const int n = write_displacement_page(f, s, extra ? 5 : 1, 0);
    write_curve_length_page(f, s, n);
  }
  f.close();
  return 0;
}

}  // namespace stibor

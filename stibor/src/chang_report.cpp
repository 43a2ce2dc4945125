// The case report of Chang's method.
#include <cmath>

#include "englib/calinput.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "stibor/case_report.h"
#include "stibor/figures.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"

namespace stibor {

// Writes the whole case from top to bottom into one file. With p = 1 it holds the stress pages,
// otherwise the displacement and embedment pages; the β page belongs to both.
int write_chang_report(int s, int p, int t, const std::string& tide_name, const DiagramAreas& areas) {
  const englib::CalInput& in = englib::cal_input;
  daskev::ReportFile f = open_case_report(s, p, t, tide_name, "CYN", "ﾁｬﾝ");
  if (p == 1) {
    write_stress_case_opening(f, s, p, 0);
    write_kh_scan_pages(f, s, p);
  }
  write_beta_page(f, s, p, test_layer_values_differ(s, p, 0));
  if (p == 1) {
    write_max_moment_page(f, s);
    // Numbering starts at 3 because the β and maximum-moment pages have already taken a level-3
    // heading each. A page that is left out returns n unchanged, so the numbers stay consecutive.
    int n = write_section_check(f, s, 3);
    n = write_depth_moment_page(f, areas.depth_moments, pile_toe_depth(areas.levels), n);
    if (pipe_joint_check()) {
      if (joint_depth_computed()) {
        n = write_max_moment_depth_page(f, s, n, nemrat::chang_part.section.beta);
        n = write_max_moment_load_page(f, s, n);
      }
      n = write_secondary_stress_page(f, s, n);
      n = write_combined_stress_page(f, s, n);
    }
    write_case_moment_figure(f, s, t, tide_name, areas);
  } else {
    write_displacement_figure();
    // True exactly when write_beta_page prints its β block for p = 0. The displacement section is
    // then number 2, otherwise 1, so both conditions must change together.
    const bool extra = in.add3.pressure_by_tables != 0 || nemrat::factored_case_flag == 1 ||
                       in.cstm2.multilayer_embedment_rule == 1 ||
                       std::fabs(in.tugit.embedment_inertia - in.tugit.section_inertia) >= 0.001;
    int n = extra ? 2 : 1;
    n = write_chang_displacement_page(f, s, n);
    if (in.cstm2.multilayer_embedment_rule == 0)
      write_chang_layered_length_page(f, s, n, test_layer_values_differ(s, p, 1));
    else
      write_chang_beta_length_page(f, s, n);
  }
  f.close();
  return 0;
}

}  // namespace stibor

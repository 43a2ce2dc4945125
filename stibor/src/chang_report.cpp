// The case report of Chang's method.
#include <cmath>

#include "englib/calinput.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "stibor/figures.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"

namespace stibor {

int write_chang_report(int s, int p, int t, const std::string& tide_name, const DiagramAreas& areas) {
  const englib::CalInput& in = englib::cal_input;
  daskev::ReportFile f = daskev::open_report_file(case_report_name(nemrat::stage, s, p, t, "CYN"));
  static const char* const kSituation[2] = {"永続状態", "変動状態"};
  if (nemrat::stage == 0)
    f.title(daskev::report_format(p == 0 ? "完成時-%8s:変位量・根入れ長(ﾁｬﾝ)" : "完成時-%8s:応力度(ﾁｬﾝ)", kSituation[s]));
  else
    f.title(daskev::report_format("施工時-%-8s:根入れ(ﾁｬﾝ)", tide_name.c_str()));
  f.header();

  const nemrat::DesignValues& d = nemrat::design_values;
  if (p == 1) {
    write_partial_factor_page(f, s, p, d.case_factor_second, d.case_factor_first, d.material_factors, 0);
    write_section_page(f);
    write_corroded_section_chart();
    write_kh_scan_pages(f, s, p);
  }
  write_beta_page(f, s, p, test_layer_values_differ(s, p, 0));
  if (p == 1) {
    write_max_moment_page(f, s);
    int n = 3;
    n = pc_pile_flag == 0 ? write_section_check_page(f, s, n) : write_pc_section_page(f, s, n);
    n = write_depth_moment_page(f, areas.depth_moments, n);
    const bool joint = nemrat::stage == 0 && in.swdat.situations != 2 && in.joken.pile_kind == 4 &&
                       in.nirt.secondary_stress_check == 1;
    if (joint) {
      if (in.nirt.secondary_load_mode == 0) {
        n = write_max_moment_depth_page(f, s, n, nemrat::chang_part.section.beta);
        n = write_max_moment_load_page(f, s, n);
      }
      n = write_secondary_stress_page(f, s, n);
      n = write_combined_stress_page(f, s, n);
    }
  } else {
    write_displacement_figure();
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
  if (p == 1) {
    if (nemrat::stage == 0)
      write_moment_figure(f, s, areas.curve, areas.levels, areas.load, "", corrosion_mode());
    else
      write_moment_figure(f, t + 2, areas.curve, areas.levels, areas.load, tide_name, corrosion_mode());
  }
  f.close();
  return 0;
}

}  // namespace stibor

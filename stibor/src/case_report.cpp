// The parts every case report shares.
#include "stibor/case_report.h"

#include "englib/calinput.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"
#include "stibor/figures.h"
#include "stibor/section_pages.h"

namespace stibor {

// Opens the report under the name case_report_name gives, then writes the title and after it the
// header. Stage 0 titles the report by the state s, with p 0 for displacement and embedment and
// any other p for stress; other stages use the tide name. The method text is spliced into the
// format string itself, so it must hold no percent sign. The file is returned open and the caller
// closes it.
daskev::ReportFile open_case_report(int s, int p, int t, const std::string& tide_name, const char* ending,
                                    const char* method) {
  daskev::ReportFile f = daskev::open_report_file(case_report_name(nemrat::stage, s, p, t, ending));
  if (nemrat::stage == 0) {
    const std::string form = std::string(p == 0 ? "完成時-%8s:変位量・根入れ長(" : "完成時-%8s:応力度(") + method + ")";
    f.title(daskev::report_format(form.c_str(), daskev::kStateNames[s]));
  } else {
    const std::string form = std::string("施工時-%-8s:根入れ(") + method + ")";
    f.title(daskev::report_format(form.c_str(), tide_name.c_str()));
  }
  f.header();
  return f;
}

void write_stress_case_opening(daskev::ReportFile& f, int s, int p, int kind) {
  const nemrat::DesignValues& d = nemrat::design_values;
  write_partial_factor_page(f, s, p, d.case_factor_second, d.case_factor_first, d.material_factors, kind);
  write_section_page(f);
  write_corroded_section_chart();
}

bool pipe_joint_check() {
  const englib::CalInput& in = englib::cal_input;
  return nemrat::stage == 0 && in.swdat.situations != 2 && in.joken.pile_kind == 4 &&
         in.nirt.secondary_stress_check == 1;
}

// Implies pipe_joint_check(). With another load mode the joint is still checked, but the depth and
// load pages have no computed depth to show.
bool joint_depth_computed() { return pipe_joint_check() && englib::cal_input.nirt.secondary_load_mode == 0; }

// Either page takes the running section number and returns the one for the next page.
int write_section_check(daskev::ReportFile& f, int s, int n) {
  return pc_pile_flag == 0 ? write_section_check_page(f, s, n) : write_pc_section_page(f, s, n);
}

// Stage 0 gives s. Otherwise s = 0 gives 2 to 5 for t = 0 to 3, and s = 1 gives 6 to 9, so t must
// stay below 4 for the numbers to remain distinct.
int moment_figure_number(int stage, int s, int t) {
  if (stage == 0) return s;
  // The variable situation of the construction stage (a stage-2 run) takes
  // the four numbers after the persistent situation's, so no case report
  // names a figure that a later case overwrites.
  return t + 2 + 4 * s;
}

void write_case_moment_figure(daskev::ReportFile& f, int s, int t, const std::string& tide_name,
                              const DiagramAreas& areas) {
  const int number = moment_figure_number(nemrat::stage, s, t);
  if (nemrat::stage == 0)
    write_moment_figure(f, number, areas.curve, areas.levels, areas.load, "", corrosion_mode());
  else
    write_moment_figure(f, number, areas.curve, areas.levels, areas.load, tide_name, corrosion_mode());
}

}  // namespace stibor

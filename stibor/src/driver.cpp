// The driver: the calculator's loop (tide level, situation, state 0 then 1)
// read back strictly in sequence, one case report per case.
#include <memory>

#include "daskev/figure.h"
#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/resultcheck.h"
#include "englib/tidelevel.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/checks.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "stibor/method_pages.h"
#include "stibor/stibor.h"

namespace stibor {

int pc_pile_flag = 0;

int corrosion_mode() { return nemrat::corrosion.corrosion_case_count; }

bool check_digit_on(int index) {
  const std::string digits = platform::cformat("%04d", englib::cal_input.swdat.deciding_checks);
  return digits.size() >= static_cast<std::size_t>(index) && digits[static_cast<std::size_t>(index - 1)] == '1';
}

std::string case_report_name(int stage, int s, int p, int t, const char* ending) {
  if (stage == 0) return platform::cformat("JD%d3%d%s.PDT", s + 1, 1 - p, ending);
  return platform::cformat("JW%d3%d%s.PDT", s + 2 * t + 1, 1 - p, ending);
}

int get_tide_level_names(int& first, int& count, std::array<std::string, 4>& names) {
  first = 0;
  count = 1;
  if (nemrat::stage == 0) return 0;
  static const char* const kFixed[3] = {"H.H.W.L.", "H.W.L.", "L.W.L."};
  count = 0;
  for (int level = 0; level < 4; ++level) {
    if (!englib::tide_level_examined(englib::cal_input, level)) continue;
    names[static_cast<std::size_t>(count++)] =
        level < 3 ? std::string(kFixed[level]) : platform::cut_cp932(englib::cal_input.wavsw.tide_name, 16);
  }
  return 0;
}

void run_stability_report() {
  nemrat::reset_run_counters();
  nemrat::clear_results();
  nemrat::read_curve_switch();
  englib::load_calculation_input();
  nemrat::read_neire_cm();
  nemrat::read_cal_nei(0.0, 0.0);
  nemrat::adjust_inputs();

  // Every figure of the report is placed upright with no page offset.
  daskev::set_page_rotation(daskev::figure_layout, 0.0);

  auto areas = std::make_unique<DiagramAreas>();
  auto forces = std::make_unique<std::array<nemrat::LoadDiagram, 2>>();
  nemrat::stage = nemrat::read_gairyok_stage();
  nemrat::GairyokFile gairyok;
  nemrat::skip_gairyok_stage_line(gairyok);
  nemrat::BinaryInput neire(nemrat::kNeireFile, 2);
  nemrat::BinaryInput neire_tl(nemrat::kNeireTideFile, 72);
  // The embedment results must be those of this stage's run.
  if (nemrat::corrosion.stage != nemrat::stage) englib::result_file_mismatch(nemrat::kNeireCmFile);
  // The adopted pile heads the summary and ends the depths of the pages:
  // one that cannot be is refused before any page is written.
  refuse_unusable_adopted_pile();

  const englib::CalInput& in = englib::cal_input;
  pc_pile_flag = nemrat::kind_flag_of(in.joken.pile_kind);
  const int method = in.swdat.embedment_method;
  const nemrat::LoopRange situations = nemrat::get_situation_range();
  int t_first = 0, t_count = 1;
  std::array<std::string, 4> names;
  get_tide_level_names(t_first, t_count, names);
  for (int t = t_first; t < t_count; ++t) {
    nemrat::read_neire_tl(neire_tl);
    for (int s = situations.first; s < situations.end; ++s) {
      for (int p = 0; p < 2; ++p) {
        nemrat::read_gairyok_section(gairyok, (*forces)[0], (*forces)[1], s, p);
        // The embedment calculator computes a case only from a layer at the
        // virtual seabed with a row below it; the pages walk down from it.
        const nemrat::GairyokWork& w = nemrat::gairyok_work;
        if (w.seabed_layer_row < 0 || w.seabed_layer_row > w.work_layer_count - 2)
          englib::result_file_mismatch(nemrat::kExternalForceFile);
        nemrat::read_neire_record(neire, s);
        if (nemrat::method_has_diagram(method))
          nemrat::read_diagram_part(neire, areas->curve, areas->load, areas->levels, areas->depth_moments);
        const std::string& name = names[static_cast<std::size_t>(t)];
        switch (method) {
          case 1: write_chang_report(s, p, t, name, *areas); break;
          case 2: write_matrix_report(s, p, t, 0, name, *areas); break;
          case 3: write_curve_report(s, p, t, 0, name); break;
          case 4: write_matrix_report(s, p, t, 1, name, *areas); break;
          case 5: write_curve_report(s, p, t, 1, name); break;
          default: break;  // no case report; the summary is still written
        }
      }
    }
  }
  // Every case of the files was reported: anything left belongs to cases
  // this input does not make.
  neire_tl.finish();
  neire.finish();
  nemrat::check_gairyok_end(gairyok);
  write_summary_report(t_count);
}

}  // namespace stibor

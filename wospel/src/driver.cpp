/*
 * Reads the run's input, the design summary and the wave results, and drives the output of the
 * report. The input must be complete first, because it decides the wave formula, the range of
 * states and the examined tide levels, and with them the order in which result blocks are
 * expected. Each block goes into the shared wave_case, which the document and its figure read. The
 * condition figure and the condition list follow once all the blocks are consumed, using the
 * shared design summary and wall top level.
 */
#include <string>

#include "englib/frame.h"
#include "englib/inputchecks.h"
#include "englib/resultcheck.h"
#include "englib/recordline.h"
#include "englib/runinfo.h"
#include "englib/tidelevel.h"
#include "huvrax/driver.h"
#include "huvrax/results.h"
#include "huvrax/results_read.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "wospel/report.h"

namespace wospel {

WaveDesignSummary design_summary;
double wave_top_level = 0;
// Overwritten for each block of the loop, so its content holds only until the next read.
huvrax::WaveCase wave_case;

namespace {

// More layers than any ground of the input can give: a count beyond it
// means the file is not a design summary.
constexpr int kMaxSummaryLayers = 100;

[[noreturn]] void summary_error(std::size_t line) {
  englib::fatal_error(-1, platform::cformat("印字用ファイル(%s)の%zu行目が読めません.", kDesignSummaryFile, line));
}

// The next value line of the summary with at least `fields` fields.
void read_summary_line(platform::LineReader& in, englib::SplitLine& line, int fields) {
  // Cleared first, so that no fields of the previous line remain.
  line.clear();
  int r = englib::read_record_line(in, kDesignSummaryFile, line);
  if (r != 0 || line.field_count < fields) summary_error(in.line_number() + (r < 0 ? 1 : 0));
  englib::check_line_numbers(line, fields, kDesignSummaryFile);
}

}  // namespace

void read_wave_design_summary() {
  platform::LineReader in(kDesignSummaryFile);
  if (!in.is_open())
    englib::fatal_error(-1, std::string("印字用ファイル(") + kDesignSummaryFile + ")がオープンできません.");
  if (!in.ends_with_line_end()) englib::result_file_cut(kDesignSummaryFile);
  WaveDesignSummary d;
  englib::SplitLine l;
  // Field 1 must be a number like the others but is not kept.
  read_summary_line(in, l, 6);
  d.yield_stress = l.real(0);
  d.allowable_head_displacement[0] = l.real(2);
  d.allowable_head_displacement[1] = l.real(3);
  d.allowable_seabed_displacement[0] = l.real(4);
  d.allowable_seabed_displacement[1] = l.real(5);
  read_summary_line(in, l, 7);
  d.n_given = l.integer(0);
  d.n_for_kc = l.real(1);
  d.n_for_ks = l.real(2);
  d.ground_constant = l.real(3);
  // The next two lines are checked for their fields and read over; skipping them keeps the reader
  // in step.
  read_summary_line(in, l, 2);
  read_summary_line(in, l, 4);
  read_summary_line(in, l, 2);
  d.first_layer = l.integer(0);
  const int count = l.integer(1);
  // Checked before the loop trusts the count. Zero is accepted and gives an empty list.
  if (count < 0 || count > kMaxSummaryLayers) summary_error(in.line_number());
  // A layer takes three lines after the five at the head, so 3 layers need 5 + 9 = 14 value lines.
  for (int i = 0; i < count; ++i) {
    SummaryLayer layer;
    read_summary_line(in, l, 5);
    layer.ground_kind = l.integer(4);
    read_summary_line(in, l, 4);
    layer.n_value = l.real(0);
    layer.n_three_decimals = l.integer(1);
    layer.coefficient = l.real(2);
    layer.e0 = l.real(3);
    read_summary_line(in, l, 4);
    d.layers.push_back(layer);
  }
  design_summary = std::move(d);
}

// `max_bytes` cuts only the arbitrary level's name; the fixed names have at most eight bytes.
std::string tide_level_name(const englib::CalInput& in, int t, std::size_t max_bytes) {
  static const char* const kNames[3] = {"H.H.W.L.", "H.W.L.", "L.W.L."};
  if (t >= 0 && t < 3) return kNames[t];
  return platform::cut_cp932(in.wavsw.tide_name, max_bytes);
}

bool still_water_considered(const englib::CalInput& in) { return in.wavt.still_water_pressure != 0; }

void build_wave_pressure_report() {
  // The input as read; a missing file leaves the defaults.
  englib::reset_input_lists();
  // The defaults must be set before the input is read, or they would overwrite it.
  englib::set_input_defaults();
  englib::read_prg_sw();
  englib::read_run_info(englib::run_info);
  if (englib::read_input_records(englib::kCalInputFile, englib::land_layer_input, englib::sea_layer_input) == 0)
    englib::refuse_unusable_input(englib::cal_input, englib::land_layer_input, englib::sea_layer_input);
  read_wave_design_summary();
  englib::copy_layer_rows(englib::land_layer_input, englib::land_layers);
  englib::copy_layer_rows(englib::sea_layer_input, englib::sea_layers);
  const englib::CalInput& in = englib::cal_input;

  huvrax::WaveResultReader results(huvrax::kWaveResultFile);
  int first = 0, end = 0;
  huvrax::get_wave_state_range(englib::prg_switch, in.swdat.situations, first, end);
  wave_top_level = huvrax::wave_crest_level(in, englib::prg_switch);
  const int formula = in.wavsw.wave_formula == 1 ? huvrax::kFormulaGoda : huvrax::kFormulaKuroda;

  // The calculator's loop: examined tide levels, states, kinds.
  int m = 0;
  for (int t = 0; t < englib::kTideLevelCount; ++t) {
    if (!englib::tide_level_examined(in, t)) continue;
    for (int s = first; s < end; ++s) {
      for (int k = 0; k <= 1; ++k) {
        wave_case = huvrax::WaveCase{};
        // The block is read even when the case is not printed, because the reader must stay in
        // step with the calculator's loop.
        results.read_block(formula, t, s, k, wave_case);
        if (wave_case.common.factored != 0) write_wave_pressure_document(m, t, s, k);
      }
    }
    ++m;
  }
  results.expect_end();

  // Written before the list, which places this figure by name.
  write_wave_condition_figure();
  write_wave_design_condition_document();
}

}  // namespace wospel

#pragma once
// WOSPEL: the construction-stage report on wave pressures. The driver reads
// the design values of the embedment calculator ("SJOKEN.DAT") and the
// blocks of the wave calculator ("WAV_DATA.PRN") in the calculator's case
// loop, and writes per printed case a wave-pressure document
// ("JW%d%d2HAT.PDT") with its wave-load figure ("HMMNTZ%1d%1d.PZK"), then
// the design-condition figure ("W_JOKENZ.PZK") and the design-condition
// list ("JW000JKN.PDT" with its generated pages "WSKLST%d.PFM").
//
// Cases are named by the tide level t (0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3
// the arbitrary tide level), its ordinal m among the examined levels, the
// state s (0 persistent, 1 variable) and the kind k (0 characteristic, 1
// design values).
#include <string>
#include <vector>

#include "daskev/report.h"
#include "englib/calinput.h"
#include "huvrax/wavecase.h"

namespace wospel {

inline constexpr const char* kDesignSummaryFile = "SJOKEN.DAT";

// One layer of the design summary: the ground-constant kind and the first
// of its two value sets (the second is read over).
struct SummaryLayer {
  int ground_kind = 0;        // line 1 field 5: method code of the constant
  double n_value = 0;         // line 2 field 1
  int n_three_decimals = 0;   // line 2 field 2: N derived from cohesion, shown with 3 decimals
  double coefficient = 0;     // line 2 field 3: kh or kc
  double e0 = 0;              // line 2 field 4
};

// The design values of "SJOKEN.DAT" as the condition list uses them.
struct WaveDesignSummary {
  double yield_stress = 0;                      // N/mm2
  double allowable_head_displacement[2] = {};   // persistent, variable (cm)
  double allowable_seabed_displacement[2] = {}; // persistent, variable (cm)
  int n_given = 0;           // 1: the lateral constant comes from an N value
  double n_for_kc = 0;
  double n_for_ks = 0;
  double ground_constant = 0;  // kc or ks
  int first_layer = 0;       // first working layer (0-based row)
  std::vector<SummaryLayer> layers;
};

// Program-wide records of the run.
extern WaveDesignSummary design_summary;
extern double wave_top_level;   // top of the pile (switch 0) or of the superstructure
extern huvrax::WaveCase wave_case;  // the case being reported

// Reads "SJOKEN.DAT" into design_summary. A missing file shows
// "印字用ファイル(SJOKEN.DAT)がオープンできません."; a file that ends early or
// holds a line that is not its values ends the program the same way, with
// the line named.
void read_wave_design_summary();

// Names of the tide levels: H.H.W.L., H.W.L., L.W.L. and the arbitrary
// level's name from wavsw (UTF-8, at most `max_bytes` CP932 bytes, cut
// between characters).
std::string tide_level_name(const englib::CalInput& in, int t, std::size_t max_bytes);
// Still-water pressure is part of the report (wav_t not 0).
bool still_water_considered(const englib::CalInput& in);

// The driver: no arguments; every failure ends the program (exit code 1).
void build_wave_pressure_report();

// The document of one printed case (the case in wave_case).
void write_wave_pressure_document(int m, int t, int s, int k);

// The wave-load figure of the case and its reference line in `doc`; a case
// without wave pressure gets neither.
void write_wave_load_figure(daskev::ReportFile& doc, int m, int t, int s, int k);

// The design-condition figure "W_JOKENZ.PZK".
void write_wave_condition_figure();

// The design-condition list "JW000JKN.PDT" with its work files and pages.
void write_wave_design_condition_document();

}  // namespace wospel

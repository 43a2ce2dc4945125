#pragma once
// The design-condition list, the first document of the completed-state
// report. Its pages are plain text: the sections are printed into
// "PFMTEMP.TMP", counted ("PFMCNT.TMP") and titled ("PFMTITLE.TMP"), cut
// into one generated page template per section ("DSKLST%d.PFM"), and
// "JD000JKN.PDT" places those templates under one heading each, followed
// by the design-condition figures.
#include <array>
#include <string>

#include "daskev/report.h"
#include "englib/calinput.h"
#include "grulen/types.h"

namespace daskev {

inline constexpr const char* kSjokenFile = "SJOKEN.DAT";

// The design values of the embedment calculator as the report reads them
// from the first four lines of "SJOKEN.DAT".
struct SjokenData {
  std::array<double, 2> yield_strength{};
  std::array<double, 2> allowable_head_displacement{};    // persistent, variable
  std::array<double, 2> allowable_seabed_displacement{};  // persistent, variable
  int n_given = 0;                        // the N values below were used
  std::array<double, 2> n_c_type{};       // N by state for the C-type constant
  std::array<double, 2> n_s_type{};       // N by state for the S-type constant
  std::array<double, 2> ground_constant{};  // lateral resistance constant by state
  int corrosion_case_count = 0;
  int pile_flag = 0;
  std::array<double, 4> corrosion_allowance{};  // read, not printed
};

// Reads "SJOKEN.DAT" of the current folder. A missing file, or one shorter
// than its four lines, ends the program.
SjokenData read_design_summary();

// The subgrade values of the sea-side layers by state, taken from the
// dumped rows of each state: the input value of the layer's method (N, kh or
// E0), the lateral subgrade reaction value (kh or kc) and E0. The method
// code and the E0 kind come from the rows of the last dump read.
struct SeaLayerValues {
  std::array<std::array<double, grulen::kMaxRows>, 2> input{};
  std::array<std::array<double, grulen::kMaxRows>, 2> kh{};
  std::array<std::array<double, grulen::kMaxRows>, 2> e0{};
  grulen::PassiveRowTable last_rows;  // rows of the last dump read
  int passive_dl_row = 0;             // first sea-side layer row of that dump

  // Keeps the three values of every row of a state's dump.
  void take(int state, const grulen::PassiveRowTable& rows, int dl_row);
};

// What the list is written from.
struct ConditionListInput {
  const englib::CalInput& in;
  const SjokenData& sjoken;
  const SeaLayerValues& sea;
};

// The whole list: work files, generated templates and "JD000JKN.PDT".
int write_design_condition_document(const ConditionListInput& data);

}  // namespace daskev

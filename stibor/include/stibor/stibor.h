#pragma once
// Stability report builder: one page-data file per examined case of the
// embedment calculation, written from the result files it left behind.
#include <array>
#include <string>

#include "daskev/report.h"
#include "nemrat/loaddiagram.h"

namespace stibor {

inline constexpr const char* kProgramTitle = "安定計算帳票作成";

// Per-run values: 0 steel sheet piles and steel-pipe sheet piles, 1 every
// other pile kind.
extern int pc_pile_flag;

// The areas of one case's diagram part, reused from case to case.
struct DiagramAreas {
  nemrat::MomentCurve curve{};
  nemrat::LoadDiagram load{};
  nemrat::OtherForceList levels{};
  nemrat::MomentCurve depth_moments{};
};

// The driver: reads the results in the calculator's loop order and writes
// the case reports.
void run_stability_report();

// Examined tide levels of the run: first index, count and their names.
int get_tide_level_names(int& first, int& count, std::array<std::string, 4>& names);

// The report file name of a case; ending "CYN", "MRX" or "KKN".
std::string case_report_name(int stage, int s, int p, int t, const char* ending);

int write_chang_report(int s, int p, int t, const std::string& tide_name, const DiagramAreas& areas);

// Check pages (n is the running section number).
int test_layer_values_differ(int s, int p, int form);
int write_beta_page(daskev::ReportFile& f, int s, int p, int layered);
int write_max_moment_page(daskev::ReportFile& f, int s);
// Depth of the pile's toe below the reference level of a case's diagram
// (the depth axis of the given depths): the toe adopted in the result
// dialog, else the one of the calculated pile length.
double pile_toe_depth(const nemrat::OtherForceList& levels);
// A given depth below `toe_depth` shows a dash: there is no pile there.
int write_depth_moment_page(daskev::ReportFile& f, const nemrat::MomentCurve& area, double toe_depth, int n);
int write_section_check_page(daskev::ReportFile& f, int s, int n);
int write_pc_section_page(daskev::ReportFile& f, int s, int n);
// Pipe-joint pages; the first three write nothing for the variable situation.
int write_max_moment_depth_page(daskev::ReportFile& f, int s, int n, const std::array<double, 3>& beta);
int write_max_moment_load_page(daskev::ReportFile& f, int s, int n);
int write_secondary_stress_page(daskev::ReportFile& f, int s, int n);
int write_combined_stress_page(daskev::ReportFile& f, int s, int n);

// Displacement and embedment pages.
int write_chang_displacement_page(daskev::ReportFile& f, int s, int n);
int write_chang_layered_length_page(daskev::ReportFile& f, int s, int n, int layered);
int write_chang_beta_length_page(daskev::ReportFile& f, int s, int n);

// The summary of results over the examined tide levels.
int write_summary_report(int tide_count);

// The toe level and the length of the pile the report names: those the
// engineer adopted in the result dialog ("CAL_NEI.DAT"), or, while nothing
// is adopted (the calculator writes 0 twice, and a missing file reads so
// too), those of the calculated length rounded up to the length unit.
struct ReportedPile {
  double toe_level = 0;
  double length = 0;
};
ReportedPile reported_pile();
// The calculated pile: the worked-out toe's length rounded up to the length
// unit, from the pile top down (the values of "KEKKA2.DAT"/"KEKKA4.DAT").
ReportedPile calculated_pile();

// Ends the program with a message naming "CAL_NEI.DAT", the value and what
// it must be when the adopted values are no pile: a length of 0 or less
// (or not a number), a toe at or above the design seabed of a situation
// the stage examines, or a toe below the lower limit of the calculation
// range (unless no lower than the calculated pile's toe). Nothing adopted
// (0 twice) is no such value.
void refuse_unusable_adopted_pile();

// Shared helpers of the pages.
// Character `index` (1-based) of `swdat` slot 9 as "%04d" is "1".
bool check_digit_on(int index);
// Corrosion mode of the adopted pile: -1 one case, 0 three, 1 cases 0 and 2.
int corrosion_mode();

}  // namespace stibor

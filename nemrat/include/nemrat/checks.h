#pragma once
// The checks of every case against the limits of the run, the adoption
// test of a candidate, the trial-result pages, and the resets and input
// adjustments of the run.
#include <string>
#include <string_view>

#include "daskev/report.h"

namespace nemrat {

// Check digits of swdat slot 9 (printed "%04d"): 1 the subgrade reaction at
// the virtual seabed, 2 the head displacement, 3 the stress (moment for
// concrete piles), 4 the displacement at the virtual seabed.
inline constexpr int kCheckReaction = 1;
inline constexpr int kCheckHead = 2;
inline constexpr int kCheckStress = 3;
inline constexpr int kCheckSeabed = 4;

// True when check `digit` is switched on. The subgrade-reaction check
// belongs to the completed state: the construction-stage sections carry no
// limit for it.
bool check_switched_on(int digit);

// The joint check of steel pipe sheet piles: the completed state, not the
// variable situation alone, pile kind 4 and the joint condition.
bool joint_check_applies();

// The situations and tide levels the run examines: [first, end).
struct LoopRange {
  int first = 0;
  int end = 0;
};
LoopRange get_situation_range();
LoopRange get_tide_level_range();

// Start-up resets and the adjustments made right after reading the input.
int clear_results();
int reset_run_counters();
int adjust_inputs();

// The candidate being examined (its name names the case in errors).
extern int current_candidate;

// Ends the run when `value` is not a finite number, naming the candidate
// and the step.
void require_finite(double value, std::string_view step);

// Values and flags of one case into check_table.
int collect_case_results(int t, int s, int p);

// " ≦ " / "OK " for flag 0, " ＞ " / "OUT" otherwise.
void set_judgement_text(int flag, std::string& mark, std::string& text);

// 1 when any switched-on check of the ranges is OUT.
int test_failed_checks(int first_tide, int end_tide, int first_situation, int end_situation);

// The trial page file of the run, its head written.
daskev::ReportFile open_trial_page_file();

// One trial-result page of candidate n, tide level t and situation s.
int write_trial_pages(daskev::ReportFile& file, int candidate, int t, int s, const std::string& tide_name);

}  // namespace nemrat

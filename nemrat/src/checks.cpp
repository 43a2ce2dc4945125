/*
 * Judges a sheet pile candidate against its limits and prints the trial page that shows the
 * outcome. The routines work on shared globals, so stage, kind_flag, corrosion and design_values
 * must be set before anything is judged. collect_case_results copies the figures of one case from
 * tide_record into check_table with a 0 or 1 flag; write_trial_pages prints those flags and
 * test_failed_checks turns them into the decision on the pile. A corrosion case that is not taken
 * is never written, so both readers must apply the same case rule as the collector. The remaining
 * routines clear the state, adjust the input and give the loop ranges.
 */
#include "nemrat/checks.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "designrules/input_limits.h"
#include "englib/calinput.h"
#include "englib/filenames.h"
#include "englib/frame.h"
#include "englib/resultcheck.h"
#include "englib/textutil.h"
#include "englib/tidelevel.h"
#include "nemrat/candidates.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace nemrat {

// Index into pile_candidates of the pile being worked on, set by the candidate loop of the driver.
// While it is -1 require_finite has no pile to name and prints "?".
int current_candidate = -1;

namespace {

constexpr const char* kClayLevelFile = englib::kNegativeRootFileName;
// The earth-pressure calculator notes a level each time the engineer lets a
// negative root of the variable situation's clay formula pass: at most at
// the top, at DL and at the bottom of every land row, in both kinds of
// values.
constexpr int kMaxClayLevels = 2 * 3 * englib::kMaxLayerRows;
// Fills a page field whose value does not apply, such as the stress of a pile that is judged by
// moment.
constexpr const char* kDash = "──────";

// Index cast only: a negative i would wrap to a huge index, so callers pass values from 0 up.
std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Case rule of the stress cases: case 0 always, case 1 with two corroded
// cases, case 2 with any corroded case.
bool stress_case_taken(int i, int count) {
  // With count -1 this takes case 0 alone, with count 0 cases 0, 1 and 2, and with count 1 cases 0
  // and 2. Zero therefore does not mean "no corrosion"; that is -1.
  if (i == 0) return true;
  if (i == 1) return count == 0;
  return count != -1;
}
// Displacement cases: case 0, and case 1 with any corroded case.
bool displacement_case_taken(int i, int count) { return i == 0 || count != -1; }

// value > limit is OUT; equal is OK.
std::int32_t out_flag(double value, double limit) { return value > limit ? 1 : 0; }

// Returns the noted levels in file order. A file without a final line end is reported before any
// level is taken from it, since its last number may be incomplete.
std::vector<double> read_clay_levels() {
  std::vector<double> levels;
  platform::LineReader in(kClayLevelFile);
  // GRULEN always writes the file; a missing one holds no level.
  if (!in.is_open()) return levels;
  if (!in.ends_with_line_end()) englib::result_file_cut(kClayLevelFile);
  std::string line;
  while (in.next(line)) {
    // An overlong line is cut and its tail dropped, so the tail is not taken for a further level.
    if (line.size() > 127) line.resize(127);
    englib::strip_newline(line);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // More levels than the calculator can note belong to no run of this
    // input; none is left off the page unsaid.
    if (static_cast<int>(levels.size()) >= kMaxClayLevels)
      englib::result_file_broken(kClayLevelFile, "粘性土層レベルの数");
    // The number passes a range check against kMaxResultLength before it can reach the page.
    levels.push_back(englib::checked_value(platform::c_atof(line), kClayLevelFile, englib::kMaxResultLength));
  }
  return levels;
}

}  // namespace

// Tells whether check number digit takes part in the decision. With deciding_checks 101 the text
// is "0101", so digits 2 and 4 are on; the zero padding keeps the positions fixed for short
// numbers.
bool check_switched_on(int digit) {
  const std::string digits = platform::cformat("%04d", englib::cal_input.swdat.deciding_checks);
  if (digit < 1 || static_cast<std::size_t>(digit) > digits.size()) return false;
  // Digits count from the right end of at least four.
  const char c = digits[digits.size() - 4 + u(digit - 1)];
  if (c != '1') return false;
  // The reaction check counts at stage 0 only, whatever its digit says; collect_case_results
  // leaves its flag at 0 in the other stages to match.
  if (digit == kCheckReaction && stage != 0) return false;
  return true;
}

// Has no digit in deciding_checks: once these conditions hold, the joint check takes part in the
// decision.
bool joint_check_applies() {
  const englib::CalInput& in = englib::cal_input;
  return stage == 0 && in.swdat.situations != 2 && in.joken.pile_kind == 4 && in.nirt.secondary_stress_check == 1;
}

// Half-open range of situation indices, 0 for the permanent and 1 for the variable one. Stage 1
// has a single situation, so the situations setting is not consulted there.
LoopRange get_situation_range() {
  if (stage == 1) return {0, 1};
  switch (englib::cal_input.swdat.situations) {
    case 1: return {0, 1};
    case 2: return {1, 2};
    default: return {0, 2};
  }
}

// Half-open range of positions among the examined tide levels, not of tide numbers. If only levels
// 0 and 2 are examined the result is {0, 2}, and position 1 means level 2. With none examined the
// range is empty and a loop over it does nothing.
LoopRange get_tide_level_range() {
  if (stage == 0) return {0, 1};
  int n = 0;
  for (int t = 0; t < englib::kTideLevelCount; ++t)
    if (englib::tide_level_examined(englib::cal_input, t)) ++n;
  return {0, n};
}

// Puts the shared results back to their default state. It also wipes design_values and corrosion,
// so it has to run before those are filled for a run.
int clear_results() {
  // The values of a section; its counters are reset_run_counters' work.
  GairyokWork& w = gairyok_work;
  w.force_segments = {};
  w.force_resultant = {};
  w.virtual_seabed_level = {};
  w.seabed_reaction_limit = {};
  w.characteristic_seabed_level = {};
  clear_work_layers();
  adopted_pile = AdoptedPile{};
  tide_record = NeireTideRecord{};
  check_table = CheckTable{};
  joint_stress = JointStress{};
  chang_part = ChangPart{};
  method_section = MethodSection{};
  corrosion = CorrosionAllowances{};
  design_values = DesignValues{};
  return 0;
}

// Empties the candidate list as well, so it must come before the candidates are read or built,
// otherwise piles would be appended to a list just wiped.
int reset_run_counters() {
  gairyok_work.seabed_layer_row = -1;
  gairyok_work.work_layer_count = 0;
  gairyok_work.force_segment_count = 0;
  pile_candidates.clear();
  deflection_terms.clear();
  return 0;
}

// Changes the shared input in place, so it must follow the loading of the input and precede
// whatever calculates from it. Running it twice gives the same result.
int adjust_inputs() {
  englib::CalInput& in = englib::cal_input;
  if (in.swdat.ground_shape == 2) in.joken.land_slope_angle = 0.0;
  // An efficiency this close to 1.0 is the whole section.
  const auto differs = [](double e) {
    return std::fabs(e - designrules::kMaxJointEfficiency) >= designrules::kJointEfficiencyTolerance;
  };
  // One efficiency off 1.0 by the tolerance or more is enough to set the flag; write_trial_pages
  // then prints the section values of method_section instead of those of the candidate.
  joint_efficiency_flag = (differs(in.tugit.embedment_inertia) || differs(in.tugit.section_inertia) ||
                           differs(in.tugit.section_modulus))
                              ? 1
                              : 0;
  // The surcharge of the situation that is not examined is zeroed: setting 1 examines index 0 and
  // clears index 1, setting 2 the reverse. With both examined neither is touched.
  if (in.swdat.situations == 1) {
    in.joken.land_surcharge[1] = 0.0;
    in.add3.sea_surcharge[1] = 0.0;
  } else if (in.swdat.situations == 2) {
    in.joken.land_surcharge[0] = 0.0;
    in.add3.sea_surcharge[0] = 0.0;
  }
  if (in.swdat.stages == 2) {
    in.fsyok.reduction_in_water = 100.0;
    in.fsyok.reduction_in_mud = 100.0;
  }
  // Tide-level flags other than 1 and 2 never get this far: the input
  // reader refuses them.
  return 0;
}

// Stops on NaN or infinity. A NaN compares false with any limit, so without this step out_flag
// would give 0 and the page would read OK for a value that was never calculated.
void require_finite(double value, std::string_view step) {
  if (std::isfinite(value)) return;
  std::string name = "?";
  if (current_candidate >= 0 && u(current_candidate) < pile_candidates.size())
    name = pile_candidates[u(current_candidate)].name;
  englib::fatal_error(-1, "(ERROR)-矢板[" + name + "]の" + std::string(step) + "の計算結果が数値になりません.");
}

// Stores one case under position t and situation s. Pass p = 1 supplies the stresses and p = 0 the
// displacements, reaction and embedment, so both passes are needed before the flags of (t, s) are
// complete. tide_record has no tide index and holds the current tide only, while check_table keeps
// the tides apart.
int collect_case_results(int t, int s, int p) {
  CheckTable& ct = check_table;
  const TideResults& r = tide_record.results;
  const TideDisplacements& d = tide_record.displacements;
  const DesignValues& dv = design_values;
  const int count = corrosion.corrosion_case_count;
  const auto tt = u(t);
  const auto ss = u(s);

  if (p == 1) {
    for (int i = 0; i < 3; ++i) {
      if (!stress_case_taken(i, count)) continue;
      // With kind_flag 0 a stress is judged, otherwise the largest moment. design_strength must be
      // in the matching quantity, because both are compared with the same field.
      const double v = kind_flag == 0 ? r.stress_factored[ss][u(i)] : r.negated_max_moment[ss][u(i)];
      require_finite(v, "応力度の照査");
      require_finite(dv.design_strength[ss], "応力度の照査");
      ct.stress_out[tt][ss][u(i)] = out_flag(v, dv.design_strength[ss]);
      ct.stress_value[tt][ss][u(i)] = v;
    }
  } else {
    for (int i = 0; i < 2; ++i) {
      if (!displacement_case_taken(i, count)) continue;
      const auto ii = u(i);
      require_finite(d.head_deflection[ss][ii], "矢板頭部の変位量の照査");
      require_finite(d.seabed_deflection[ss][ii], "仮想海底面の変位量の照査");
      require_finite(d.seabed_reaction[ss][ii], "地盤反力の照査");
      require_finite(d.embedment_depth[ss][ii], "根入れ長");
      ct.head_displacement_out[tt][ss][ii] = out_flag(d.head_deflection[ss][ii], dv.allowable_head_displacement[ss]);
      ct.seabed_displacement_out[tt][ss][ii] =
          out_flag(d.seabed_deflection[ss][ii], dv.allowable_seabed_displacement[ss]);
      // No reaction limit is applied outside stage 0, but the value itself is still stored below.
      ct.seabed_reaction_out[tt][ss][ii] =
          stage == 0 ? out_flag(d.seabed_reaction[ss][ii], gairyok_work.seabed_reaction_limit[ss]) : 0;
      ct.head_displacement_value[tt][ss][ii] = d.head_deflection[ss][ii];
      ct.seabed_displacement_value[tt][ss][ii] = d.seabed_deflection[ss][ii];
      ct.seabed_reaction_value[tt][ss][ii] = d.seabed_reaction[ss][ii];
      ct.embedment_value[tt][ss][ii] = d.embedment_depth[ss][ii];
    }
  }

  const englib::CalInput& in = englib::cal_input;
  if (p == 1 && stage == 0 && in.joken.pile_kind == 4 && in.nirt.secondary_stress_check == 1) {
    // The uncombined joint stress is kept for its value alone and its flags stay 0; the combined
    // stress is what gets judged. These arrays have no tide index, which suffices because stage 0
    // runs a single tide position.
    ct.joint_stress_out[ss] = {0, 0};
    ct.joint_stress_value[ss] = r.joint_stress[ss];
    for (std::size_t j = 0; j < 2; ++j) {
      require_finite(r.combined_joint_stress[ss][j], "合成応力度の照査");
      ct.combined_joint_stress_out[ss][j] = out_flag(r.combined_joint_stress[ss][j], dv.allowable_joint_stress);
      ct.combined_joint_stress_value[ss][j] = r.combined_joint_stress[ss][j];
    }
  }
  return 0;
}

// Turns a flag from out_flag into the sign and the word for the page. "OK " is padded to the width
// of "OUT", and an equal value shows ≦ because out_flag lets it pass.
void set_judgement_text(int flag, std::string& mark, std::string& text) {
  mark = flag == 0 ? " ≦ " : " ＞ ";
  text = flag == 0 ? "OK " : "OUT";
}

// Returns 1 at the first failure among the checks that count, else 0, for half-open ranges of
// tides and situations. With no digit switched on and no joint check it returns 0 whatever the
// flags are.
int test_failed_checks(int first_tide, int end_tide, int first_situation, int end_situation) {
  const CheckTable& ct = check_table;
  const int count = corrosion.corrosion_case_count;
  for (int t = first_tide; t < end_tide; ++t) {
    for (int s = first_situation; s < end_situation; ++s) {
      const auto tt = u(t);
      const auto ss = u(s);
      if (check_switched_on(kCheckStress)) {
        // The stress case rule again: flag 1 is looked at with count 0 only, since otherwise it
        // was not written for this pile.
        if (ct.stress_out[tt][ss][0] || (count == 0 && ct.stress_out[tt][ss][1]) ||
            (count != -1 && ct.stress_out[tt][ss][2]))
          return 1;
      }
      for (int i = 0; i < 2; ++i) {
        if (!displacement_case_taken(i, count)) continue;
        const auto ii = u(i);
        if (check_switched_on(kCheckReaction) && ct.seabed_reaction_out[tt][ss][ii]) return 1;
        if (check_switched_on(kCheckHead) && ct.head_displacement_out[tt][ss][ii]) return 1;
        if (check_switched_on(kCheckSeabed) && ct.seabed_displacement_out[tt][ss][ii]) return 1;
        // The index here is the displacement case: 0 is the section without corrosion, 1 the
        // corroded one.
        if (joint_check_applies() && ct.combined_joint_stress_out[ss][ii]) return 1;
      }
    }
  }
  return 0;
}

// Returns the file still open, with its heading written. The caller adds pages for each pile tried
// and closes it at the end.
daskev::ReportFile open_trial_page_file() {
  daskev::ReportFile f = daskev::open_report_file(stage == 0 ? "CTRAIAL0.PDT" : "CTRAIAL1.PDT");
  const char* document = "計算ﾄﾗｲｱﾙ結果表";
  if (stage == 0)
    f.title(daskev::report_title(daskev::kCompletedStage, document));
  else if (stage == 1)
    f.title(daskev::report_title(daskev::kConstructionStage, document));
  else
    f.title(document);
  f.header();
  f.part(stage == 0 ? "[完成時]トライアル結果" : "[施工時]トライアル結果");
  f.place(1, "TRI_TITL.PFM");
  return f;
}

// Prints the page of one pile, tide position and situation. Call it after collect_case_results has
// run for both p = 0 and p = 1, while tide_record still holds this tide; the judgements come from
// check_table and the printed figures from tide_record.
int write_trial_pages(daskev::ReportFile& f, int candidate, int t, int s, const std::string& tide_name) {
  const englib::CalInput& in = englib::cal_input;
  // at() throws on an index outside the list instead of reading past its end.
  const PileCandidate& c = pile_candidates.at(u(candidate));
  const CheckTable& ct = check_table;
  const TideResults& r = tide_record.results;
  const TideDisplacements& d = tide_record.displacements;
  const DesignValues& dv = design_values;
  const int count = corrosion.corrosion_case_count;
  const bool steel = kind_flag == 0;
  const bool joint = joint_check_applies();
  const int method = in.swdat.embedment_method;
  const auto tt = u(t);
  const auto ss = u(s);
  const bool has_corroded = count != -1;
  std::string mark;
  std::string text;

  // 1. Height of the page.
  const int small = has_corroded ? 4 : 3;
  // The height is announced before anything is placed and must follow the same switches as the
  // check blocks below, so a change to a block needs a change here. For a steel pile with count 0,
  // the four checks on and no joint check: 14 + 3 × 4 + 5 + 1 = 32 rows.
  int rows = has_corroded ? 14 : 12;
  if (check_switched_on(kCheckReaction)) rows += small;
  if (check_switched_on(kCheckHead)) rows += small;
  if (check_switched_on(kCheckSeabed)) rows += small;
  if (check_switched_on(kCheckStress)) rows += count == 0 ? (steel ? 5 : 3) : count == 1 ? (steel ? 4 : 3) : 3;
  if (joint) rows += small;
  rows += 1;
  f.block(rows);

  // 2, 3. Pile and case.
  f.place(0, "TRAIAL4.PFM");
  f.fieldf(0, "[%s]", c.name.c_str());
  const char* situation = s == 0 ? "[永続状態]" : "[変動状態]";
  if (stage == 0)
    f.fieldf(1, "完成時 %s", situation);
  else if (stage == 1)
    f.fieldf(1, "施工時 <%s>", tide_name.c_str());
  else
    f.fieldf(1, "%s <%s>", situation, tide_name.c_str());

  // 4, 5. Section values.
  f.place(0, count == 0 ? "TRAIAL1.PFM" : count == 1 ? "TRAIAL2.PFM" : "TRAIAL3.PFM");
  // Selects the source for both the section modulus and the inertia.
  const bool reduced = joint_efficiency_flag == 1;
  for (int i = 0; i < 3; ++i)
    if (stress_case_taken(i, count))
      f.fieldf(2 + i, "%12.0lf", reduced ? method_section.stress_modulus[u(i)] : c.section_modulus[u(i)]);
  for (int i = 0; i < 3; ++i)
    if (stress_case_taken(i, count))
      f.fieldf(5 + i, "%12.0lf", reduced ? method_section.section_inertia[u(i)] : c.moment_of_inertia[u(i)]);

  // 6. Stresses.
  for (int i = 0; i < 3; ++i) {
    // Each case has its own field number, so a skipped case leaves its field unfilled and does not
    // shift the next one: case 2 goes to field 10 even when case 1 is absent.
    if (!stress_case_taken(i, count)) continue;
    if (steel)
      f.fieldf(8 + i, "%12.1lf", r.stress_factored[ss][u(i)]);
    else
      f.field(8 + i, kDash);
  }

  // 7. Joint stresses.
  if (joint) {
    f.fieldf(22, "%12.1lf", r.combined_joint_stress[ss][0]);
    if (has_corroded) f.fieldf(23, "%12.1lf", r.combined_joint_stress[ss][1]);
  } else {
    f.field(22, kDash);
    if (has_corroded) f.field(23, kDash);
  }

  // 8. Displacements.
  f.fieldf(11, "%12.3lf", d.seabed_deflection[ss][0]);
  // Displacement arrays have two cases, with the corroded one at index 1. Moments and first zeros
  // use the stress numbering, where it sits at index 2.
  if (has_corroded) f.fieldf(12, "%12.3lf", d.seabed_deflection[ss][1]);
  f.fieldf(13, "%12.3lf", d.head_deflection[ss][0]);
  if (has_corroded) f.fieldf(14, "%12.3lf", d.head_deflection[ss][1]);

  // 9. Moments and the first zero.
  f.fieldf(15, "%9.3lf", r.negated_max_moment[ss][0]);
  if (count == 0) {
    const bool maximum_in_water = (method == 3 || method == 5) && in.cstm2.in_water_stress_moment != 0;
    f.field(99, maximum_in_water ? "M$Sm$Z" : "M$S0$Z");
    f.fieldf(16, "%9.3lf", r.negated_max_moment[ss][1]);
  }
  if (has_corroded) f.fieldf(17, "%9.3lf", r.negated_max_moment[ss][2]);
  f.fieldf(18, "%12.3lf", r.first_zero_depth[ss][0]);
  if (has_corroded) f.fieldf(19, "%12.3lf", r.first_zero_depth[ss][2]);

  // 10.
  f.spacer();
  f.field(99, "※lm1は、応力度計算時(部分係数考慮)のもの");
  f.spacer();

  // 11. Check blocks.
  if (check_switched_on(kCheckStress)) {
    if (!steel) {
      const bool port = c.pc_type == 1;
      f.place(0, port ? "T-MMAX2.PFM" : "T-MMAX1.PFM");
      f.fieldf(0, "%9.3lf", dv.design_strength[ss]);
      set_judgement_text(ct.stress_out[tt][ss][0], mark, text);
      f.fieldf(1, "%3s", mark.c_str());
      f.fieldf(2, "%9.3lf", r.negated_max_moment[ss][0]);
      f.fieldf(3, "%3s", text.c_str());
      if (!port) f.field(4, s == 0 ? "Mγ" : "Mγ'");
    } else {
      f.place(0, count == 0 ? "T-ORYK1.PFM" : count == 1 ? "T-ORYK2.PFM" : "T-ORYK3.PFM");
      f.fieldf(0, "%9.1lf", dv.design_strength[ss]);
      for (int i = 0; i < 3; ++i) {
        if (!stress_case_taken(i, count)) continue;
        set_judgement_text(ct.stress_out[tt][ss][u(i)], mark, text);
        // Three fields per case after the limit in field 0: case 0 fills 1 to 3, case 1 fills 4 to
        // 6 and case 2 fills 7 to 9.
        f.fieldf(1 + 3 * i, "%3s", mark.c_str());
        f.fieldf(2 + 3 * i, "%9.1lf", r.stress_factored[ss][u(i)]);
        f.fieldf(3 + 3 * i, "%3s", text.c_str());
      }
    }
  }
  // Shared by the head and the seabed check. The values belong to the current tide and are indexed
  // by situation and case, while the flags also need the tide position.
  const auto displacement_block = [&](const char* caption, double limit, const Grid<double, 2, 2>& value,
                                       const std::array<Grid<std::int32_t, 2, 2>, 5>& out) {
    f.place(0, has_corroded ? "T-HENI1.PFM" : "T-HENI2.PFM");
    f.field(99, caption);
    f.fieldf(0, "%9.3lf", limit);
    for (int i = 0; i < 2; ++i) {
      if (!displacement_case_taken(i, count)) continue;
      set_judgement_text(out[tt][ss][u(i)], mark, text);
      f.fieldf(1 + 3 * i, "%3s", mark.c_str());
      f.fieldf(2 + 3 * i, "%9.3lf", value[ss][u(i)]);
      f.fieldf(3 + 3 * i, "%3s", text.c_str());
    }
  };
  if (check_switched_on(kCheckHead))
    displacement_block("[矢板頭部での変位量]", dv.allowable_head_displacement[ss], d.head_deflection,
                       ct.head_displacement_out);
  if (check_switched_on(kCheckSeabed))
    displacement_block(in.swdat.mode != 0 ? "[仮想地盤面位置での変位量]" : "[仮想海底面位置での変位量]",
                       dv.allowable_seabed_displacement[ss], d.seabed_deflection, ct.seabed_displacement_out);
  if (check_switched_on(kCheckReaction)) {
    f.place(0, has_corroded ? "T-HANR1.PFM" : "T-HANR2.PFM");
    // Methods 3 and 4 work on C-type ground, method 5 on S-type ground.
    const char* formula = (method == 1 || method == 2) ? "ｋ$Sh$Z･δ$S1$Z"
                          : (method == 3 || method == 4) ? "ｋ$Sc$Z･y$U0.5$Z"
                                                         : "ｋ$Ss$Z･x･y$U0.5$Z";
    f.fieldf(0, "%-18s", formula);
    f.fieldf(1, "%9.3lf", gairyok_work.seabed_reaction_limit[ss]);
    for (int i = 0; i < 2; ++i) {
      if (!displacement_case_taken(i, count)) continue;
      set_judgement_text(ct.seabed_reaction_out[tt][ss][u(i)], mark, text);
      // The formula takes field 0 and the limit field 1, so the triples start one field later than
      // in the other blocks: case 1 fills 5 to 7.
      f.fieldf(2 + 3 * i, "%3s", mark.c_str());
      f.fieldf(3 + 3 * i, "%9.3lf", d.seabed_reaction[ss][u(i)]);
      f.fieldf(4 + 3 * i, "%s", text.c_str());
    }
  }
  if (joint) {
    f.place(0, has_corroded ? "T-SIGMF1.PFM" : "T-SIGMF2.PFM");
    f.fieldf(0, "%9.1lf", dv.allowable_joint_stress);
    set_judgement_text(ct.combined_joint_stress_out[ss][0], mark, text);
    f.fieldf(1, "%3s", mark.c_str());
    f.fieldf(2, "%9.1lf", r.combined_joint_stress[ss][0]);
    f.fieldf(3, "%3s", text.c_str());
    if (has_corroded) {
      set_judgement_text(ct.combined_joint_stress_out[ss][1], mark, text);
      // The corroded case uses fields 7 to 9 here, skipping 4 to 6.
      f.fieldf(7, "%3s", mark.c_str());
      f.fieldf(8, "%9.1lf", r.combined_joint_stress[ss][1]);
      f.fieldf(9, "%3s", text.c_str());
    }
  }

  // 12. Clay-layer note of the variable situation.
  if (stage == 0 && s == 1 && in.swdat.situations != 1) {
    // The file is read again for each page that carries the note; without levels no block is
    // opened.
    const std::vector<double> levels = read_clay_levels();
    if (!levels.empty()) {
      // One row per level plus five fixed rows: three levels ask for 8.
      f.block(static_cast<int>(levels.size()) + 5);
      f.place(0, "NRTFU1.PFM");
      for (double level : levels) {
        f.spacer();
        f.fieldf(99, "%16.3lf m", level);
      }
      f.spacer();
    }
  }
  return 0;
}

}  // namespace nemrat

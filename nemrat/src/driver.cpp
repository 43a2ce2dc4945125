/*
 * Runs the whole embedment calculation, from clearing the shared state to writing the result
 * files. The piles are tried in list order; each is calculated for its tide positions, situations
 * and two passes p, and the first one that passes the deciding checks ends the search. The steps
 * hand data to each other through globals such as stage, design_values, gairyok_work, tide_record
 * and check_table, so their order is part of the calculation. If no pile passes, the last one
 * calculated is still written out, unless the list ended on a pile skipped for corrosion.
 */
#include "nemrat/driver.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "daskev/report.h"
#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/tidelevel.h"
#include "nemrat/candidates.h"
#include "nemrat/chang.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "nemrat/transfer_matrix.h"
#include "platform/numeric.h"

namespace nemrat {

namespace {

// Indexed by tide number and padded to eight characters; levels from number 3 on take their name
// from the input.
constexpr std::array<const char*, 3> kTideNames = {"H.H.W.L.", " H.W.L. ", " L.W.L. "};

// The work areas of a case, taken once and reused.
struct CaseAreas {
  // read_gairyok_section fills first and second, and build_load_diagram combines them into diagram
  // for the solver.
  LoadDiagram first;
  LoadDiagram second;
  LoadDiagram diagram;
  MomentCurve curve;
  MomentCurve depth_curve;
};

// Packs the names in the same order as get_tide_level_range counts, so that position t of the
// loops finds its own name. At stage 0 the names stay empty.
void fill_tide_level_names() {
  tide_level_names.fill("");
  if (stage == 0) return;
  const englib::CalInput& in = englib::cal_input;
  int n = 0;
  for (int t = 0; t < englib::kTideLevelCount; ++t) {
    if (!englib::tide_level_examined(in, t)) continue;
    tide_level_names[static_cast<std::size_t>(n++)] =
        t < 3 ? std::string(kTideNames[static_cast<std::size_t>(t)]) : platform::cut_cp932(in.wavsw.tide_name, 16);
  }
}

// Factors of case (s, p) and its factored-case flag.
struct CaseFactors {
  double first = 1.0;
  double second = 1.0;
};
// Besides returning the factors it sets the global factored_case_flag, so it has to run for each
// case before the solver. Pass p = 0 keeps both factors at 1.0.
CaseFactors case_factors(int s, int p) {
  const englib::CalInput& in = englib::cal_input;
  CaseFactors f;
  if (p == 1) {
    if (stage == 0) {
      f.first = in.kbbn[static_cast<std::size_t>(s)].structural_analysis;
      f.second = in.kbbn[static_cast<std::size_t>(s)].ground_constant;
    } else {
      f.first = in.skbbn.structural_analysis;
      f.second = in.skbbn.ground_constant;
    }
    factored_case_flag = 1;
  } else if (stage == 0) {
    // Even with factors of 1.0 this pass counts as factored when the section already carries
    // factors or the ground constant factor is not 1.0.
    factored_case_flag =
        (gairyok_work.section_factor_flag != 0 || in.kbbn[static_cast<std::size_t>(s)].ground_constant != 1.0) ? 1 : 0;
  } else {
    factored_case_flag = 0;
  }
  return f;
}

// Solves one case with the chosen method. Work memory taken here stays allocated, because the case
// is written afterwards; free_method_memory must follow.
void run_method(int candidate, int s, int p, CaseAreas& a, const CaseFactors& f) {
  const englib::CalInput& in = englib::cal_input;
  const double analysis[2] = {in.gsbbn.structural_analysis[0], in.gsbbn.structural_analysis[1]};
  const int method = in.swdat.embedment_method;
  require_built_method(method);
  // Methods 3 and 5 are not given the two curves, so without this reset the curves written for a
  // case could be left over from an earlier one.
  chang_part = ChangPart{};
  a.curve = MomentCurve{};
  a.depth_curve = MomentCurve{};
  switch (method) {
    case 1:
      solve_chang(candidate, s, p, a.diagram, a.curve, a.depth_curve, f.first, f.second, in.gsbbn.member, analysis);
      break;
    case 2:
      alloc_matrix_memory(1, s);
      solve_matrix_linear(candidate, s, p, a.diagram, a.curve, a.depth_curve, f.first, f.second, in.gsbbn.member,
                          analysis);
      break;
    case 4:
      alloc_matrix_memory(2, s);
      solve_matrix_nonlinear(candidate, s, p, a.diagram, a.curve, a.depth_curve, f.first, f.second,
                             in.gsbbn.member, analysis);
      break;
    default:  // 3 and 5
      alloc_curve_memory(s);
      solve_standard_curve(candidate, s, p, f.first, f.second, in.gsbbn.member, analysis);
      break;
  }
}

// Gives back the work memory of the method once the case is written.
void free_method_memory(int method) {
  // Must mirror the allocations in run_method; method 1 takes none.
  if (method == 2 || method == 4) free_matrix_memory();
  if (method == 3 || method == 5) free_curve_memory();
}

}  // namespace

// Accepts 1 to 5. run_method relies on it, since its default branch treats any other number as
// method 3 or 5.
void require_built_method(int method) {
  switch (method) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      return;
    default:
      englib::fatal_error(-1, platform::cformat("(ERROR)-根入れ長の計算方法(%d)が正しくありません.", method));
  }
}

// Each step uses what earlier ones left in the globals, so moving a step needs a look at what it
// reads.
void run_embedment_calculation() {
  // 1, 2.
  reset_run_counters();
  clear_results();

  // 3, 4.
  read_curve_switch();
  englib::load_calculation_input();
  adjust_inputs();

  // 5, 6, 7.
  auto areas = std::make_unique<CaseAreas>();
  // The stage decides the factors, loop ranges and page file name below, so it is read before
  // them.
  stage = read_gairyok_stage();
  remove_stale_kekka_files();
  set_run_values();
  const englib::CalInput& in = englib::cal_input;
  require_built_method(in.swdat.embedment_method);
  if (stage != 0) englib::require_examined_tide_level(in);

  // 8. Materials.
  DesignValues& d = design_values;
  // The design strength is derived from the yield strength, so this comes first. Stage 0 has a
  // factor for each situation; the other stages have one factor and pass 1.0 for the second.
  set_yield_strength(in.swdat.design_standard, d.yield_strength, d.reference_yield);
  if (stage == 0)
    apply_partial_factors(in.kbbn[0].yield_strength, in.kbbn[1].yield_strength, 1.0, d.yield_strength,
                          d.design_strength, d.material_factors);
  else
    apply_partial_factors(in.skbbn.yield_strength, 1.0, 1.0, d.yield_strength, d.design_strength,
                          d.material_factors);
  set_allowable_displacements();
  set_young_modulus(in.swdat.design_standard, d.young_value, d.young_exponent, d.young_modulus);

  // 9. Candidates.
  if (use_adopted_pile == 1)
    read_ok_yaita();
  else
    build_candidate_list(d.young_modulus);

  // 10, 11.
  daskev::ReportFile trial = open_trial_page_file();
  const LoopRange situations = get_situation_range();
  const LoopRange tides = get_tide_level_range();
  fill_tide_level_names();

  // 12. The candidates in list order.
  bool last_skipped = false;
  const int candidates = static_cast<int>(pile_candidates.size());
  for (int n = 0; n < candidates; ++n) {
    // Set before any calculation so that require_finite can name the pile.
    current_candidate = n;
    const PileCandidate& c = pile_candidates[static_cast<std::size_t>(n)];
    fill_corrosion_inputs(c.user_section);
    compute_corrosion_allowance();
    set_moment_capacities(n, d.design_strength, 1.0);
    // A nonzero result drops the pile before its files are opened. Only a skip at the end of the
    // list is fatal: skipped, failed, failed goes on to the output, while failed, failed, skipped
    // stops.
    if (apply_corrosion(n, d.young_modulus) != 0) {
      last_skipped = true;
      continue;
    }
    last_skipped = false;

    // Opened anew for each pile because its sections are read one after another; the loops over t,
    // s and p must keep the order in which the sections stand. The stage line was already read
    // before the loop.
    GairyokFile gairyok;
    skip_gairyok_stage_line(gairyok);
    BinaryResultFile neire(kNeireFile, 2);
    BinaryResultFile neire_tl(kNeireTideFile, 72);
    for (int t = tides.first; t < tides.end; ++t) {
      for (int s = situations.first; s < situations.end; ++s) {
        // Pass 0 comes first because the page written in pass 1 also prints the displacements that
        // pass 0 collected.
        for (int p = 0; p < 2; ++p) {
          CaseAreas& a = *areas;
          read_gairyok_section(gairyok, a.first, a.second, s, p);
          build_load_diagram(a.first, a.second, gairyok_work.other_forces, a.diagram,
                             gairyok_work.virtual_seabed_level[static_cast<std::size_t>(s)]);
          const CaseFactors f = case_factors(s, p);
          run_method(n, s, p, a, f);
          collect_case_results(t, s, p);
          if (p == 1) write_trial_pages(trial, n, t, s, tide_level_names[static_cast<std::size_t>(t)]);
          write_neire_record(neire);
          write_diagram_part(neire, a.curve, a.diagram, gairyok_work.other_forces, a.depth_curve);
          free_method_memory(in.swdat.embedment_method);
        }
      }
      // Written once per tide, after its situations, because the next tide overwrites tide_record.
      write_neire_tl(neire_tl);
    }
    check_gairyok_end(gairyok);
    neire_tl.close();
    neire.close();
    // Done before the checks are tested, so a failing pile is adopted too and stays so until a
    // later one replaces it.
    adopt_pile(n);

    if (test_failed_checks(tides.first, tides.end, situations.first, situations.end) != 0) continue;
    // Adopted: ask about corrosion beyond what the section table covers.
    const int count = corrosion.corrosion_case_count;
    // Allowance 0 belongs to section case 1 and allowance 1 to section case 2; case 1 exists only
    // with count 0.
    if (count == 0)
      warn_corrosion_limits(c.table_max_allowance, c.table_min_z, count, c.user_section, corrosion.allowance[0],
                            c.section_modulus[1], c.name);
    warn_corrosion_limits(c.table_max_allowance, c.table_min_z, count, c.user_section, corrosion.allowance[1],
                          c.section_modulus[2], c.name);
    break;
  }

  // 13.
  if (last_skipped) englib::fatal_error(-1, corrosion_too_large_message());

  // 14. The toe reported must stand in the ground described.
  refuse_toe_below_range();
  write_kekka_files(tides.first, tides.end);
  write_neire_cm();
  trial.close();
  write_sjoken();
}

}  // namespace nemrat

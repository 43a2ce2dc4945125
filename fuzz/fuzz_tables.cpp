// The sheet-pile tables and the standard-curve tables as the embedment
// calculator reads them (the candidate list of the input's pile kind, the
// corroded section of each candidate, the curve rows around log Ts, the
// adopted pile of the construction stage, the curve switch) and as the
// front end reads them into its catalogue.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "fuzz_support.h"
#include "nemrat/candidates.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "tables/pile_catalog.h"

namespace {

const std::vector<std::string> kFiles = {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05",
                                         "YAITA.C01", "YAITA.C02", "CGATA.MST", "SGATA.MST", "KOKENSW.DAT",
                                         "OK_YAITA.DAT"};

void prepare() {
  nemrat::reset_run_counters();
  nemrat::clear_results();
  nemrat::read_curve_switch();
  englib::load_calculation_input();
  nemrat::adjust_inputs();
  nemrat::stage = nemrat::read_gairyok_stage();
  nemrat::set_run_values();
  nemrat::DesignValues& d = nemrat::design_values;
  const englib::CalInput& in = englib::cal_input;
  nemrat::set_yield_strength(in.swdat.design_standard, d.yield_strength, d.reference_yield);
  nemrat::set_young_modulus(in.swdat.design_standard, d.young_value, d.young_exponent, d.young_modulus);
}

void candidates() {
  prepare();
  nemrat::DesignValues& d = nemrat::design_values;
  nemrat::build_candidate_list(d.young_modulus);
  for (std::size_t n = 0; n < nemrat::pile_candidates.size(); ++n) {
    nemrat::fill_corrosion_inputs(nemrat::pile_candidates[n].user_section);
    nemrat::compute_corrosion_allowance();
    nemrat::set_moment_capacities(static_cast<int>(n), d.design_strength, 1.0);
    nemrat::apply_corrosion(static_cast<int>(n), d.young_modulus);
  }
}

void adopted_pile() {
  prepare();
  nemrat::read_ok_yaita();
}

void curves() {
  for (double log_ts : {-3.0, -1.05, 0.0, 0.55, 2.0}) {
    static double x;
    x = log_ts;
    englib::run_batch_program("fuzz", [] { nemrat::lookup_standard_curve(nemrat::kCurveTableC, x); });
    englib::run_batch_program("fuzz", [] { nemrat::lookup_standard_curve(nemrat::kCurveTableS, x); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("tables");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& sets = vksfuzz::fixture_sets({"completed", "construction"});
  vksfuzz::run_on_replaced_file(data, size, sets, kFiles, candidates);
  englib::run_batch_program("fuzz", adopted_pile);
  curves();
  // The front end reads the same table files into its catalogue.
  const std::filesystem::path here = std::filesystem::current_path();
  vorenta::SteelPileCatalog steel;
  vorenta::PcPileCatalog pc;
  vorenta::basNYaita::ReadSteelPileTables(here, steel);
  vorenta::basNYaita::ReadPcPileTables(here, pc);
  return 0;
}

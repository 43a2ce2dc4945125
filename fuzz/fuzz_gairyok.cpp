// "GAIRYOK.DAT" of the completed state (GRULEN's form) or of the
// construction stage (HUVRAX's wave form) read as the embedment calculator
// reads it: every section of the run's loop and the load diagram of each
// case. A file the reader takes whole then goes through the whole
// calculation, which computes every case from it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "fuzz_support.h"
#include "nemrat/checks.h"
#include "nemrat/driver.h"
#include "nemrat/gairyok.h"
#include "nemrat/loaddiagram.h"
#include "nemrat/runstate.h"

namespace {

void read_every_section() {
  nemrat::reset_run_counters();
  nemrat::clear_results();
  englib::load_calculation_input();
  nemrat::adjust_inputs();
  nemrat::stage = nemrat::read_gairyok_stage();
  nemrat::set_run_values();
  auto diagrams = std::make_unique<nemrat::LoadDiagram[]>(3);
  nemrat::GairyokFile file;
  nemrat::skip_gairyok_stage_line(file);
  const nemrat::LoopRange situations = nemrat::get_situation_range();
  const nemrat::LoopRange tides = nemrat::get_tide_level_range();
  for (int t = tides.first; t < tides.end; ++t)
    for (int s = situations.first; s < situations.end; ++s)
      for (int p = 0; p < 2; ++p) {
        nemrat::read_gairyok_section(file, diagrams[0], diagrams[1], s, p);
        nemrat::build_load_diagram(diagrams[0], diagrams[1], nemrat::gairyok_work.other_forces, diagrams[2],
                                   nemrat::gairyok_work.virtual_seabed_level[static_cast<std::size_t>(s)]);
      }
  nemrat::check_gairyok_end(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("gairyok");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& sets = vksfuzz::fixture_sets({"completed", "construction"});
  if (vksfuzz::run_on_replaced_file(data, size, sets, {"GAIRYOK.DAT"}, read_every_section) == 0)
    englib::run_batch_program("fuzz", nemrat::run_embedment_calculation);
  return 0;
}

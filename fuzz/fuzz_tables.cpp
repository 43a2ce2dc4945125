// The sheet-pile tables and the standard-curve tables: read by the
// embedment calculator while it computes a run (the candidates of the
// table, the curve of methods 3 and 5, the adopted pile of the
// construction stage) and by the front end's catalogue.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz_support.h"
#include "nemrat/driver.h"
#include "tables/pile_catalog.h"

namespace {

const std::vector<std::string> kFiles = {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05",
                                         "YAITA.C01", "YAITA.C02", "CGATA.MST", "SGATA.MST", "KOKENSW.DAT",
                                         "OK_YAITA.DAT"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("tables");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& sets = vksfuzz::fixture_sets({"completed", "construction"});
  vksfuzz::run_on_replaced_file(data, size, sets, kFiles, nemrat::run_embedment_calculation);
  // The front end reads the same table files into its catalogue.
  const std::filesystem::path here = std::filesystem::current_path();
  vorenta::SteelPileCatalog steel;
  vorenta::PcPileCatalog pc;
  vorenta::basNYaita::ReadSteelPileTables(here, steel);
  vorenta::basNYaita::ReadPcPileTables(here, pc);
  return 0;
}

// The embedment results read back by the stability report builder:
// "NEIRE.PRN", "NEIRE_CM.PRN", "NEIRE_TL.PRN" (binary) and "CAL_NEI.DAT",
// of each method and of both stages, with every page and figure built
// from them.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "stibor/stibor.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("neire");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& sets = vksfuzz::fixture_sets({"completed", "construction"});
  vksfuzz::run_on_replaced_file(data, size, sets, {"NEIRE.PRN", "NEIRE_CM.PRN", "NEIRE_TL.PRN", "CAL_NEI.DAT"},
                                stibor::run_stability_report);
  return 0;
}

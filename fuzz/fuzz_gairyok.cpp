// "GAIRYOK.DAT" of the completed state (GRULEN's form) or of the
// construction stage (HUVRAX's wave form) read by the embedment calculator,
// which computes every case from it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "nemrat/driver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("gairyok");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& sets = vksfuzz::fixture_sets({"completed", "construction"});
  vksfuzz::run_on_replaced_file(data, size, sets, {"GAIRYOK.DAT"}, nemrat::run_embedment_calculation);
  return 0;
}

// The wave-pressure results "WAV_DATA.PRN" and the design summary
// "SJOKEN.DAT" read by the wave-pressure report builder, with every page
// and figure built from them.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "wospel/report.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("wave");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& sets = vksfuzz::fixture_sets({"construction"});
  vksfuzz::run_on_replaced_file(data, size, sets, {"WAV_DATA.PRN", "SJOKEN.DAT"}, wospel::build_wave_pressure_report);
  return 0;
}

// The earth-pressure calculator's working dumps read by the earth-pressure
// report builder: "GAI_JYO%d.PRN", "GAI_JIS%d.PRN" (binary), the partial-
// factor print data "DAT_GNM%d%d.PRN" and "SJOKEN.DAT" (text), with every
// page and figure built from them.
#include <cstddef>
#include <cstdint>

#include "daskev/driver.h"
#include "fuzz_support.h"

namespace {

void build_report() { daskev::build_earth_pressure_report(); }

const std::vector<std::string> kFiles = {"GAI_JYO0.PRN",    "GAI_JYO1.PRN",    "GAI_JIS0.PRN",
                                         "GAI_JIS1.PRN",    "DAT_GNM00.PRN",   "DAT_GNM01.PRN",
                                         "DAT_GNM10.PRN",   "DAT_GNM11.PRN",   "SJOKEN.DAT"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("dumps");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& sets = vksfuzz::fixture_sets({"completed"});
  vksfuzz::run_on_replaced_file(data, size, sets, kFiles, build_report);
  return 0;
}

// The calculation input reader on any bytes: "CAL_FILE.DAT" read into the
// input records and its layer tables.
#include <cstddef>
#include <cstdint>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "fuzz_support.h"

namespace {

void read_input() { englib::load_calculation_input(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("calinput");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vksfuzz::put_file("CAL_FILE.DAT", data, size);
  englib::run_batch_program("fuzz", read_input);
  return 0;
}

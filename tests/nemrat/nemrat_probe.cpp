// A batch program on the frame that asks the corrosion-limit question of the
// embedment calculator, for the tests. "warn-allowance": an allowance over
// the table's largest; "warn-modulus": a corroded Z below the table's
// smallest. Writes "answer <n>" to stderr when the run goes on.
#include <cstdio>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "nemrat/materials.h"

namespace {
std::string g_mode;

void driver() {
  englib::cal_input.joken.pile_kind = 1;
  int answer = 0;
  if (g_mode == "warn-allowance") answer = nemrat::warn_corrosion_limits(5.25, 437.0, 0, 0, 6.0, 800.0, "II型");
  if (g_mode == "warn-modulus") answer = nemrat::warn_corrosion_limits(5.25, 437.0, 0, 0, 5.0, 400.0, "II型");
  std::fprintf(stderr, "answer %d\n", answer);
}
}  // namespace

int main(int argc, char** argv) {
  g_mode = argc > 1 ? argv[1] : "";
  return englib::run_batch_program("根入れの計算", driver);
}

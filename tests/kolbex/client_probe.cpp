// A calculator built on the batch frame that asks for one surcharge choice,
// for the tests of the calculator's side. Arguments: level, largest and
// smallest value (defaults 12.5, 30.1, 10). The answer goes to stderr as
// "reply <choice> <flag>".
#include <cstdio>
#include <cstdlib>

#include "englib/frame.h"
#include "kolbex/client.h"
#include "platform/numeric.h"

namespace {
kolbex::SurchargeChoiceRequest g_request{12.5, 30.1, 10.0};

void driver() {
  kolbex::SurchargeChoiceReply r = kolbex::ask_surcharge_choice(g_request);
  std::fprintf(stderr, "reply %d %d\n", r.choice, r.apply_all);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 4) g_request = {platform::c_atof(argv[1]), platform::c_atof(argv[2]), platform::c_atof(argv[3])};
  return englib::run_batch_program("土圧強度計算", driver);
}

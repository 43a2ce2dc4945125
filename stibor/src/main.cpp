// STIBOR: the stability report of the adopted sheet pile.
#include "englib/frame.h"
#include "stibor/stibor.h"

int main() {
  return englib::run_batch_program(stibor::kProgramTitle, [] { stibor::run_stability_report(); });
}

// DASKEV: the earth-pressure pages of the completed-state report.
#include "daskev/driver.h"
#include "englib/frame.h"

int main() {
  return englib::run_batch_program(daskev::kProgramTitle, [] { daskev::build_earth_pressure_report(); });
}

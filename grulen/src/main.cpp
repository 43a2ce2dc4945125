// GRULEN: earth pressures of the completed state, per design situation.
#include "englib/frame.h"
#include "grulen/driver.h"

int main() {
  return englib::run_batch_program("土圧強度計算", [] { grulen::run_earth_pressure_calculation(); });
}

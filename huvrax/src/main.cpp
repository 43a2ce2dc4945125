// HUVRAX: wave pressures of the construction stage.
#include "englib/frame.h"
#include "huvrax/driver.h"

int main() {
  return englib::run_batch_program("波圧強度計算", [] { huvrax::run_wave_pressure_calculation(); });
}

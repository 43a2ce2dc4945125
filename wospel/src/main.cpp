// WOSPEL: the construction-stage report on wave pressures.
#include "englib/frame.h"
#include "wospel/report.h"

int main() { return englib::run_batch_program("波圧強度帳票作成", [] { wospel::build_wave_pressure_report(); }); }

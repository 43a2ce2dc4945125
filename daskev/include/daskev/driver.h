#pragma once
// DASKEV, the earth-pressure report builder: per state and kind of values
// it reads the calculator's dumps back into the calculator's tables and
// writes the formula, surcharge and earth-pressure documents with their
// figures, then the design-condition figures and list.

namespace daskev {

inline constexpr const char* kProgramTitle = "土圧強度帳票作成";

int build_earth_pressure_report();

}  // namespace daskev

// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/figures.h"

namespace stibor {

bool corroded_chart_applies() { return false; }
int write_corroded_section_chart() { not_built("腐食断面図"); }

}  // namespace stibor

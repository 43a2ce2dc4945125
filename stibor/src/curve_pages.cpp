// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/method_pages.h"

namespace stibor {

int write_curve_comparison_page(daskev::ReportFile&, int, int, int) { not_built("港研方式の帳票"); }
int write_curve_ratio_page(daskev::ReportFile&, int, int) { not_built("港研方式の帳票"); }
int write_curve_allocation_page(daskev::ReportFile&, int) { not_built("港研方式の帳票"); }
int write_curve_conversion_page(daskev::ReportFile&, int) { not_built("港研方式の帳票"); }
int write_curve_length_page(daskev::ReportFile&, int, int) { not_built("港研方式の帳票"); }
int write_lmmax_beta_page(daskev::ReportFile&, int, int) { not_built("港研方式の帳票"); }

}  // namespace stibor

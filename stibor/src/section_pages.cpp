// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/section_pages.h"

namespace stibor {

int write_partial_factor_page(daskev::ReportFile&, int, int, const std::array<std::array<double, 2>, 2>&, const std::array<double, 3>&, const std::array<double, 3>&, int) { not_built("部分係数の帳票"); }
int write_section_page(daskev::ReportFile&) { not_built("断面の帳票"); }
int write_corrosion_page(daskev::ReportFile&) { not_built("腐食の帳票"); }
int write_pipe_corrosion_page(daskev::ReportFile&) { not_built("鋼管の腐食の帳票"); }
int write_reduced_section_page(daskev::ReportFile&) { not_built("腐食後断面の帳票"); }
int write_subgrade_page(daskev::ReportFile&, int, int, int) { not_built("地盤反力係数の帳票"); }
int write_chang_kh_page(daskev::ReportFile&, int, int) { not_built("横方向地盤反力係数の帳票"); }
int write_kh_scan_pages(daskev::ReportFile&, int, int) { not_built("横方向地盤反力係数の帳票"); }

}  // namespace stibor

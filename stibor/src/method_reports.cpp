// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/method_pages.h"

namespace stibor {

int write_matrix_report(int, int, int, int, const std::string&, const DiagramAreas&) { not_built("多層地盤の安定計算帳票"); }
int write_curve_report(int, int, int, int, const std::string&) { not_built("港研方式の安定計算帳票"); }
int write_displacement_page(daskev::ReportFile&, int, int, int) { not_built("変位量の帳票"); }

}  // namespace stibor

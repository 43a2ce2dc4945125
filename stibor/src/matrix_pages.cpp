// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/method_pages.h"

namespace stibor {

int write_matrix_beta_page(daskev::ReportFile&, int, int) { not_built("多層地盤の帳票"); }
int write_matrix_moment_page(daskev::ReportFile&, int, int) { not_built("多層地盤の帳票"); }
int write_matrix_length_page(daskev::ReportFile&, int) { not_built("多層地盤の帳票"); }

}  // namespace stibor

// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/section_pages.h"

namespace stibor {

int write_kh_chart(int, int) { not_built("kh図"); }
int write_kc_chart(int) { not_built("kc図"); }
int write_ks_chart(int) { not_built("ks図"); }

}  // namespace stibor

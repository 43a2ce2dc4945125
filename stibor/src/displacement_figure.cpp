// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/figures.h"

namespace stibor {

int write_displacement_figure() { not_built("変位図"); }

}  // namespace stibor

// Placeholder bodies until these pages are written.
#include "stibor/stibor.h"
#include "stibor/figures.h"

namespace stibor {

int write_moment_figure(daskev::ReportFile&, int, const nemrat::MomentCurve&, const nemrat::OtherForceList&, const nemrat::LoadDiagram&, const std::string&, int) { not_built("モーメント図"); }

}  // namespace stibor

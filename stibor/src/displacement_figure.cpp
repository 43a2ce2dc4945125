// The displacement sketch "HENI_Z.PZK": the seabed and the virtual seabed,
// the pile before and after it moves, and the three displacements at the
// top with dimension arrows. The geometry is fixed; the words follow the
// mode (port or river) and the design standard (port or fishing port).
#include <string>

#include "daskev/elements.h"
#include "daskev/figure.h"
#include "englib/calinput.h"
#include "platform/numeric.h"
#include "stibor/figures.h"

namespace stibor {

int write_displacement_figure() {
  const englib::SwdatRecord& sw = englib::cal_input.swdat;
  const bool river = sw.mode != 0;
  const bool port_standard = sw.design_standard == 1;

  daskev::ReportFile f = daskev::open_report_file("HENI_Z.PZK");
  daskev::write_figure_head(f, "変位図", "46 30");
  // Composed from a base point (1800, 100) with texts 60 high: the seabed
  // words start 60 right of their line and a quarter text above it.
  daskev::put_line(f, 2200, 1500, 3700, 1500, 0, 3);
  daskev::put_text(f, 2260, 1485, 60, 60, 0, 2, river ? "設計河床面" : "設計海底面");
  daskev::put_line(f, 2200, 1800, 3700, 1800, 0, 3);
  daskev::put_text(f, 2260, 1785, 60, 60, 0, 2, river ? "仮想地盤面" : "仮想海底面");
  daskev::set_page_rotation(daskev::figure_layout, 0.0);
  daskev::draw_ground_hatch(f, 2260, 1800, 0.0);
  // The pile, and the straight line it would keep turning about the virtual
  // seabed.
  daskev::put_line(f, 3300, 300, 3300, 2400, 0, 3);
  daskev::put_line(f, 3200, 300, 3200, 1800, 0, 2);
  daskev::put_line(f, 2700, 300, 3200, 1800, 0, 2);
  // The displaced pile: the report viewer's P command with these six
  // numbers, which are not three points of the page (one is negative).
  f.line(platform::cformat("P %4d %4d %4d %4d %4d %4d 2", 3300, 2200, -80, 2800, 2300, 300));
  for (int x : {2300, 2700, 3200, 3300}) daskev::put_line(f, x, 225, x, 175, 0, 3);
  daskev::put_arrow(f, 2300, 200, 2700, 200, 2);
  daskev::put_arrow(f, 2700, 200, 3200, 200, 2);
  daskev::put_line(f, 3200, 200, 3300, 200, 0, 1);
  daskev::put_arrow(f, 3400, 200, 3300, 200, 1);
  // The free-part and rotation displacements swap places between the two
  // standards.
  daskev::put_text(f, 2470, 170, 78, 60, 0, 2, port_standard ? "δ\\D2" : "δ\\D3");
  daskev::put_text(f, 2920, 170, 78, 60, 0, 2, port_standard ? "δ\\D3" : "δ\\D2");
  daskev::put_text(f, 3210, 170, 78, 60, 0, 2, "δ\\D1");
  f.close();
  return 0;
}

}  // namespace stibor

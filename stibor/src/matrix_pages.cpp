// Pages of the transfer-matrix methods: β of every element, the states every
// metre below the virtual seabed and the embedment length.
#include <cstddef>
#include <vector>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "nemrat/gairyok.h"
#include "nemrat/results.h"
#include "nemrat/transfer_matrix.h"
#include "stibor/method_pages.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

// The corrosion cases of the tables: before corrosion and, when the pile is
// examined after corrosion, corroded in seabed mud.
std::vector<int> matrix_cases() { return corrosion_mode() < 0 ? std::vector<int>{0} : std::vector<int>{0, 2}; }

// Leaves the label field unfilled when corrosion is not examined, as there is then only one table
// and nothing to tell apart.
void case_label(daskev::ReportFile& f, int c) {
  if (corrosion_mode() >= 0) f.field(99, c == 0 ? "(腐食前)" : "(腐食後)");
}

// A record read back from the result file drives the length of a table; one
// that does not fit its own arrays is refused rather than printed.
const nemrat::ElementTable& checked_elements(int c) {
  // The sign test comes first in the condition below because a negative count cast to size_t turns
  // into a huge number. Arrays longer than the count are accepted, and a count of zero gives an
  // empty table.
  const nemrat::ElementTable& t = nemrat::matrix_part.columns[static_cast<std::size_t>(c)].elements;
  const auto n = static_cast<std::size_t>(t.count);
  if (t.count < 0 || t.length.size() < n || t.spring.size() < n || t.beta.size() < n)
    englib::fatal_error(-1, "(ERROR)-計算結果ファイル(NEIRE.PRN)の要素数が正しくありません.");
  return t;
}

// The point count is held to the trace capacity, since the moment page uses it directly as its
// loop limit.
const nemrat::StateTrace& checked_trace(int c) {
  const nemrat::StateTrace& tr = nemrat::matrix_part.traces[static_cast<std::size_t>(c)];
  if (tr.point_count < 0 || tr.point_count > nemrat::kMaxTracePoints)
    englib::fatal_error(-1, "(ERROR)-計算結果ファイル(NEIRE.PRN)の出力点数が正しくありません.");
  return tr;
}

}  // namespace

int write_matrix_beta_page(daskev::ReportFile& f, int s, int p) {
  f.heading(2, p == 0 ? "変位量・根入れ長の検討" : "応力度の検討");
  // A displacement case with neither tabulated pressures nor a factored case gets the heading
  // alone. write_matrix_report repeats this condition to choose its page number, so the two must
  // change together.
  if (p == 0 && englib::cal_input.add3.pressure_by_tables == 0 && nemrat::factored_case_flag != 1) {
    f.spacer();
    return 0;
  }
  f.spacer();
  f.heading(3, "各層毎の特性値（β）を求める");
  f.place(0, "MATRX_TB.PFM", "MATRX_TB.PZK");
  const double seabed = nemrat::gairyok_work.virtual_seabed_level[static_cast<std::size_t>(s)];
  for (int c : matrix_cases()) {
    const nemrat::ElementTable& t = checked_elements(c);
    f.block(t.count + 4);
    f.place(0, "MTRX1B.PFM");
    case_label(f, c);
    f.repeat_head("MTRX1B.PFM");
    // Elements carry lengths only, so levels are built by running down from the seabed: from
    // -10.000, lengths 0.5 and 0.5 end at -10.500 and -11.000. Skipping a row would shift all rows
    // below it.
    double top = seabed;
    for (std::size_t i = 0; i < static_cast<std::size_t>(t.count); ++i) {
      const double bottom = top - t.length[i];
      f.place(0, "MTRX2B.PFM");
      f.fieldf(0, "%8.3lf", top);
      f.fieldf(1, "%8.3lf", bottom);
      f.fieldf(2, "%8.3lf", t.length[i]);
      f.fieldf(3, "%10.1lf", t.spring[i]);
      f.fieldf(4, "%10.3lf", t.beta[i]);
      top = bottom;
    }
    f.spacer();
    f.end_repeat();
    f.end_table();
  }
  return 0;
}

int write_matrix_moment_page(daskev::ReportFile& f, int s, int n) {
  const nemrat::MatrixPart& mp = nemrat::matrix_part;
  const double seabed = nemrat::gairyok_work.virtual_seabed_level[static_cast<std::size_t>(s)];
  for (int c : matrix_cases()) {
    const auto ci = static_cast<std::size_t>(c);
    const nemrat::StateTrace& tr = checked_trace(c);
    if (c == 0) {
      // The first table asks for two lines more than the second because the heading and spacer are
      // printed with it.
      f.block(tr.point_count + 15);
      f.heading(3, "最大曲げﾓｰﾒﾝﾄと1mおきの曲げﾓｰﾒﾝﾄ及び、せん断力");
      f.spacer();
    } else {
      f.block(tr.point_count + 13);
    }
    f.place(0, "MATRX1.PFM");
    case_label(f, c);
    f.repeat_head("MATRX1.PFM");
    for (std::size_t i = 0; i < static_cast<std::size_t>(tr.point_count); ++i) {
      f.place(0, "MATRX2.PFM");
      // Trace depths count downward from the virtual seabed, so they are subtracted to give
      // levels. Slope is printed times 1000 and displacement times 100: 0.0123 appears as 1.230.
      f.fieldf(0, "%8.3lf", seabed - tr.depth[i]);
      f.fieldf(1, "%8.3lf", tr.slope[i] * 1000.0);
      f.fieldf(2, "%8.3lf", tr.displacement[i] * 100.0);
      f.fieldf(3, "%14.3lf", tr.moment[i]);
      f.fieldf(4, "%10.3lf", tr.shear[i]);
    }
    f.end_repeat();
    f.end_table();
    f.place(0, "MATRX4.PFM");
    f.fieldf(0, "%7.3lf", tr.slope[0] * 1000.0);
    f.fieldf(1, "%8.3lf", tr.displacement[0] * 100.0);
    // The maximum is stored apart from the trace, so it need not equal any of the rows printed
    // above.
    f.fieldf(2, "%10.3lf", mp.max_moment[ci]);
    f.fieldf(3, "%8.3lf", seabed - mp.max_moment_depth[ci]);
  }
  // The number rises by one however many corrosion cases were printed.
  return n + 1;
}

int write_matrix_length_page(daskev::ReportFile& f, int n) {
  (void)n;
  f.heading(3, "矢板の根入れ長");
  f.place(0, "MATRXLEN.PFM");
  // This is the toe level given as input; no length is worked out on this page.
  f.fieldf(0, "%7.3lf", englib::cal_input.joken.given_toe_level);
  return 0;
}

}  // namespace stibor

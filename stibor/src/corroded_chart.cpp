// The corroded-section chart "FYAITA.PZK": the section modulus of a shipped
// steel sheet pile against the larger face's corrosion t1, one line per
// ratio alpha = t2/t1, a Z/Z0 scale, and the corroded cases of the design.
// The axes come from the pile's row of the shipped table "YAITA.FDM".
#include <algorithm>
#include <cmath>
#include <string>

#include "daskev/figure.h"
#include "englib/frame.h"
#include "englib/recordline.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "stibor/figures.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

using platform::cformat;

constexpr const char* kTableFile = "YAITA.FDM";
constexpr const char* kChartFile = "FYAITA.PZK";

// The frame on the page: (t1 low, Z low) at the bottom left, (t1 high,
// Z high) at the top right.
constexpr double kLeft = 500, kBottom = 2500, kRight = 3800, kTop = 300;
// The page of the size line "46 29".
constexpr double kPageWidth = 3900;

constexpr int kTextSize = 60;
constexpr int kAxisTitleSize = 70;
constexpr int kTitleSize = 80;

int bytes(const std::string& utf8) { return static_cast<int>(platform::cp932_size(utf8)); }

class ChartWriter {
 public:
  ChartWriter(daskev::ReportFile& f, const CorrodedChartRow& row) : f_(f), row_(row) {
    sx_ = (kRight - kLeft) / (row.t1_max - row.t1_min);
    sy_ = (kTop - kBottom) / (row.z_max - row.z_min);
    daskev::FigureLayout& l = daskev::figure_layout;
    l.model_cos = 1;
    l.model_sin = 0;
    l.reference_x = row.t1_min;
    l.reference_y = row.z_min;
    l.scale_x = sx_;
    l.scale_y = sy_;
    l.text_width = kTextSize;
    l.text_height = kTextSize;
  }

  daskev::PointD at(double t1, double z) const {
    return daskev::transform_point_xy(t1, z, row_.t1_min, row_.z_min, 1, 0, sx_, sy_, kLeft, kBottom);
  }

  void line(double t1a, double za, double t1b, double zb, int pen) {
    const daskev::PointD a = at(t1a, za), b = at(t1b, zb);
    daskev::put_line(f_, a.x, a.y, b.x, b.y, 0, pen);
  }

  void t1_grid() {
    const int n = ((row_.t1_max - row_.t1_min) / row_.t1_step) * row_.t1_divisions;
    const double d = static_cast<double>(row_.t1_step) / row_.t1_divisions;
    double t1 = row_.t1_min;
    for (int i = 0; i <= n; ++i, t1 += d) {
      if (n != 0) line(t1, row_.z_min, t1, row_.z_max, 2);
      if (i % row_.t1_divisions != 0) continue;
      const std::string text = whole(t1);
      const daskev::PointD p = at(t1, row_.z_min);
      daskev::put_text(f_, p.x - 15.0 * bytes(text), p.y + 75, kTextSize, kTextSize, 0, 2, text);
    }
  }

  void z_grid() {
    const int n = ((row_.z_max - row_.z_min) / row_.z_step) * row_.z_divisions;
    const double d = static_cast<double>(row_.z_step) / row_.z_divisions;
    double z = row_.z_min;
    for (int i = 0; i <= n; ++i, z += d) {
      if (n != 0) line(row_.t1_min, z, row_.t1_max, z, 2);
      if (i % row_.z_divisions != 0) continue;
      const std::string text = whole(z);
      const daskev::PointD p = at(row_.t1_min, z);
      daskev::put_text(f_, kLeft - 30.0 * bytes(text) - 15, p.y + 30, kTextSize, kTextSize, 0, 2, text);
    }
  }

  void axis_titles() {
    daskev::put_text(f_, 1940, 2670, kAxisTitleSize, kAxisTitleSize, 0, 2, "ｔ\\D1( mm )");
    daskev::put_text(f_, 300, 200, kAxisTitleSize, kAxisTitleSize, 0, 2, "Ｚ(cm\\U3/m)");
  }

  // Z as a percentage of Z0 on a scale left of the frame, in steps of 10 %
  // down to the bottom of the chart.
  void percentage_scale(double z0) {
    constexpr double kScaleX = kLeft - 250;
    if (z0 <= 0) return;
    const double y100 = at(row_.t1_min, z0).y;
    daskev::put_line(f_, kScaleX, y100, kScaleX, kBottom, 0, 3);
    for (int p = 100; p >= 0 && p * z0 / 100 >= row_.z_min; p -= 10) {
      const double y = at(row_.t1_min, p * z0 / 100).y;
      daskev::put_line(f_, kScaleX - 50, y, kScaleX, y, 0, 3);
      const std::string text = cformat("%d", p);
      daskev::put_text(f_, kScaleX - 50 - 30.0 * bytes(text) - 15, y + 30, kTextSize, kTextSize, 0, 2, text);
      if (p == 100) {
        daskev::put_text(f_, 100, y - 140, kAxisTitleSize, kAxisTitleSize, 0, 2, "Ｚ/Ｚ\\D0");
        daskev::put_text(f_, 100, y - 35, kAxisTitleSize, kAxisTitleSize, 0, 2, "(％)");
      }
    }
  }

  // The line of each alpha from Z0 at t1 = 0 down with the pile's loss of Z
  // per mm, labelled along its lower end.
  void alpha_lines(double z0, const std::array<double, 5>& coefficients) {
    for (int i = 0; i < 5; ++i) {
      const double end = row_.line_end[static_cast<std::size_t>(i)];
      const daskev::PointD a = at(row_.t1_min, z0);
      const daskev::PointD b = at(end, z0 - coefficients[static_cast<std::size_t>(i)] * end);
      daskev::put_line(f_, a.x, a.y, b.x, b.y, 0, 3);
      const double theta = std::atan2(b.y - a.y, b.x - a.x);
      const std::string text = cformat(i % 2 == 0 ? "α=%.1f" : "α=%.2f", 0.25 * i);
      const double n = bytes(text);
      const double c = std::cos(theta), s = std::sin(theta);
      daskev::put_text(f_, b.x - c * n * 30 + s * 15, b.y - s * n * 30 - c * 15, kTextSize, kTextSize,
                       std::trunc(-theta * 180.0 / 3.141592653589793), 2, text);
    }
  }

  // A corroded case: its t1 and Z marked on both axes and labelled. A case
  // beyond the chart (the design may go on past the table's limits after
  // the calculator's warning) is marked on the frame's edge, with its own
  // values in the label, and a label that would run off the page ends at
  // its edge.
  void corroded_case(double t1, double z_chart, double z) {
    const double t1_drawn = std::clamp(t1, static_cast<double>(row_.t1_min), static_cast<double>(row_.t1_max));
    const double z_drawn = std::clamp(z_chart, static_cast<double>(row_.z_min), static_cast<double>(row_.z_max));
    line(t1_drawn, row_.z_min, t1_drawn, z_drawn, 3);
    line(row_.t1_min, z_drawn, t1_drawn, z_drawn, 3);
    const std::string text = "(" + cformat("%.1f", t1) + "," + cformat("%.0f", z) + ")";
    const daskev::PointD p = at(t1_drawn, z_drawn);
    const double x = std::min(p.x, kPageWidth - 30.0 * bytes(text));
    daskev::put_text(f_, x, p.y, kTextSize, kTextSize, 0, 2, text);
  }

 private:
  static std::string whole(double v) { return cformat("%.0f", std::round(v)); }

  daskev::ReportFile& f_;
  const CorrodedChartRow& row_;
  double sx_ = 0, sy_ = 0;
};

// A row whose axes cannot be drawn: a step or a grid count not above 0, or
// an empty or reversed range, would divide by zero or never end.
bool axes_drawable(const CorrodedChartRow& r) {
  return r.z_step > 0 && r.z_divisions > 0 && r.t1_step > 0 && r.t1_divisions > 0 && r.z_max > r.z_min &&
         r.t1_max > r.t1_min;
}

std::string pile_name() {
  const auto& name = nemrat::adopted_pile.name;
  const auto end = std::find(name.begin(), name.end(), '\0');
  return platform::cp932_to_utf8(std::string(name.begin(), end));
}

}  // namespace

bool corroded_chart_applies() {
  return nemrat::adopted_pile.number >= 0 && nemrat::adopted_pile.user_section == 0 && corrosion_mode() >= 0;
}

bool read_corroded_chart_row(int number, CorrodedChartRow& row) {
  platform::LineReader in(kTableFile);
  if (!in.is_open()) englib::fatal_error(68);
  englib::SplitLine v;
  for (;;) {
    v.clear();
    const int r = englib::read_record_line(in, kTableFile, v);
    if (r < 0) return false;
    if (r == 1 || v.tag().find_first_not_of(' ') == std::string::npos) continue;
    if (v.integer(0) != number) continue;
    row.number = number;
    row.designation = v.text(0);
    row.z_min = v.integer(1);
    row.z_max = v.integer(2);
    row.z_step = v.integer(3);
    row.z_divisions = v.integer(4);
    row.t1_min = v.integer(5);
    row.t1_max = v.integer(6);
    row.t1_step = v.integer(7);
    row.t1_divisions = v.integer(8);
    for (int k = 0; k < 5; ++k) row.line_end[static_cast<std::size_t>(k)] = v.real(9 + k);
    return true;
  }
}

std::string corroded_chart_title(int number, const std::string& d) {
  if (number == 3) return "Ｋ" + d;
  if ((number >= 11 && number <= 14) || (number >= 6 && number <= 8)) {
    std::string title = "Ｆ" + d + "  ＮＫ" + d + "  Ｋ" + d;
    if (number <= 8) title += "  ＳＫ" + d;
    return title;
  }
  return d;
}

int write_corroded_section_chart() {
  if (!corroded_chart_applies()) return 0;
  const nemrat::AdoptedPile& pile = nemrat::adopted_pile;
  CorrodedChartRow row;
  const bool found = read_corroded_chart_row(pile.number, row);

  daskev::ReportFile f = daskev::open_report_file(kChartFile);
  daskev::write_figure_head(f, "腐食後矢板の断面表", "46 29");
  daskev::put_rectangle(f, kLeft, kBottom, kRight, kTop);
  // Without a usable row the chart keeps its frame and title: the section
  // page already names the figure, and the report goes on.
  const bool drawable = found && axes_drawable(row);
  if (drawable) {
    ChartWriter chart(f, row);
    chart.t1_grid();
    chart.z_grid();
  }
  const std::string title = corroded_chart_title(pile.number, found ? row.designation : pile_name());
  daskev::put_text(f, 2150 - kTitleSize * bytes(title) / 4.0, 220, kTitleSize, kTitleSize, 0, 2, title);
  if (drawable) {
    ChartWriter chart(f, row);
    chart.axis_titles();
    const double z0 = pile.section_modulus[0];
    chart.percentage_scale(z0);
    chart.alpha_lines(z0, pile.corrosion_coefficients);
    // Zones 1 (sea water) and 2 (seabed mud) are the corrosion cases 1 and
    // 2; the allowances are stored per zone from index 0.
    for (int z = corrosion_mode() != 0 ? 2 : 1; z <= 2; ++z) {
      const auto c = static_cast<std::size_t>(z);
      chart.corroded_case(nemrat::corrosion.allowance[c - 1], pile.z_raw[c], pile.section_modulus[c]);
    }
  }
  f.close();
  return 0;
}

}  // namespace stibor

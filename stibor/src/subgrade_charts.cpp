// The subgrade-reaction charts "KHKSKC%d%d.PZK": the constants of the case
// against N on logarithmic axes, over the published relation they come from
// (the relation itself as the calculation works it out, from designrules).
// One routine draws every chart from its description.
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "daskev/figure.h"
#include "designrules/subgrade.h"
#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

using platform::cformat;

// The page these charts are laid out on ("46 29"): the widest chart, kh
// after Fukuoka and Uto, runs its frame to x 4000.
constexpr double kPageWidth = 4100;
constexpr double kPageHeight = 2900;

constexpr int kTextSize = 60;
constexpr int kTitleSize = 70;
// Bytes of a label text are half a character wide.
constexpr double kByteWidth = kTextSize / 2.0;

// A run of grid values: `count` values from the one before, each `step`
// more than the last (the first run starts at the axis minimum).
struct GridRun {
  int count;
  double step;
};

struct Title {
  bool bar;  // a short line over an N (style 0, pen 1) instead of a text
  int x1, y1, x2, y2;
  int angle;
  const char* text;
};

struct Segment {
  double v1, k1, v2, k2;
  int style;
};

enum class Points { kRows, kCurveN, kCurveRate };

struct Chart {
  double vmin, vmax, x0, x1, kmin, kmax, y0, y1;
  std::vector<GridRun> v_grid;
  std::set<std::string> v_labels;  // the grid values labelled, as written
  std::vector<GridRun> k_grid;
  bool kh_label_rule;              // kh 0 and 2: labels centred on fewer bytes
  bool kh1_k_labels;               // k in units of 10^4 instead of powers of ten
  std::vector<Title> titles;
  std::vector<Segment> segments;
};

const std::set<std::string> kDecades = {"1", "10", "100"};

Chart kh_chart(int variant) {
  Chart c;
  if (variant == 1) {
    c = {0.1, 100, 500, 4000, 1000, 100000, 2700, 200, {{9, 0.1}, {9, 1}, {9, 10}, {1, 0}},
         {"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1", "2", "3", "4", "5", "6", "8", "10", "20", "30", "40",
          "50", "70", "100"},
         {{9, 1000}, {9, 10000}, {1, 0}}, false, true,
         {{false, 2320, 2870, 0, 0, 0, "Ｎ  値"},
          {false, 300, 1380, 0, 0, 90, "ｋ\\Dh(kN/m\\U3)"},
          {false, 200, 270, 0, 0, 0, "×10\\U4"},
          {false, 1970, 150, 0, 0, 0, "福岡・宇都の提案"}},
         {{0.24, designrules::fukuoka_uto_chart_kh(0.24), 100, designrules::fukuoka_uto_chart_kh(100), 0}}};
    return c;
  }
  c = {0.3, 50, 500, 3000, 1000, 200000, 2700, 200, {{7, 0.1}, {9, 1}, {5, 10}}, {"1", "10", "50"},
       {{9, 1000}, {9, 10000}, {2, 100000}}, true, false, {}, {}};
  c.titles = {{false, 1820, 2870, 0, 0, 0, "Ｎ  値"}, {false, 300, 1380, 0, 0, 90, "ｋ\\Dh(kN/m\\U3)"}};
  if (variant == 0) {
    c.titles.push_back({false, 1575, 150, 0, 0, 0, "横山の提案"});
    // The relation the calculation takes, solid, between the dashed
    // bounds of the proposal (4000 N and 1000 N).
    c.segments = {{0.5, designrules::yokoyama_chart_kh(0.5), 50, designrules::yokoyama_chart_kh(50), 0},
                  {0.5, 2000, 50, 200000, 2},
                  {1, 1000, 50, 50000, 2}};
  } else {
    c.titles.push_back({false, 1400, 150, 0, 0, 0, "相関式：kh=3910N\\U0\\U.\\U7\\U3\\U3"});
    c.segments = {{0.3, designrules::correlation_kh(0.3), 50, designrules::correlation_kh(50), 0}};
  }
  return c;
}

Chart ks_chart() {
  return {0.3, 100, 500, 3000, 100, 30000, 2700, 200, {{7, 0.1}, {9, 1}, {9, 10}, {1, 0}}, kDecades,
          {{9, 100}, {9, 1000}, {3, 10000}}, false, false,
          {{true, 1680, 2786, 1750, 2786, 0, nullptr},
           {false, 1680, 2870, 0, 0, 0, "Ｎ  値"},
           {false, 290, 1380, 0, 0, 90, "ｋ\\Ds(kN/m\\U3\\U.\\U5)"},
           {false, 1400, 150, 0, 0, 0, "相関式：ks=592N\\U0\\U.\\U6\\U5\\U4"},
           {true, 1890, 66, 1925, 66, 0, nullptr}},
          {{0.3, designrules::ks_relation(0.3), 100, designrules::ks_relation(100), 0}}};
}

Chart kc_chart() {
  return {0.5, 100, 500, 3000, 100, 20000, 2700, 200, {{5, 0.1}, {9, 1}, {9, 10}, {1, 0}}, kDecades,
          {{9, 100}, {9, 1000}, {2, 10000}}, false, false,
          {{false, 1680, 2870, 0, 0, 0, "Ｎ  値"},
           {false, 325, 1380, 0, 0, 90, "ｋ\\Dc(kN/m\\U2\\U.\\U5)"},
           {false, 1400, 150, 0, 0, 0, "相関式：kc=540N\\U0\\U.\\U6\\U4\\U8"}},
          {{0.5, designrules::kc_relation(0.5), 100, designrules::kc_relation(100), 0}}};
}

// The grid values of an axis in list order, each the previous one plus the
// step of its run, as the chart has always produced them.
std::vector<double> grid_values(double start, const std::vector<GridRun>& runs) {
  std::vector<double> values;
  double v = start;
  for (const GridRun& r : runs)
    for (int i = 0; i < r.count; ++i) {
      values.push_back(v);
      v += r.step;
    }
  return values;
}

// A grid value as its label is written: one decimal below 1, else whole.
std::string value_text(double v) { return v < 0.95 ? cformat("%.1f", v) : cformat("%.0f", std::round(v)); }

class ChartWriter {
 public:
  ChartWriter(const Chart& c, daskev::ReportFile& f) : c_(c), f_(f) {
    sx_ = (c.x1 - c.x0) / (std::log10(c.vmax) - std::log10(c.vmin));
    sy_ = (c.y1 - c.y0) / (std::log10(c.kmax) - std::log10(c.kmin));
  }

  void draw() {
    vertical_grid();
    horizontal_grid();
    titles();
    for (const Segment& s : c_.segments) {
      const daskev::PointD a = page(s.v1, s.k1);
      const daskev::PointD b = page(s.v2, s.k2);
      daskev::put_line(f_, a.x, a.y, b.x, b.y, s.style, 3);
    }
  }

  // A point of the case with its text; v outside the chart's range, a k
  // that has no logarithm and a point off the page are left out.
  void point(double v, double k, int v_decimals) {
    if (!std::isfinite(v) || !std::isfinite(k) || k <= 0.0) return;
    if (v < c_.vmin || v > c_.vmax) return;
    const daskev::PointD p = page(v, k);
    if (!std::isfinite(p.y) || p.y < kTextSize || p.y > kPageHeight) return;
    const std::string text = cformat("(%.*f,%.1f)", v_decimals, v, k);
    daskev::put_line(f_, p.x, c_.y0, p.x, p.y, 0, 3);
    daskev::put_line(f_, c_.x0, p.y, p.x, p.y, 0, 3);
    // A text that would run off the right edge ends at its point instead.
    const double width = kByteWidth * static_cast<double>(text.size());
    const double tx = p.x + width > kPageWidth ? p.x - width : p.x;
    daskev::put_text(f_, tx, p.y, kTextSize, kTextSize, 0, 2, text);
  }

 private:
  daskev::PointD page(double v, double k) const {
    return daskev::transform_point_xy(std::log10(v), std::log10(k), std::log10(c_.vmin), std::log10(c_.kmin), 1.0,
                                      0.0, sx_, sy_, c_.x0, c_.y0);
  }

  void vertical_grid() {
    const std::vector<double> values = grid_values(c_.vmin, c_.v_grid);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double x = page(values[i], c_.kmin).x;
      const bool edge = i == 0 || i + 1 == values.size();
      daskev::put_line(f_, x, c_.y0, x, c_.y1, 0, edge ? 3 : 2);
      const std::string text = value_text(values[i]);
      if (c_.v_labels.count(text) == 0) continue;
      const int n = static_cast<int>(text.size());
      daskev::put_text(f_, x - 60 * n / 4, c_.y0 + 60 + 15, kTextSize, kTextSize, 0, 2, text);
    }
  }

  std::string k_label(double k) const {
    const long whole = std::lround(k);
    if (c_.kh1_k_labels) {
      if (whole == 1000 || whole == 7000 || whole == 9000 || whole == 70000 || whole == 90000) return {};
      return whole < 10000 ? cformat("%.1f", k / 10000.0) : cformat("%ld", whole / 10000);
    }
    for (int e = 2; e <= 5; ++e)
      if (whole == std::lround(std::pow(10.0, e))) return cformat("10\\U%d", e);
    return {};
  }

  void horizontal_grid() {
    const std::vector<double> values = grid_values(c_.kmin, c_.k_grid);
    for (double k : values) {
      const double y = page(c_.vmin, k).y;
      const bool edge = std::fabs(k - c_.kmin) < 0.0001 || std::fabs(k - c_.kmax) < 0.0001;
      daskev::put_line(f_, c_.x0, y, c_.x1, y, 0, edge ? 3 : 2);
      const std::string text = k_label(k);
      if (text.empty()) continue;
      const int n = static_cast<int>(text.size()) - (c_.kh_label_rule ? 2 : 0);
      daskev::put_text(f_, c_.x0 - 60 * n / 2 - 15, y + 30, kTextSize, kTextSize, 0, 2, text);
    }
  }

  void titles() {
    for (const Title& t : c_.titles) {
      if (t.bar)
        daskev::put_line(f_, t.x1, t.y1, t.x2, t.y2, 0, 1);
      else
        daskev::put_text(f_, t.x1, t.y1, kTitleSize, kTitleSize, t.angle, 2, t.text);
    }
  }

  const Chart& c_;
  daskev::ReportFile& f_;
  double sx_ = 0;
  double sy_ = 0;
};

// The characteristic constant given in the input for the standard-curve
// methods.
double input_constant(int s) {
  const englib::CalInput& in = englib::cal_input;
  if (nemrat::stage == 0 && s == 1 && in.add3.liquefaction == 1) return in.ekine.sea_ground_constant;
  return nemrat::stage == 0 ? in.neire.sea_ground_constant : in.neire.land_ground_constant;
}

void write_chart(const Chart& c, int s, Points source) {
  daskev::ReportFile f = daskev::open_report_file(cformat("KHKSKC%d%d.PZK", nemrat::stage, s));
  f.line("KHKSKC.PZK  横抵抗定数表");
  f.line("46 29");
  ChartWriter w(c, f);
  w.draw();
  const std::size_t si = static_cast<std::size_t>(s);
  const nemrat::DesignValues& d = nemrat::design_values;
  switch (source) {
    case Points::kRows: {
      const nemrat::GairyokWork& g = nemrat::gairyok_work;
      for (int i = g.seabed_layer_row; i < g.work_layer_count - 1; ++i) {
        const nemrat::WorkLayerRow& r = g.work_layers.at(static_cast<std::size_t>(i));
        if (r.kh_method == 1) continue;
        const int decimals = r.soil_type != 0 && r.n_from_cohesion[si] == 1 ? 3 : 1;
        w.point(r.kh_input[si], r.kh_raw[si], decimals);
      }
      break;
    }
    case Points::kCurveN:
      if (d.curve_constant_mode == 1) w.point(d.curve_first_source[si], input_constant(s), 1);
      break;
    case Points::kCurveRate:
      if (d.curve_constant_mode == 1) w.point(d.curve_second_source[si], input_constant(s), 2);
      break;
  }
  f.close();
}

}  // namespace

int write_kh_chart(int s, int variant) {
  if (variant < 0) return 0;
  write_chart(kh_chart(variant), s, Points::kRows);
  return 0;
}

int write_kc_chart(int s) {
  const bool layered = englib::cal_input.swdat.embedment_method == 4;
  write_chart(kc_chart(), s, layered ? Points::kRows : Points::kCurveN);
  return 0;
}

int write_ks_chart(int s) {
  write_chart(ks_chart(), s, Points::kCurveRate);
  return 0;
}

}  // namespace stibor

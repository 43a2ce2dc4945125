// The bending-moment figures "ZM_JMT%02d.PZK": the moment along the pile
// on a full page, positive moments left of the zero line, the pile head at
// the top. The curve is drawn smooth: every 0.05 m through the cubic of the
// four neighbouring points, and a stretch between two point loads that has
// too few computed points gets more from the load of the case first.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "daskev/figure.h"
#include "englib/frame.h"
#include "nemrat/loaddiagram.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "stibor/figures.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

using platform::cformat;

constexpr int kTextSize = 60;
// The moment axis runs from X 250 to 3850 (3600 wide) with zero at 2050;
// the depth axis from Y 1000 to 6000.
constexpr double kAxisLeft = 250;
constexpr double kAxisWidth = 3600;
constexpr double kZeroX = 2050;
constexpr double kHeadY = 1000;
constexpr double kDepthHeight = 5000;
constexpr double kLabelStep = 0.5;     // m between depth labels
constexpr double kSubStep = 0.05;      // m between drawn curve points
constexpr double kRest = 0.00001;      // a remainder below this is no sub-step
constexpr double kDepthMatch = 0.0001;
// Depths closer than this are one depth: nothing can be divided by their
// difference.
constexpr double kSameDepth = 1e-9;

int bytes(const std::string& utf8) { return static_cast<int>(platform::cp932_size(utf8)); }

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Points in use of a curve area; an area read from a damaged file cannot
// send the figure beyond its arrays.
int point_count(const nemrat::MomentCurve& c) { return std::clamp(c.count, 0, nemrat::kMaxCurvePoints); }

struct CurvePoint {
  double depth;
  double moment;
};

// The moment between two points of a stretch: the cubic through four
// neighbouring points, or the straight line between the two when the four
// do not have distinct depths.
double curve_moment(const std::vector<CurvePoint>& p, int j, double depth) {
  const int count = static_cast<int>(p.size());
  const int b = j == 0 ? 0 : (j == count - 2 ? j - 2 : j - 1);
  if (count >= 4 && b >= 0 && b + 3 < count) {
    std::array<double, 4> xs{}, ys{};
    bool distinct = true;
    for (int k = 0; k < 4; ++k) {
      xs[u(k)] = p[u(b + k)].depth;
      ys[u(k)] = p[u(b + k)].moment;
      for (int m = 0; m < k; ++m)
        if (std::fabs(xs[u(k)] - xs[u(m)]) < kSameDepth) distinct = false;
    }
    if (distinct) return interpolate_cubic(xs, ys, depth);
  }
  const CurvePoint& a = p[u(j)];
  const CurvePoint& c = p[u(j + 1)];
  if (std::fabs(c.depth - a.depth) < kSameDepth) return c.moment;
  return a.moment + (depth - a.depth) * (c.moment - a.moment) / (c.depth - a.depth);
}

// The whole number of pieces of a stretch, before it becomes a loop count:
// a curve deeper than any wall (only a damaged file has one) ends the
// program instead of overflowing the count.
int piece_count(double pieces) {
  constexpr double kMostPieces = 1.0e6;
  if (!std::isfinite(pieces) || std::fabs(pieces) > kMostPieces)
    englib::fatal_error(-1, "(ERROR)-モーメント図の深さが範囲を超えています.");
  return static_cast<int>(pieces);
}

// Truncated toward zero, a value within a millionth of a whole number being
// that number, so that the noise of the products costs no unit.
double whole_units(double v) {
  const double nearest = std::round(v);
  return std::fabs(v - nearest) < 1e-6 ? nearest : std::trunc(v);
}

}  // namespace

double MomentScale::page_x(double m) const { return kAxisLeft + whole_units((half_range() - m) * scale_x); }

double MomentScale::page_y(double depth) const { return kHeadY + whole_units((depth - first_depth) * scale_y); }

double interpolate_cubic(const std::array<double, 4>& xs, const std::array<double, 4>& ys, double x) {
  double sum = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    double term = ys[i];
    for (std::size_t j = 0; j < 4; ++j)
      if (j != i) term *= (x - xs[j]) / (xs[i] - xs[j]);
    sum += term;
  }
  return sum;
}

void write_moment_frame(daskev::ReportFile& fig, int number, const std::string& label, int corrosion_mode) {
  daskev::put_line(fig, 100, 300, 4000, 300, 0, 3);
  daskev::put_line(fig, 4000, 300, 4000, 6200, 0, 3);
  daskev::put_line(fig, 4000, 6200, 100, 6200, 0, 3);
  daskev::put_line(fig, 100, 6200, 100, 300, 0, 3);
  daskev::put_line(fig, 100, 500, 4000, 500, 0, 3);
  const char* const corroded = corrosion_mode >= 0 ? "-腐食後" : "";
  std::string case_label;
  if (number == 0)
    case_label = std::string("[常  時]") + corroded;
  else if (number == 1)
    case_label = std::string("[地震時]") + corroded;
  else if (number >= 2 && number <= 9)
    case_label = "[施工時]-" + label;
  daskev::put_text(fig, 200, 460, 120, 120, 0, 2, "(モーメント図) " + case_label);
  daskev::put_line(fig, kAxisLeft, 850, kAxisLeft + kAxisWidth, 850, 0, 3);
  daskev::put_line(fig, kZeroX, kHeadY, kZeroX, kHeadY + kDepthHeight, 0, 3);
}

MomentScale compute_moment_scale(const nemrat::MomentCurve& curve) {
  const int n = point_count(curve);
  double largest = -999.9;
  for (int i = 0; i < n; ++i) largest = std::max(largest, std::fabs(curve.moment[u(i)]));
  // The marked largest moment is drawn too, so the axis must hold it.
  const int marked = curve.count_copy;
  if (marked >= 0 && marked < nemrat::kMaxCurvePoints) largest = std::max(largest, std::fabs(curve.moment[u(marked)]));
  if (!std::isfinite(largest)) englib::fatal_error(-1, "(ERROR)-モーメント図の曲げモーメントが数値ではありません.");

  MomentScale s;
  // Steps 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, ...: the first that holds
  // the largest moment, rounded up past the next multiple, in 3 to 5 steps.
  static constexpr double kFactors[4] = {10, 20, 25, 50};
  for (int decade = -2; s.steps == 0; ++decade) {
    for (double factor : kFactors) {
      const double c = factor * std::pow(10.0, decade);
      const double multiples = std::trunc(std::max(largest, 0.0) / c + 1e-9) + 1;
      if (multiples <= 5) {
        s.step = c;
        s.steps = multiples <= 3 ? 3 : static_cast<int>(multiples);
        break;
      }
    }
  }
  s.scale_x = kAxisWidth / (2 * s.half_range());
  if (n > 0) {
    s.first_depth = curve.depth[0];
    s.last_depth = curve.depth[u(n - 1)];
  }
  const double range = std::fabs(s.last_depth - s.first_depth);
  if (!std::isfinite(range)) englib::fatal_error(-1, "(ERROR)-モーメント図の深度が数値ではありません.");
  // The depth labels are counted along the range: no wall is this long.
  constexpr double kLongestCurve = 1.0e4;
  if (range > kLongestCurve) englib::fatal_error(-1, "(ERROR)-モーメント図の深さが範囲を超えています.");
  // A curve of one depth has no depth scale: everything stays on the head line.
  s.scale_y = range < kSameDepth ? 0 : kDepthHeight / range;
  return s;
}

void draw_moment_axes(daskev::ReportFile& fig, const MomentScale& s, int depth_flag) {
  for (int i = 0; i <= 2 * s.steps; ++i) {
    const double v = (s.steps - i) * s.step;
    const double x = kAxisLeft + (s.half_range() - v) * s.scale_x;
    daskev::put_line(fig, x, 850, x, 830, 0, 2);
    const std::string text = cformat("%1.2f", v);
    daskev::put_text(fig, daskev::page_int(x, fig) - bytes(text) * 15, 818, kTextSize, kTextSize, 0, 2, text);
  }
  const double range = std::fabs(s.last_depth - s.first_depth);
  auto depth_label = [&](double depth, double q) {
    const std::string text = cformat("%1.3f", depth);
    const double y = kHeadY + whole_units(q * s.scale_y);
    const int width = bytes(text) * 30;
    daskev::put_text(fig, kZeroX - width - 60, y, kTextSize, kTextSize, 0, 2, text);
    daskev::put_line(fig, kZeroX - width - 90, y, 2020, y, 0, 2);
  };
  double last_q = 0;
  for (int k = 0; k * kLabelStep <= range + kDepthMatch; ++k) {
    last_q = k * kLabelStep;
    depth_label(depth_flag == 1 ? s.first_depth + last_q : s.first_depth - last_q, last_q);
  }
  if (std::fabs(last_q - range) >= kDepthMatch) depth_label(s.last_depth, range);
}

void draw_moment_curve(daskev::ReportFile& fig, const MomentScale& s, const nemrat::MomentCurve& curve,
                       const nemrat::OtherForceList& levels, const nemrat::LoadDiagram& load) {
  fig.line("#   ﾓｰﾒﾝﾄ Ｍ");
  const int n = point_count(curve);
  const int boundaries = std::clamp(levels.count, 0, nemrat::kMaxOtherForces);
  // compute_depth_moment notes its partial sums in the diagram it walks.
  auto diagram = std::make_unique<nemrat::LoadDiagram>(load);
  std::vector<CurvePoint> points;
  int start = 0;
  for (int i = 0; i <= boundaries && start < n; ++i) {
    int last = n - 1;
    if (i < boundaries) {
      last = start;
      while (last + 1 < n && curve.depth[u(last + 1)] <= levels.level[u(i)] + kDepthMatch) ++last;
    }
    const int k = last - start + 1;
    points.clear();
    if (k >= 4) {
      for (int j = start; j <= last; ++j) points.push_back({curve.depth[u(j)], curve.moment[u(j)]});
    } else {
      // Four equal parts, the moments from the load of the case.
      const double top = curve.depth[u(start)];
      const double length = std::fabs(curve.depth[u(last)] - top);
      points.push_back({top, curve.moment[u(start)]});
      if (length >= kSameDepth) {
        const double e = length / 4;
        int m = piece_count(std::trunc(length / e));
        const bool rest = length - m * e > kRest;
        if (rest) ++m;
        for (int j = 1; j <= m; ++j) {
          const double depth = (j == m && rest) ? top + length : top + j * e;
          points.push_back({depth, nemrat::compute_depth_moment(1, *diagram, depth, 0, 0).moment});
        }
      }
    }
    for (int j = 0; j + 1 < static_cast<int>(points.size()); ++j) {
      const CurvePoint& a = points[u(j)];
      const CurvePoint& b = points[u(j + 1)];
      const double length = b.depth - a.depth;
      double x0 = s.page_x(a.moment), y0 = s.page_y(a.depth);
      int steps = piece_count(std::trunc(length / kSubStep));
      const bool rest = length - steps * kSubStep > kRest;
      if (rest) ++steps;
      if (steps <= 0) {
        // Two points at one depth: the step between them, straight.
        if (std::fabs(length) < kSameDepth) daskev::put_line(fig, x0, y0, s.page_x(b.moment), s.page_y(b.depth), 0, 3);
        continue;
      }
      for (int r = 1; r <= steps; ++r) {
        const double depth = (r == steps && rest) ? b.depth : a.depth + r * kSubStep;
        const double x1 = s.page_x(curve_moment(points, j, depth));
        const double y1 = s.page_y(depth);
        daskev::put_line(fig, x0, y0, x1, y1, 0, 3);
        x0 = x1;
        y0 = y1;
      }
    }
    start = last;
  }

  const int marked = curve.count_copy;
  if (marked < 0 || marked >= nemrat::kMaxCurvePoints) return;
  const double m = curve.moment[u(marked)];
  const double x = s.page_x(m), y = s.page_y(curve.depth[u(marked)]);
  const std::string text = cformat("Mmax=%10.3f(kN･m)", m);
  if (m >= 0) {
    daskev::put_line(fig, x, y, x + 690, y, 0, 2);
    daskev::put_text(fig, x + 60, y - 12, kTextSize, kTextSize, 0, 2, text);
  } else {
    daskev::put_line(fig, x, y, x - 690, y, 0, 2);
    daskev::put_text(fig, x - 660, y - 12, kTextSize, kTextSize, 0, 2, text);
  }
}

int write_moment_figure(daskev::ReportFile& f, int number, const nemrat::MomentCurve& curve,
                        const nemrat::OtherForceList& levels, const nemrat::LoadDiagram& load,
                        const std::string& label, int corrosion_mode) {
  const std::string name = cformat("ZM_JMT%02d.PZK", number);
  f.figure(1, name);
  daskev::ReportFile fig = daskev::open_report_file(name);
  fig.line(name + "    モーメント図");
  fig.line("46  64");
  write_moment_frame(fig, number, label, corrosion_mode);
  const MomentScale scale = compute_moment_scale(curve);
  draw_moment_axes(fig, scale, 1);
  draw_moment_curve(fig, scale, curve, levels, load);
  fig.close();
  return 0;
}

}  // namespace stibor

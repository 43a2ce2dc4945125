#include "nemrat/loaddiagram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "englib/frame.h"
#include "englib/messages.h"
#include "englib/rounding.h"
#include "platform/numeric.h"

namespace nemrat {

namespace {

constexpr double kDepthTolerance = 1e-5;
constexpr double kDummyTop = -999.9;

bool same_level(double a, double b) { return std::fabs(a - b) < kLevelTolerance; }

// One trapezoid of a diagram in levels: top above bottom.
struct Piece {
  double top = 0;
  double bottom = 0;
  double top_p = 0;
  double bottom_p = 0;
};

Piece piece_of(const LoadDiagram& d, int i) {
  const auto idx = static_cast<std::size_t>(i);
  return {d.depth[idx][0], d.depth[idx][1], d.pressure[idx][0], d.pressure[idx][1]};
}

// Pressure of the piece at a level inside it.
double pressure_at(const Piece& p, double level) {
  return p.top_p + (p.bottom_p - p.top_p) * (p.top - level) / (p.top - p.bottom);
}

// Every per-segment field of segment j of `from` into segment i of `to`.
void copy_segment(LoadDiagram& to, std::size_t i, const LoadDiagram& from, std::size_t j) {
  to.segment_kind[i] = from.segment_kind[j];
  to.depth[i] = from.depth[j];
  to.pressure[i] = from.pressure[j];
  to.point_load[i] = from.point_load[j];
  to.resultant[i] = from.resultant[j];
  to.arm[i] = from.arm[j];
  to.moment[i] = from.moment[j];
  to.segment_extra[i] = from.segment_extra[j];
}

[[noreturn]] void too_many_segments() {
  englib::fatal_error(-1, platform::cformat("(ERROR)-曲げモーメント図作図用荷重データの区間数が%dを超えました.",
                                            kMaxDiagramSegments));
}

class DiagramBuilder {
 public:
  DiagramBuilder(LoadDiagram& out, double ref) : out_(out), ref_(ref) {
    out_ = LoadDiagram{};
    out_.depth[0] = {kDummyTop, 0.0};
    n_ = 1;
  }

  // A segment from a source row with all its per-segment fields.
  void copy_row(const LoadDiagram& src, int i) {
    const std::size_t k = take();
    const auto s = static_cast<std::size_t>(i);
    copy_segment(out_, k, src, s);
    out_.depth[k] = {ref_ - src.depth[s][0], ref_ - src.depth[s][1]};
  }

  // A summed or cut segment: only depths and pressures.
  void add(double top, double bottom, double top_p, double bottom_p) {
    const std::size_t k = take();
    out_.depth[k] = {ref_ - top, ref_ - bottom};
    out_.pressure[k] = {top_p, bottom_p};
  }

  int count() const { return n_; }

 private:
  std::size_t take() {
    if (n_ >= kMaxDiagramSegments) too_many_segments();
    return static_cast<std::size_t>(n_++);
  }

  LoadDiagram& out_;
  double ref_;
  int n_ = 0;
};

[[noreturn]] void second_diagram_off_boundaries() {
  englib::fatal_error(-1,
                      "(ERROR)-動水圧(静水圧)の荷重分布の上端・下端が外力の荷重分布の区切りと一致しません.");
}

// Merges the second diagram into the net diagram from their common top.
// Returns the net row from which the plain copy goes on, and the rest of a
// net row cut by the end of the second diagram in `rest` (valid = true).
int merge_second_diagram(const LoadDiagram& net, const LoadDiagram& second, DiagramBuilder& b,
                         Piece& rest, bool& rest_valid) {
  const double second_top = second.depth[0][0];
  int ni = 0;
  while (ni < net.segment_count && !same_level(net.depth[static_cast<std::size_t>(ni)][0], second_top)) {
    b.copy_row(net, ni);
    ++ni;
  }
  if (ni >= net.segment_count) second_diagram_off_boundaries();

  int di = 0;
  Piece a = piece_of(net, ni);
  Piece w = piece_of(second, di);
  rest_valid = false;
  for (;;) {
    const double top = a.top;
    bool a_ended = false;
    bool w_ended = false;
    double bottom = 0;
    double a_bottom_p = a.bottom_p;
    double w_bottom_p = w.bottom_p;
    if (same_level(a.bottom, w.bottom)) {
      a_ended = w_ended = true;
      bottom = a.bottom;
    } else if (a.bottom > w.bottom) {
      a_ended = true;
      bottom = a.bottom;
      w_bottom_p = pressure_at(w, bottom);
    } else {
      w_ended = true;
      bottom = w.bottom;
      a_bottom_p = pressure_at(a, bottom);
    }
    b.add(top, bottom, a.top_p + w.top_p, a_bottom_p + w_bottom_p);

    if (w_ended) {
      ++di;
    } else {
      w = Piece{bottom, w.bottom, w_bottom_p, w.bottom_p};
    }
    if (a_ended) {
      ++ni;
    } else {
      a = Piece{bottom, a.bottom, a_bottom_p, a.bottom_p};
    }
    if (di >= second.segment_count) {
      if (!a_ended) {
        rest = a;
        rest_valid = true;
        ++ni;
      }
      return ni;
    }
    if (w_ended) w = piece_of(second, di);
    if (a_ended) {
      // The second diagram reaches below the net diagram.
      if (ni >= net.segment_count) second_diagram_off_boundaries();
      a = piece_of(net, ni);
    }
  }
}

// Splits segment m of the diagram at depth d (strictly inside it).
void split_segment(LoadDiagram& d, int m, double depth) {
  const int n = d.segment_count;
  if (n >= kMaxDiagramSegments) too_many_segments();
  for (int i = n; i > m; --i) {
    const auto to = static_cast<std::size_t>(i);
    copy_segment(d, to, d, to - 1);
  }
  const auto mm = static_cast<std::size_t>(m);
  // The segment before the split: top of m, bottom of m + 1 (moved copy).
  const double p = interpolate_linear(d.depth[mm][0], d.pressure[mm][0], d.depth[mm + 1][1],
                                      d.pressure[mm + 1][1], depth);
  d.depth[mm][1] = depth;
  d.depth[mm + 1][0] = depth;
  d.pressure[mm][1] = p;
  d.pressure[mm + 1][0] = p;
  d.point_load[mm] = 0.0;
  d.segment_count = n + 1;
}

// First segment whose bottom lies at or below depth d (a bottom within the
// level tolerance above d counts), or -1.
int segment_ending_at_or_below(const LoadDiagram& d, double depth) {
  for (int m = 0; m < d.segment_count; ++m)
    if (d.depth[static_cast<std::size_t>(m)][1] >= depth - kLevelTolerance) return m;
  return -1;
}

double r3(double x, int rounded) { return rounded ? englib::round_digits(x, 3) : x; }

}  // namespace

double interpolate_linear(double x1, double y1, double x2, double y2, double x) {
  if (std::fabs(x2 - x1) < 1e-15) {
    englib::show_error(-1, "(ERROR)-一次補間の計算で元の長さが0.0になっています.");
    return y1;
  }
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

int build_load_diagram(const LoadDiagram& net_diagram, const LoadDiagram& second_diagram,
                       OtherForceList& other_forces, LoadDiagram& out_diagram,
                       double virtual_seabed_level) {
  if (net_diagram.segment_count < 0 || net_diagram.segment_count > kMaxDiagramSegments ||
      second_diagram.segment_count < 0 || second_diagram.segment_count > kMaxDiagramSegments)
    too_many_segments();
  if (other_forces.count < 0 || other_forces.count > kMaxOtherForces)
    englib::fatal_error(-1, platform::cformat("(ERROR)-その他の外力の数が%dを超えています.", kMaxOtherForces));
  const double ref = net_diagram.segment_count > 0 ? net_diagram.depth[0][0] : 0.0;
  other_forces.reference_level = ref;
  DiagramBuilder b(out_diagram, ref);

  int ni = 0;
  Piece rest;
  bool rest_valid = false;
  if (second_diagram.segment_count > 0 && net_diagram.segment_count > 0)
    ni = merge_second_diagram(net_diagram, second_diagram, b, rest, rest_valid);
  if (rest_valid && !same_level(rest.top, virtual_seabed_level)) {
    b.add(rest.top, rest.bottom, rest.top_p, rest.bottom_p);
  } else if (rest_valid) {
    ni = net_diagram.segment_count;  // the diagram ends at the virtual seabed
  }
  for (; ni < net_diagram.segment_count; ++ni) {
    if (same_level(net_diagram.depth[static_cast<std::size_t>(ni)][0], virtual_seabed_level)) break;
    b.copy_row(net_diagram, ni);
  }
  out_diagram.segment_count = b.count();

  // Split at the other forces, then attach them.
  const int forces = other_forces.count;
  for (int k = 0; k < forces; ++k) {
    const double d = ref - other_forces.level[static_cast<std::size_t>(k)];
    const int m = segment_ending_at_or_below(out_diagram, d);
    if (m < 0) continue;
    if (std::fabs(d - out_diagram.depth[static_cast<std::size_t>(m)][1]) >= kLevelTolerance)
      split_segment(out_diagram, m, d);
  }
  for (int k = 0; k < forces; ++k) {
    const double d = ref - other_forces.level[static_cast<std::size_t>(k)];
    const int m = segment_ending_at_or_below(out_diagram, d);
    if (m >= 0) out_diagram.point_load[static_cast<std::size_t>(m)] = other_forces.force[static_cast<std::size_t>(k)];
  }

  out_diagram.reserved = net_diagram.reserved;
  out_diagram.head_load = net_diagram.head_load;
  out_diagram.reserved_2 = net_diagram.reserved_2;
  out_diagram.head_level = net_diagram.head_level;
  return 0;
}

DepthMoment compute_depth_moment(int include_point_loads, LoadDiagram& d, double z, int truncate,
                                 int rounded) {
  DepthMoment r;
  double m = 0;
  double s = 0;
  int reached = 0;
  const int n = d.segment_count;
  if (n < 0 || n > kMaxDiagramSegments) too_many_segments();
  int i = 0;
  for (; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double top = d.depth[k][0];
    const double bottom = d.depth[k][1];
    const double top_p = d.pressure[k][0];
    if (z < top) {
      reached = i + 1;
      break;
    }
    if (std::fabs(bottom - z) >= kDepthTolerance && z < bottom) {
      const double pz = r3(interpolate_linear(top, top_p, bottom, d.pressure[k][1], z), rounded);
      const double len = z - top;
      const double r1 = r3(-len * top_p / 2.0, rounded);
      const double a1 = r3(2.0 * len / 3.0, rounded);
      const double r2 = r3(-len * pz / 2.0, rounded);
      const double a2 = r3(len / 3.0, rounded);
      const double m1 = r3(r1 * a1, rounded);
      const double m2 = r3(r2 * a2, rounded);
      m += m1 + m2;
      s += r1 + r2;
      if (truncate == 1) {
        d.depth[k][1] = z;
        d.pressure[k][1] = pz;
        d.resultant[k] = {r1, r2};
        d.arm[k] = {a1, a2};
        d.moment[k] = {m1, m2};
      }
      reached = i + 1;
      break;
    }
    const double len = bottom - top;
    const double r1 = r3(-len * top_p / 2.0, rounded);
    const double a1 = r3((z - top) - len / 3.0, rounded);
    const double r2 = r3(-len * d.pressure[k][1] / 2.0, rounded);
    const double a2 = r3(len / 3.0 + (z - bottom), rounded);
    const double m1 = r3(r1 * a1, rounded);
    const double m2 = r3(r2 * a2, rounded);
    d.resultant[k] = {r1, r2};
    d.arm[k] = {a1, a2};
    d.moment[k] = {m1, m2};
    m += m1 + m2;
    s += r1 + r2;
    if (include_point_loads == 1) {
      const double p = -d.point_load[k];
      m += r3(p * (z - bottom), rounded);
      s += p;
    }
    if (std::fabs(bottom - z) < kDepthTolerance) {
      reached = i + 1;
      break;
    }
  }
  if (i >= n) reached = n;

  r.moment_before_head = m;
  if (truncate == 1) d.segment_count = reached;
  if (z > 0) {
    if (rounded) {
      m += englib::round_digits(englib::round_digits(d.head_load, 3) * englib::round_digits(z, 3), 3);
      s += englib::round_digits(d.head_load, 3);
    } else {
      m += d.head_load * z;
      s += d.head_load;
    }
    r.head_applied = 1;
    if (truncate == 1 && reached < kMaxDiagramSegments) {
      const auto k = static_cast<std::size_t>(reached);
      d.resultant[k][0] = r3(d.head_load, rounded);
      d.arm[k][0] = r3(z, rounded);
      d.moment[k][0] = r3(d.head_load * (z - d.head_level), rounded);
    }
  }
  r.moment = m;
  r.shear = s;
  return r;
}

CurveSteps curve_steps(double length, double step, double tolerance) {
  CurveSteps s;
  const double q = std::floor(length / step);
  s.count = std::isfinite(q) ? static_cast<int>(std::clamp(q, 0.0, static_cast<double>(kMaxCurvePoints)))
                             : kMaxCurvePoints;
  s.rest = std::fmod(length, step);
  if (s.rest > tolerance) ++s.count;
  return s;
}

}  // namespace nemrat

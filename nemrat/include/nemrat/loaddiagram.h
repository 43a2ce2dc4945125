#pragma once
// The load of one case as the embedment methods integrate it: trapezoidal
// pressure segments along a depth axis that starts at the top of the wall,
// with horizontal point loads at segment bottoms, and the bending moment
// and shear force at any depth above the virtual seabed.
//
// Sign rule: a pressure p over a length L gives the resultant -p L / 2 per
// triangle, so moments and shears carry the opposite sign of the pressures
// that cause them.
//
// LoadDiagram, OtherForceList and MomentCurve are binary blocks of
// "NEIRE.PRN"; their member offsets are part of that file format.
#include <array>
#include <cstddef>
#include <cstdint>

namespace nemrat {

inline constexpr int kMaxDiagramSegments = 50;
inline constexpr int kMaxOtherForces = 50;
inline constexpr int kMaxCurvePoints = 150;

// Two levels are one level within this distance (m) when rows are matched.
inline constexpr double kLevelTolerance = 0.0001;

struct LoadDiagram {
  std::int32_t segment_count = 0;                  // segments in use, dummy segment 0 included
  std::array<std::int32_t, kMaxDiagramSegments> segment_kind{};
  std::int32_t padding = 0;
  // Top and bottom of each segment: depths (m) in a case diagram; levels in
  // the diagrams read from "GAIRYOK.DAT".
  std::array<std::array<double, 2>, kMaxDiagramSegments> depth{};
  std::array<std::array<double, 2>, kMaxDiagramSegments> pressure{};  // top, bottom (kN/m2)
  std::array<double, kMaxDiagramSegments> point_load{};               // at the segment bottom (kN/m)
  std::array<std::array<double, 2>, kMaxDiagramSegments> resultant{};
  std::array<std::array<double, 2>, kMaxDiagramSegments> arm{};
  std::array<std::array<double, 2>, kMaxDiagramSegments> moment{};
  std::array<double, kMaxDiagramSegments> segment_extra{};
  std::array<double, 5> reserved{};
  double head_load = 0;       // horizontal load at depth 0 (kN/m)
  double reserved_2 = 0;
  double head_level = 0;      // depth from which head_load takes its arm
};

struct OtherForceList {
  std::int32_t count = 0;
  std::int32_t padding = 0;
  double reference_level = 0;                           // ref of the case diagram
  std::array<double, kMaxOtherForces> level{};          // m
  std::array<double, kMaxOtherForces> force{};          // factored, kN/m
};

struct MomentCurve {
  std::int32_t count = 0;
  std::int32_t padding = 0;
  std::array<double, kMaxCurvePoints> depth{};
  std::array<double, kMaxCurvePoints> shear{};
  std::array<double, kMaxCurvePoints> moment{};
  std::int32_t count_copy = 0;
  std::int32_t padding_2 = 0;
};

static_assert(sizeof(LoadDiagram) == 5072);
static_assert(offsetof(LoadDiagram, depth) == 208);
static_assert(offsetof(LoadDiagram, point_load) == 1808);
static_assert(offsetof(LoadDiagram, segment_extra) == 4608);
static_assert(offsetof(LoadDiagram, head_load) == 5048);
static_assert(offsetof(LoadDiagram, head_level) == 5064);
static_assert(sizeof(OtherForceList) == 816);
static_assert(offsetof(OtherForceList, force) == 416);
static_assert(sizeof(MomentCurve) == 3616);
static_assert(offsetof(MomentCurve, moment) == 2408);
static_assert(offsetof(MomentCurve, count_copy) == 3608);

// y on the straight line through (x1, y1) and (x2, y2). Coinciding
// abscissae (|x2 - x1| < 1e-15) show the error box, the program goes on,
// and the result is y1.
double interpolate_linear(double x1, double y1, double x2, double y2, double x);

// The case diagram from the section diagrams of "GAIRYOK.DAT" (levels):
// the net-pressure (or wave-pressure) diagram, summed with the second
// diagram (dynamic water or hydrostatic pressure; count 0 when none) over
// their common range, cut at the virtual seabed, split at the other forces,
// which are attached as point loads. Stores ref (the top level of the first
// net segment) in other_forces.reference_level. A diagram beyond 50
// segments, or a second diagram that does not start and end on boundaries
// of the first, ends the program. Returns 0.
int build_load_diagram(const LoadDiagram& net_diagram, const LoadDiagram& second_diagram,
                       OtherForceList& other_forces, LoadDiagram& out_diagram,
                       double virtual_seabed_level);

struct DepthMoment {
  double moment = 0;        // M (kN.m/m)
  double shear = 0;         // S (kN/m)
  double moment_before_head = 0;  // M before the head-load term
  int head_applied = 0;
};

// Bending moment and shear at depth z below ref. Fills the resultant, arm
// and moment entries of the segments passed; with truncate = 1 the diagram
// is cut at z. With rounded = 1 every term is rounded to 3 decimals.
DepthMoment compute_depth_moment(int include_point_loads, LoadDiagram& diagram, double z,
                                 int truncate, int rounded);

}  // namespace nemrat

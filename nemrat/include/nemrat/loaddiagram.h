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

#include "englib/capacities.h"

namespace nemrat {

// Rows of the two section diagrams of "GAIRYOK.DAT": the first (net or wave
// pressure) has one segment per interval of the net level list, the second
// (dynamic water or hydrostatic pressure) one per step of the dynamic water
// pressure.
inline constexpr int kMaxFirstDiagramRows = englib::kMaxLevelEntries - 1;
inline constexpr int kMaxSecondDiagramRows = englib::kMaxWaterPoints - 1;
inline constexpr int kMaxOtherForces = 50;
// A case diagram: the dummy segment, the two section diagrams summed with a
// cut at every boundary of either (no more segments than the two have
// together), and one segment more for each other force that splits one.
// So no section the reader takes can overflow it.
inline constexpr int kMaxDiagramSegments = 1 + kMaxFirstDiagramRows + kMaxSecondDiagramRows + kMaxOtherForces;
// The padding int after the segment kinds puts the doubles on their 8-byte
// boundary only for an even count.
static_assert(kMaxDiagramSegments % 2 == 0);
// A moment diagram takes a point at the head, one every 0.5 m down the free
// part and one more at each segment end the steps miss, below the virtual
// seabed one every 0.5 m (Chang's method) or every 1 m of the state trace
// and the point of the maximum, and keeps the entry after its last point
// for the maximum: room for a wall of kMaxCurveLength metres from its head
// to the deepest point drawn.
inline constexpr int kMaxCurveLength = static_cast<int>(englib::kMaxWallHeight);
static_assert(kMaxCurveLength == englib::kMaxWallHeight);
inline constexpr int kMaxCurvePoints = kMaxDiagramSegments + 2 * kMaxCurveLength + 2;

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

// The block sizes of "NEIRE.PRN" follow from the capacities: per segment an
// int kind and twelve doubles, per curve point three doubles.
inline constexpr std::size_t kLoadDiagramSize = 72 + 100 * static_cast<std::size_t>(kMaxDiagramSegments);
inline constexpr std::size_t kOtherForceListSize = 816;
inline constexpr std::size_t kMomentCurveSize = 16 + 24 * static_cast<std::size_t>(kMaxCurvePoints);
static_assert(sizeof(LoadDiagram) == kLoadDiagramSize);
static_assert(offsetof(LoadDiagram, depth) == 8 + 4 * kMaxDiagramSegments);
static_assert(offsetof(LoadDiagram, point_load) == 8 + 36 * kMaxDiagramSegments);
static_assert(offsetof(LoadDiagram, segment_extra) == 8 + 92 * kMaxDiagramSegments);
static_assert(offsetof(LoadDiagram, head_load) == kLoadDiagramSize - 24);
static_assert(offsetof(LoadDiagram, head_level) == kLoadDiagramSize - 8);
static_assert(sizeof(OtherForceList) == kOtherForceListSize);
static_assert(offsetof(OtherForceList, force) == 416);
static_assert(sizeof(MomentCurve) == kMomentCurveSize);
static_assert(offsetof(MomentCurve, moment) == 8 + 16 * kMaxCurvePoints);
static_assert(offsetof(MomentCurve, count_copy) == kMomentCurveSize - 8);

// y on the straight line through (x1, y1) and (x2, y2). Coinciding
// abscissae (|x2 - x1| < 1e-15) show the error box, the program goes on,
// and the result is y1.
double interpolate_linear(double x1, double y1, double x2, double y2, double x);

// The case diagram from the section diagrams of "GAIRYOK.DAT" (levels):
// the net-pressure (or wave-pressure) diagram, summed with the second
// diagram (dynamic water or hydrostatic pressure; count 0 when none) over
// their common range, cut at the virtual seabed, split at the other forces,
// which are attached as point loads. Stores ref (the top level of the first
// net segment) in other_forces.reference_level. A diagram beyond
// kMaxDiagramSegments segments, or a second diagram that does not start and
// end on boundaries of the first, ends the program. Returns 0.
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

// The points a moment curve takes down a stretch of `length` metres, one
// every `step` metres: the whole steps, and one more for a short last step
// (`rest`) longer than `tolerance`. Every step is a point of the curve, so
// the count is bounded by the curve's capacity before it becomes an int (a
// stretch that long ends the program at that capacity when its points are
// added).
struct CurveSteps {
  int count = 0;
  double rest = 0;  // length of the last step when it is short
};
CurveSteps curve_steps(double length, double step, double tolerance);

}  // namespace nemrat

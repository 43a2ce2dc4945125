#pragma once
// The design-condition figure of a state ("JOKEN_Z%1d.PZK"): wall, ground,
// soil layers with their constants, water levels, design seabed and
// surcharges, drawn to one scale on an upright page.
#include <array>
#include <memory>
#include <optional>

#include "daskev/elements.h"
#include "daskev/layout.h"
#include "englib/calinput.h"
#include "grulen/types.h"

namespace daskev {

// Land-side ground points of the figures with their surcharges.
struct FigureGroundPoint {
  double x = 0;      // distance from the wall (m)
  double level = 0;  // m
  std::array<double, 2> surcharge{};  // persistent, variable (kN/m2)
};
struct FigureGroundPoints {
  // Every profile point and, in the surcharge figures, one collapse-plane
  // ground point for each active row: the largest profile with a face of
  // every layer between its points fits.
  static constexpr int kCapacity = grulen::kMaxProfilePoints + grulen::kMaxRows;
  int count = 0;
  std::array<FigureGroundPoint, kCapacity> points{};
};
extern FigureGroundPoints figure_ground_points;

// Every point of the surface profile but the last (the far point that only
// closes the calculation's profile).
int collect_condition_ground_points(const grulen::SurfaceProfile& profile);

// A horizontal or sloping line of the working area: x1 is the wall end.
struct PageLine {
  int x1 = 0;
  int x2 = 0;
  int y1 = 0;
  int y2 = 0;
};

// A horizontal line at `level` from the wall to page x `x_end`, placed with
// the one scale of the layout.
PageLine level_line(double level, double x_end);
// Moves the start of a line to where it crosses one of the ground segments
// between consecutive points (a crossing inside both segments only).
void clip_line_at_ground(PageLine& line, const PageInt* ground, int count);

// Page points of the design-condition figure.
struct ConditionFigureArea {
  int ground_count = 0;
  std::array<PageInt, FigureGroundPoints::kCapacity> ground{};
  int surcharge_ground_count = 0;
  std::array<PageInt, FigureGroundPoints::kCapacity> surcharge_ground{};
  PageLine wall, residual_water, design_ground;
  // Line k: the top of the k-th layer below the ground (the first at the
  // ground level), then the bottom of the figure. layer[k] is the row.
  int land_line_count = 0;
  std::array<PageLine, englib::kMaxLayerRows + 1> land_lines{};
  std::array<int, englib::kMaxLayerRows> land_layer{};
  int sea_line_count = 0;
  std::array<PageLine, englib::kMaxLayerRows + 1> sea_lines{};
  std::array<int, englib::kMaxLayerRows> sea_layer{};
  PageLine high_water, low_water, top_label, ground_label;
};

// What the figure is drawn from.
struct ConditionFigureInput {
  const englib::CalInput& in;
  const englib::LayerTable& land;  // soil layers as entered, top down
  const englib::LayerTable& sea;
  const grulen::SurfaceProfile& profile;  // the calculation's ground surface
};

// Takes and clears the area; message 30 when it cannot be had.
std::unique_ptr<ConditionFigureArea> alloc_condition_figure_area();

// Scale and reference point for state s (surcharge scale included), then
// the placement of every point. Messages 57 and 63 for a model without
// width or height.
int fit_condition_figure(ConditionFigureArea& area, int s, const ConditionFigureInput& data);
int place_condition_points(ConditionFigureArea& area, int s, const ConditionFigureInput& data);

// Surcharges of an arbitrary ground surface over the placed ground points
// (page points of `figure_ground_points`), run by run: a run of one
// surcharge gets one outline, arrows at the pitch carried over from segment
// to segment (none exactly on a segment end) and one text, its value
// `value_width` wide, centred on its range but never left of the wall (the
// level texts stand there) nor past the region. The text stands above every
// outline it spans and, where it would meet the text of a run before it,
// above that text. The walk stops at the last ground point, at the last
// point of the ground input and at stop_x (m).
int draw_ground_surcharges(ReportFile& f, const PageInt* points, int count, int s, const englib::CalInput& in,
                           int value_width, std::optional<double> stop_x = std::nullopt);

// A level text at the land-side end of a line: it ends two text heights
// before the line's far end.
void draw_land_level_text(ReportFile& f, const PageLine& line, double level);
// The R.W.L. line with its text and water-level mark near its far end.
void draw_residual_water_level(ReportFile& f, const PageLine& line, double level);

// The elements of the figure in their order. The surcharge fills the
// area's second point list.
int draw_condition_figure_elements(ReportFile& f, ConditionFigureArea& area, int s,
                                   const ConditionFigureInput& data);

// Writes "JOKEN_Z%1d.PZK" for state s; the driver has set max_surcharge for
// the state.
int write_condition_figure(int s, const ConditionFigureInput& data);

}  // namespace daskev

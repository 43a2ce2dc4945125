// The two figures of the wave report: the design-condition figure of the
// run and the wave-load figure of a printed case. Both are placed without
// rotation: page X = (x - x0) sx + cx, page Y = (y0 - elevation) sy + cy.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "daskev/elements.h"
#include "daskev/figure.h"
#include "daskev/layout.h"
#include "englib/frame.h"
#include "englib/runinfo.h"
#include "englib/tidelevel.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "wospel/report.h"

namespace wospel {
namespace {

using daskev::PageInt;
using daskev::ReportFile;

constexpr int kConditionAreaMessage = 30;
constexpr int kLoadAreaMessage = 33;
constexpr int kZeroHeightMessage = 63;
// Smallest height or pressure accepted as a divisor for a scale.
constexpr double kZeroExtent = 0.0001;

// Reads the program-wide layout, so it is valid only after the figure's layout has been set: 75 in
// the condition figure, 60 in the wave-load figure.
double th() { return daskev::figure_layout.text_height; }

// Text widths are reckoned from CP932 bytes at half the text height each, so a full-width
// character counts twice. "D.L. +1.50" has 10 bytes and takes 10 x 75 / 2 = 375 at height 75.
int text_bytes(const std::string& s) { return static_cast<int>(platform::cp932_size(s)); }

// A model point (x, elevation) on the page with the scales and reference
// of one diagram, truncated toward zero.
PageInt place(double x, double level, double x0, double level0, double sx, double sy, double cx, double cy) {
  // Elevations go in negated because page Y grows downward while elevations grow upward.
  daskev::PointD p = daskev::transform_point_xy(x, -level, x0, -level0, 1, 0, sx, sy, cx, cy);
  return {daskev::page_int(p.x, std::string_view{}), daskev::page_int(p.y, std::string_view{})};
}

// Style 0 is solid and 1 is dashed.
void line(ReportFile& f, PageInt a, PageInt b, int style = 0, int pen = 2) {
  daskev::draw_line(f, a.x, a.y, b.x, b.y, style, pen);
}

// --------------------------------------------------------------------------
// Design-condition figure

struct WaveConditionFigureArea {
  PageInt wall_top, wall_bottom;
  int ground_y = 0;
  int top_y = 0;
  // Filled only for the levels that are drawn; the others stay 0 and must not be used.
  std::array<int, 4> tide_y{};
  // Bottom of every land layer (the top of the next row; the last one at
  // the lower limit of the calculation).
  std::array<int, englib::kMaxLayerRows> layer_bottom_y{};
  // Page units per metre, the same for the whole height. Together with mid_level it must be set
  // before condition_y is called.
  double scale = 0;
  double mid_level = 0;
};

// Page Y of an elevation in the design-condition figure.
int condition_y(const WaveConditionFigureArea& a, double level) {
  // The middle elevation falls on page Y 3150. With levels from +5 to -12 the scale is 5100 / 17 =
  // 300 and the middle -3.5, so +5 lands on 600 and -12 on 5700, the limits of the drawing region.
  return place(0, level, 0, a.mid_level, a.scale, a.scale, 1950, 3150).y;
}

// Replaces the program-wide frame and layout. Starting from a fresh FigureLayout keeps settings of
// an earlier figure out of this one. The region's height, 5700 - 600 = 5100, is the number the
// fitting divides by the range of elevations, so the two must change together.
void set_wave_condition_figure_layout() {
  daskev::figure_frame = daskev::kUprightFullPage;
  daskev::FigureLayout& l = daskev::figure_layout;
  l = daskev::FigureLayout{};
  l.region_x_min = 100;
  l.region_x_max = 3800;
  l.region_y_min = 600;
  l.region_y_max = 5700;
  l.centre_x = 1950;
  l.centre_y = 3150;
  l.text_width = 70;
  l.text_height = 75;
  daskev::set_page_rotation(l, 0);
}

// A layer row stores only its top, so its bottom is the top of the next row, and for the last row
// the lower limit of the calculation. `i` must be a valid row.
double land_layer_bottom(const englib::CalInput& in, int i) {
  const englib::LayerTable& land = englib::land_layers;
  return i + 1 < land.count ? land.rows[static_cast<std::size_t>(i + 1)].top_level : in.joken.calculation_lower_limit;
}

// Finds the highest and lowest elevation among the drawn tide levels, the wall top and the lower
// limit, and derives scale and middle from them. wave_top_level must be set by then.
void fit_wave_condition_figure(WaveConditionFigureArea& a, const englib::CalInput& in) {
  double high = -999999.9, low = 999999.9;
  auto take = [&](double level) {
    high = std::max(high, level);
    low = std::min(low, level);
  };
  for (int t = 0; t < englib::kTideLevelCount; ++t)
    if (in.wavsw.draw[static_cast<std::size_t>(t)] == 1) take(englib::tide_level_elevation(in, t));
  take(in.joken.calculation_lower_limit);
  take(wave_top_level);
  const double range = high - low;
  // The negated comparison also refuses a range that is not a number. Ending here keeps the
  // division below from giving a useless scale.
  if (!(range >= kZeroExtent) || !std::isfinite(range)) englib::fatal_error(kZeroHeightMessage);
  a.scale = 5100 / range;
  a.mid_level = (high + low) / 2;
}

// Turns the elevations into page positions once, so that the drawing works with whole page units
// only. Needs the fitted scale.
void place_wave_condition_points(WaveConditionFigureArea& a, const englib::CalInput& in) {
  a.wall_top = {1950, condition_y(a, wave_top_level)};
  a.wall_bottom = {1950, condition_y(a, in.joken.calculation_lower_limit)};
  a.ground_y = condition_y(a, in.tjkn1.construction_seabed);
  a.top_y = a.wall_top.y;
  // Only the drawn levels are on the page: the scale fits them, and a level
  // not drawn may lie anywhere.
  for (int t = 0; t < englib::kTideLevelCount; ++t) {
    if (in.wavsw.draw[static_cast<std::size_t>(t)] == 1)
      a.tide_y[static_cast<std::size_t>(t)] = condition_y(a, englib::tide_level_elevation(in, t));
  }
  for (int i = 0; i < englib::land_layers.count; ++i)
    a.layer_bottom_y[static_cast<std::size_t>(i)] = condition_y(a, land_layer_bottom(in, i));
}

void draw_wave_condition_elements(ReportFile& f, const WaveConditionFigureArea& a, const englib::CalInput& in) {
  const double h = th();
  const double ground = in.tjkn1.construction_seabed;
  // Wall.
  line(f, a.wall_top, a.wall_bottom);
  // Ground in front of the wall (sea side), then behind it (land side).
  const std::string ground_text = daskev::report_format("D.L. %+1.2lf", ground);
  line(f, {1950, a.ground_y}, {100, a.ground_y});
  daskev::draw_text(f, 100 + 2 * h, a.ground_y, ground_text);
  daskev::draw_ground_hatch(f, 100 + 2 * h, a.ground_y, 0);
  line(f, {1950, a.ground_y}, {3800, a.ground_y});
  // Placed so that it ends two text heights from the right edge: a text 375 wide starts at 3800 -
  // 150 - 375 = 3275.
  daskev::draw_text(f, 3800 - 2 * h - text_bytes(ground_text) * h / 2, a.ground_y, ground_text);
  daskev::draw_ground_hatch(f, 3800 - 2 * h - 240, a.ground_y, 0);
  // Top of the wall.
  const std::string top_text =
      daskev::report_format(englib::prg_switch == 0 ? "矢板天端 %+1.2lf" : "上部工天端 %+1.2lf", wave_top_level);
  // The line is one text height longer than the text, and the text starts half a height in, which
  // leaves the same margin at both ends.
  daskev::draw_line(f, 1950 + h, a.top_y, 1950 + h + text_bytes(top_text) * h / 2 + h, a.top_y);
  daskev::draw_text(f, 1950 + h + h / 2, a.top_y, top_text);
  // Tide levels.
  const double tide_start = still_water_considered(in) ? 1950 : 3800;
  for (int t = 0; t < englib::kTideLevelCount; ++t) {
    if (in.wavsw.draw[static_cast<std::size_t>(t)] != 1) continue;
    const int y = a.tide_y[static_cast<std::size_t>(t)];
    daskev::draw_line(f, tide_start, y, 100, y);
    daskev::draw_water_level_mark(f, 100 + 2 * h, y);
    daskev::draw_text(f, 100 + 2 * h + 1.5 * h, y,
                      daskev::report_format("%s %+1.2lf", tide_level_name(in, t, 64).c_str(),
                                            englib::tide_level_elevation(in, t)));
  }
  // Soil layers below the ground in front of the wall.
  bool first = true;
  for (int i = 0; i < englib::land_layers.count; ++i) {
    const double bottom = land_layer_bottom(in, i);
    // A layer that ends at or above the ground in front of the wall is left out.
    if (!(bottom < ground)) continue;
    const int y = a.layer_bottom_y[static_cast<std::size_t>(i)];
    const std::string text = daskev::report_format("%+1.2lf", bottom);
    daskev::draw_line(f, 100, y, 3800, y);
    daskev::draw_text(f, 100 + 2 * h, y, text);
    daskev::draw_text(f, 3800 - 2 * h - text_bytes(text) * h / 2, y, text);
    // The first layer drawn may start above the ground, so its label range is cut there. With
    // ground at -5 and layers 0 to -3, -3 to -8 and -8 to -12, the first is skipped, the second is
    // labelled from -5 to -8 and the third from -8 to -12.
    const double top_level = first ? ground : englib::land_layers.rows[static_cast<std::size_t>(i)].top_level;
    daskev::draw_soil_layer_labels(f, 1, englib::land_layers.rows[static_cast<std::size_t>(i)], 1950,
                                   condition_y(a, top_level), 1950, y);
    first = false;
  }
}

// --------------------------------------------------------------------------
// Wave-load figure

struct WaveLoadFigureArea {
  // Scales and the page X of the two diagrams' reference points.
  double sx = 0, sy = 0, mid_level = 0;
  // Largest wave pressure and the still-water pressure, both factored. They give the widths of the
  // two diagrams; pst stays 0 without still water.
  double pmax = 0, pst = 0;
  double wave_cx = 0, still_cx = 0;
  static constexpr double kCentreY = 1550;
  int wall_x = 0;
  int top_y = 0, ground_y = 0, tide_y = 0, resultant_y = 0;
  // Two points per piece: the pressure at its top and at its bottom.
  std::array<PageInt, huvrax::kMaxPressureRows> piece_top{}, piece_bottom{};
  // Page Y of the rows. Row r is the top of piece r and the bottom of piece r - 1, so n pieces use
  // n + 1 rows, and the number of pieces must stay below kMaxPressureRows.
  std::array<int, huvrax::kMaxPressureRows> row_y{};
  std::array<PageInt, huvrax::kMaxForcePieces> force_point{};
  // Page X of the point farthest from the wall, which sets the common column of the pressure
  // labels.
  int leftmost_x = 0;
  // Still-water system.
  int still_wall_x = 0, still_tide_y = 0;
  PageInt still_point, still_force_point;
};

// Pressure is drawn to the left of the wall, hence the minus sign, and the reference -pmax / 2
// puts the middle of the diagram on wave_cx. With centre 2650 and a width of 1300, zero pressure
// lies at 3300 and pmax at 2000.
PageInt wave_point(const WaveLoadFigureArea& a, double pressure, double level) {
  return place(-pressure, level, -a.pmax / 2, a.mid_level, a.sx, a.sy, a.wave_cx, WaveLoadFigureArea::kCentreY);
}
// The same mapping for the still-water diagram, with its own width and centre but the shared
// scales.
PageInt still_point(const WaveLoadFigureArea& a, double pressure, double level) {
  return place(-pressure, level, -a.pst / 2, a.mid_level, a.sx, a.sy, a.still_cx, WaveLoadFigureArea::kCentreY);
}

// Sets the program-wide layout for a half page. The X limits follow from whether one or two
// diagrams are drawn, and fit_wave_load_figure counts on the same numbers.
void set_wave_load_layout(bool still) {
  daskev::figure_frame = {0, 0, 3900, 0, 0, 3100};
  daskev::FigureLayout& l = daskev::figure_layout;
  l = daskev::FigureLayout{};
  l.region_x_min = still ? 900 : 2000;
  l.region_x_max = still ? 3500 : 3300;
  l.region_y_min = 200;
  l.region_y_max = 2900;
  l.text_width = 60;
  l.text_height = 60;
  daskev::set_page_rotation(l, 0);
}

// Scales and reference points; false when the case has no wave pressure
// (the figure is then left out).
bool fit_wave_load_figure(WaveLoadFigureArea& a, const englib::CalInput& in, bool still) {
  const huvrax::WaveCase& c = wave_case;
  double pmax = -999999.9;
  double high = wave_top_level, low = in.tjkn1.construction_seabed;
  // Runs one past the last piece, because the closing row holds the level of its bottom.
  for (int r = 0; r <= c.pressure_row_count; ++r) {
    const huvrax::WavePressureRow& w = c.rows[static_cast<std::size_t>(r)];
    pmax = std::max({pmax, w.fp_top, w.fp_bottom});
    high = std::max(high, w.level);
    low = std::min(low, w.level);
  }
  // Tested before the height, so a case without wave pressure is simply left out and does not end
  // the program.
  if (!(pmax >= kZeroExtent)) return false;
  const double range = high - low;
  if (!(range >= kZeroExtent) || !std::isfinite(range)) englib::fatal_error(kZeroHeightMessage);
  a.pmax = pmax;
  a.mid_level = (high + low) / 2;
  a.sy = 2700 / range;
  if (!still) {
    a.sx = 1300 / pmax;
    a.wave_cx = 2650;
  } else {
    a.pst = c.hydrostatic.factored_pressure;
    // Both diagrams share one pressure scale, so their widths can be compared. Of the width 2600,
    // two gaps of 570 go to the labels left of the diagrams. With pst 10 and pmax 63, sx is 1460 /
    // 73 = 20, still_cx is 1570 and wave_cx is 2870; the wave diagram then runs from 2240 to 3500,
    // the right limit of the region.
    a.sx = (2600 - 1140) / (a.pst + pmax);
    a.still_cx = 900 + 570 + a.pst * a.sx / 2;
    a.wave_cx = 900 + 570 + a.pst * a.sx + 570 + pmax * a.sx / 2;
  }
  return true;
}

// Converts the case to page positions after the scales are fitted. The still-water points are set
// only when `still` is true, and the drawing functions use them only then.
void place_wave_load_points(WaveLoadFigureArea& a, const englib::CalInput& in, bool still) {
  const huvrax::WaveCase& c = wave_case;
  const double ground = in.tjkn1.construction_seabed;
  a.wall_x = wave_point(a, 0, ground).x;
  a.top_y = wave_point(a, 0, wave_top_level).y;
  a.ground_y = wave_point(a, 0, ground).y;
  a.tide_y = wave_point(a, 0, c.common.tide_level).y;
  // The height of action is measured from the seabed, so it is added to the ground level to get an
  // elevation.
  a.resultant_y = wave_point(a, 0, ground + c.resultant.action_height).y;
  a.leftmost_x = a.wall_x;
  for (int r = 0; r <= c.pressure_row_count; ++r) {
    const huvrax::WavePressureRow& w = c.rows[static_cast<std::size_t>(r)];
    a.row_y[static_cast<std::size_t>(r)] = wave_point(a, 0, w.level).y;
  }
  for (int r = 0; r < c.pressure_row_count; ++r) {
    const auto ru = static_cast<std::size_t>(r);
    a.piece_top[ru] = wave_point(a, c.rows[ru].fp_top, c.rows[ru].level);
    // The bottom of a piece lies at the level of the next row, while its pressure is stored in the
    // piece's own row. Two pieces can therefore show a step in pressure at their common level.
    a.piece_bottom[ru] = wave_point(a, c.rows[ru].fp_bottom, c.rows[ru + 1].level);
    a.leftmost_x = std::min({a.leftmost_x, a.piece_top[ru].x, a.piece_bottom[ru].x});
  }
  for (int j = 0; j < c.force_count; ++j) {
    const huvrax::WaveForce& p = c.forces[static_cast<std::size_t>(j)];
    a.force_point[static_cast<std::size_t>(j)] = wave_point(a, p.centroid_x, p.centroid_level);
  }
  if (still) {
    const PageInt tide = still_point(a, 0, c.common.tide_level);
    a.still_wall_x = tide.x;
    a.still_tide_y = tide.y;
    // The still-water pressure grows from zero at the tide level to its full value at the lower
    // limit of the pressure.
    a.still_point = still_point(a, a.pst, in.wlvl.pressure_lower_limit);
    a.still_force_point = still_point(a, c.hydrostatic.centroid_x, c.hydrostatic.centroid_level);
  }
}

void draw_wave_pressure_diagram(ReportFile& f, const WaveLoadFigureArea& a) {
  const huvrax::WaveCase& c = wave_case;
  for (int r = 0; r < c.pressure_row_count; ++r) {
    const auto ru = static_cast<std::size_t>(r);
    const huvrax::WavePressureRow& w = c.rows[ru];
    // Above the top of the wall everything is dashed; at and below the
    // lower row the pressure lines are dashed but the wall stays solid.
    const int s = r < c.crest_row || r >= c.lower_row ? 1 : 0;
    const int ws = r < c.crest_row ? 1 : 0;
    const PageInt wt{a.wall_x, a.row_y[ru]}, wb{a.wall_x, a.row_y[ru + 1]};
    const PageInt pt = a.piece_top[ru], pb = a.piece_bottom[ru];
    // A zero pressure needs no line across, since its point lies on the wall.
    if (w.fp_top > 0) line(f, wt, pt, s);
    if (w.fp_bottom > 0) line(f, wb, pb, s);
    line(f, wt, wb, ws);
    line(f, pt, pb, s);
    // The dashed diagonal splits the piece into two triangles. A positive flag runs it from the
    // pressure at the top to the wall at the bottom, zero runs it from the wall at the top to the
    // pressure at the bottom, and a negative flag draws none.
    if (w.row_flag > 0)
      line(f, pt, wb, 1);
    else if (w.row_flag == 0)
      line(f, wt, pb, 1);
  }
}

void draw_wave_caption(ReportFile& f, const WaveLoadFigureArea& a) {
  // The caption carries its own line end, which counts in its width.
  const std::string caption = " ＷＡＶＥ \n";
  // At width 60 a byte takes 30, so a quarter of 60 per byte is half the caption. Its 11 bytes
  // give 165 to each side of the centre.
  const double half = 60.0 * text_bytes(caption) / 4;
  // Just below the lower limit of the diagram region.
  const double y = 2900 + 30;
  daskev::draw_arrow(f, a.wave_cx - half, y, a.wave_cx + half, y, 1);
  daskev::draw_text(f, a.wave_cx - half, y + 60 + 10, caption);
}

void draw_still_water_triangle(ReportFile& f, const WaveLoadFigureArea& a, const englib::CalInput& in) {
  const huvrax::WaveCase& c = wave_case;
  const int last = c.pressure_row_count - 1;
  // The wall line follows the last piece: it is dashed only when that piece still lies above the
  // wall top.
  const int ws = last < c.crest_row ? 1 : 0;
  const PageInt wall_bottom{a.still_wall_x, a.still_point.y};
  const PageInt wall_top{a.still_wall_x, a.still_tide_y};
  line(f, wall_bottom, a.still_point, ws);
  line(f, wall_top, wall_bottom, ws);
  line(f, wall_top, a.still_point, ws);
}

// Numbers the forces from 1 in the order of the case. The shift by a quarter of the text height to
// the left and half of it down sets a single digit about its point. The still-water diagram has
// one force, hence the fixed "1".
void number_wave_forces(ReportFile& f, const WaveLoadFigureArea& a, bool still) {
  const double h = th();
  for (int j = 0; j < wave_case.force_count; ++j) {
    const PageInt p = a.force_point[static_cast<std::size_t>(j)];
    daskev::draw_text(f, p.x - h / 4, p.y + h / 2, platform::cformat("%d", j + 1));
  }
  if (still) daskev::draw_text(f, a.still_force_point.x - h / 4, a.still_force_point.y + h / 2, "1");
}

void label_wave_levels(ReportFile& f, const WaveLoadFigureArea& a) {
  daskev::clear_label_box();
  // Includes the closing row, so the bottom of the lowest piece gets its level as well.
  for (int r = 0; r <= wave_case.pressure_row_count; ++r) {
    const std::string text = daskev::report_format(" %+7.3lf ", wave_case.rows[static_cast<std::size_t>(r)].level);
    const double y = a.row_y[static_cast<std::size_t>(r)];
    daskev::place_value_label(f, text, text, a.wall_x, y, a.wall_x, y, daskev::label_text_length(text), 0);
  }
}

// The fixed field width gives texts of equal length as long as the value fits into eight
// characters; the label code measures one text and uses its length for a pair.
std::string pressure_text(double p) { return daskev::report_format(" %8.3lfkN/m\\U2 ", p); }

void label_wave_pressures(ReportFile& f, const WaveLoadFigureArea& a, bool still) {
  const huvrax::WaveCase& c = wave_case;
  // A negative row means there is nothing to label, and leaving here keeps it from being used as
  // an index.
  if (c.first_pressure_row < 0) return;
  const double h = th();
  daskev::clear_label_box();
  for (int r = c.first_pressure_row; r <= c.pressure_row_count; ++r) {
    const auto ru = static_cast<std::size_t>(r);
    // A row has two pressures: that at the bottom of the piece above and that at the top of the
    // piece below. At the first row with pressure both are the same value. If the piece above ends
    // with 12.5 and the next starts with 10.0, both texts are passed on and the label is tied to
    // 12.5, the point farther from the wall.
    const double above = r == c.first_pressure_row ? c.rows[ru].fp_top : c.rows[ru - 1].fp_bottom;
    const double below = c.rows[ru].fp_top;
    const double larger = std::max(above, below);
    const std::string t1 = pressure_text(above), t2 = pressure_text(below);
    const int n = daskev::label_text_length(t1);
    const PageInt p = wave_point(a, larger, c.rows[ru].level);
    // The label position is reckoned from leftmost_x, not from the row's own point, so the labels
    // stand in one column clear of the whole diagram.
    daskev::place_value_label(f, t1, t2, p.x, p.y, a.leftmost_x - 1.5 * h - h * n / 2, p.y, n, 1);
  }
  if (still) {
    const std::string t = pressure_text(a.pst);
    const int n = daskev::label_text_length(t);
    const PageInt p = a.still_point;
    daskev::place_value_label(f, t, t, p.x, p.y, p.x - 1.5 * h - h * n / 2, p.y, n, 1);
  }
}

// Draws the resultant with its height above the ground and the tide line, at fixed X positions
// left of the diagrams. The Y values come from the placed points, so the height arrow is to the
// scale of the diagram.
void draw_wave_resultants(ReportFile& f, const WaveLoadFigureArea& a, const englib::CalInput& in, int t, bool still) {
  const huvrax::WaveCase& c = wave_case;
  const double h = th();
  const double ground = in.tjkn1.construction_seabed;
  // x positions with the still-water diagram, and without it.
  auto x = [still](int with, int without) { return static_cast<double>(still ? with : without); };
  const double gy = a.ground_y, ry = a.resultant_y, ty = a.tide_y;
  daskev::draw_line(f, x(330, 950), gy, x(780, 1400), gy);
  daskev::draw_ground_hatch(f, x(420, 1040), gy, 0);
  daskev::draw_arrow(f, x(420, 1040), gy, x(420, 1040), ry, 2);
  daskev::draw_arrow(f, x(330, 950), ry, x(780, 1400), ry, 1);
  daskev::draw_text(f, x(330, 950), ry - h / 4, daskev::report_format(" P=%8.3lfkN/m", c.resultant.total_force), 0);
  daskev::draw_text(f, x(420, 1040), (gy + ry) / 2 + h / 2,
                    daskev::report_format("  h=%6.3lfm", c.resultant.action_height), 2);
  daskev::draw_line(f, x(0, 620), ry, x(300, 920), ry);
  daskev::draw_text(f, x(0, 620), ry - h / 4,
                    daskev::report_format(" %+7.3lfm", ground + c.resultant.action_height), 0);
  daskev::draw_line(f, x(0, 620), gy, x(300, 920), gy);
  daskev::draw_text(f, x(0, 620), gy - h / 4, daskev::report_format(" %+7.3lfm", ground), 0);
  daskev::draw_line(f, x(0, 190), ty, x(730, 920), ty);
  // The fixed names are padded to eight characters so that the elevations start in the same
  // column. The arbitrary level's name is padded likewise but may be longer.
  static const char* const kTideForms[3] = {"H.H.W.L.%+7.3lfm", "H.W.L.  %+7.3lfm", "L.W.L.  %+7.3lfm"};
  const std::string tide_text =
      t < 3 ? daskev::report_format(kTideForms[t], c.common.tide_level)
            : daskev::report_format("%-8s%+7.3lfm", tide_level_name(in, t, 64).c_str(), c.common.tide_level);
  daskev::draw_text(f, x(220, 410), ty - h / 4, tide_text, 0);
  daskev::draw_water_level_mark(f, x(105, 295), ty);
}

}  // namespace

// The order of the steps matters: the layout gives the text height, the fit gives the scale, and
// the placing needs that scale. The report file is opened only after the fit, so a height that
// ends the program leaves no begun figure.
void write_wave_condition_figure() {
  const englib::CalInput& in = englib::cal_input;
  auto area = std::make_unique<WaveConditionFigureArea>();
  if (!area) englib::fatal_error(kConditionAreaMessage);
  set_wave_condition_figure_layout();
  fit_wave_condition_figure(*area, in);
  place_wave_condition_points(*area, in);
  ReportFile f = daskev::open_report_file("W_JOKENZ.PZK");
  daskev::write_figure_head(f, "設計条件図", daskev::kFullPageSize);
  daskev::write_figure_frame(f, "（設計条件図）", false);
  draw_wave_condition_elements(f, *area, in);
  f.close();
}

void write_wave_load_figure(ReportFile& doc, int m, int t, int s, int k) {
  const englib::CalInput& in = englib::cal_input;
  const bool still = still_water_considered(in);
  auto area = std::make_unique<WaveLoadFigureArea>();
  if (!area) englib::fatal_error(kLoadAreaMessage);
  set_wave_load_layout(still);
  // Returning before the file is opened and before doc.figure is what leaves the case with neither
  // figure nor reference.
  if (!fit_wave_load_figure(*area, in, still)) return;
  place_wave_load_points(*area, in, still);

  // Level ordinal and state share one digit, 2m + s, which stays distinct because s is 0 or 1. The
  // second level in the variable state with characteristic values gives 2 x 1 + 1 = 3 and k = 0,
  // hence "HMMNTZ30.PZK".
  const std::string name = platform::cformat("HMMNTZ%1d%1d.PZK", 2 * m + s, k);
  ReportFile f = daskev::open_report_file(name);
  daskev::write_figure_head(f, "波圧荷重図", daskev::kHalfPageSize);
  draw_wave_pressure_diagram(f, *area);
  draw_wave_caption(f, *area);
  if (still) draw_still_water_triangle(f, *area, in);
  number_wave_forces(f, *area, still);
  label_wave_levels(f, *area);
  label_wave_pressures(f, *area, still);
  draw_wave_resultants(f, *area, in, t, still);
  f.close();
  doc.figure(0, name);
}

}  // namespace wospel

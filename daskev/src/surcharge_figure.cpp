/*
 * Draws the surcharge figure pages, one print file per soil layer shown. write_surcharge_figures
 * first gathers the ground points into the shared figure_ground_points, then picks the page
 * orientation by fitting those points into the shared figure_layout, and then turns model points
 * into page points held in a SurchargeFigureArea. Each layer's page is drawn from that one area.
 * The order matters: fitting reads the collected points, placing reads the fitted scale and
 * reference, and drawing reads both the placed area and the layout.
 */
#include "daskev/surcharge_figure.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "englib/frame.h"

namespace daskev {

namespace {

constexpr int kAreaMessage = 31;
// A row at this level marks air, not a soil boundary, and gets no level line.
constexpr double kAirRowLevel = 999.99;

// Read from the layout on each call, so the text size follows whichever orientation was set last.
double th() { return figure_layout.text_height; }
double tw() { return figure_layout.text_width; }

// The result holds only for the layout in force at the call, so points placed before a refit would
// be out of step with the page.
PageInt place(double x, double level) { return place_model_point(figure_layout, x, level); }

const grulen::ActiveLayerRow& row_of(const SurchargeFigureInput& d, int i) { return d.t.active_layer_rows.rows[i]; }
int row_count(const SurchargeFigureInput& d) { return d.t.active_layer_rows.count; }
int ground_top_row(const SurchargeFigureInput& d) { return d.t.rows.ground_top_row; }

// Where the wedge face of layer r meets the ground (m).
double hit_x(const SurchargeFigureInput& d, int r) { return row_of(d, r).surface_hit_x[1]; }
double hit_level(const SurchargeFigureInput& d, int r) { return row_of(d, r).surface_hit_level[1]; }

// Compared with a tolerance because the level is a floating-point value.
bool is_air_row(const grulen::ActiveLayerRow& row) { return std::fabs(row.level - kAirRowLevel) < 0.0001; }

// Reads the page points of the ground, so area.ground and ground_count must be filled first.
void clip_at_ground(PageLine& line, const SurchargeFigureArea& area) {
  clip_line_at_ground(line, area.ground.data(), area.ground_count);
}

void draw_dimension_ticks(ReportFile& f, double x1, double x2, double y) {
  draw_line(f, x1, y - 20, x1, y + 20, 0, 1);
  draw_line(f, x2, y - 20, x2, y + 20, 0, 1);
}

}  // namespace

// The nothrow form gives null on failure, which lets the shortage be reported through fatal_error
// instead of an exception. The braces zero the plain members.
std::unique_ptr<SurchargeFigureArea> alloc_surcharge_figure_area() {
  std::unique_ptr<SurchargeFigureArea> area(new (std::nothrow) SurchargeFigureArea{});
  if (!area) englib::fatal_error(kAreaMessage);
  return area;
}

// Builds the ground line as the profile points without the last one, with the wedge hit points
// merged in by distance. Ground shape 1 leaves the list empty.
int collect_surcharge_ground_points(int mode, const SurchargeFigureInput& data) {
  // The list outlives the call, so it is emptied before the early return as well; otherwise points
  // of a previous run would stay in the figure.
  figure_ground_points = FigureGroundPoints{};
  if (data.in.swdat.ground_shape == 1) return 0;
  std::vector<int> rows;
  if (mode == 1) {
    rows.push_back(data.t.rows.active_dl_row);
  } else {
    for (int i = std::max(ground_top_row(data), 0); i < row_count(data); ++i) rows.push_back(i);
  }
  const grulen::SurfaceProfile& p = data.t.surface_profile;
  // The check counts the point about to be added, so a list filled exactly to capacity passes and
  // the next point stops the run before it is stored.
  auto add = [&](const FigureGroundPoint& point) {
    check_capacity(figure_ground_points.count + 1, FigureGroundPoints::kCapacity, "地表面の点");
    figure_ground_points.points[figure_ground_points.count++] = point;
  };
  // With four profile points, points 0, 1 and 2 are added, and hits are looked for between 0 and 1
  // and between 1 and 2. A profile of fewer than two points adds nothing.
  for (int i = 0; i + 1 < p.count; ++i) {
    const grulen::SurfaceProfilePoint& point = p.points[i];
    add({point.x, point.level, point.surcharge});
    if (i + 2 >= p.count) break;  // the next point is the last one, which is left out
    // Collapse-plane ground points between this point and the next, in
    // order of distance, carry this point's surcharges.
    std::vector<FigureGroundPoint> hits;
    for (int r : rows) {
      if (r < 0 || r >= row_count(data)) continue;
      double x = hit_x(data, r);
      // Both comparisons are strict, so a hit that falls on a profile point is not added a second
      // time. Between points at x = 2 and x = 5, hits at 4 and 3 come out as 2, 3, 4.
      if (point.x < x && p.points[i + 1].x > x) hits.push_back({x, hit_level(data, r), point.surcharge});
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    for (const FigureGroundPoint& h : hits) add(h);
  }
  return 0;
}

// Fits the wall line, the ground points and the row levels into the drawing region and centres the
// layout on them. It overwrites the scale and reference in figure_layout, so it must run again
// after each change of orientation.
int fit_surcharge_figure(const SurchargeFigureInput& data) {
  FigureLayout& l = figure_layout;
  l.surcharge_scale = surcharge_scale_for(max_surcharge);
  ModelExtent e;
  e.add_x(0);
  e.add_y(data.in.tjkn1.superstructure_top);
  for (int i = 0; i < figure_ground_points.count; ++i)
    e.add(figure_ground_points.points[i].x, figure_ground_points.points[i].level);
  for (int i = std::max(ground_top_row(data), 0); i < row_count(data); ++i) e.add_y(row_of(data, i).level);
  l.scale_x = fit_one_scale(e, l.region_x_max - l.region_x_min, l.region_y_max - l.region_y_min - 200);
  l.reference_x = (e.x_min + e.x_max) / 2;
  l.reference_y = (e.y_min + e.y_max) / 2;
  return 0;
}

// Tries both orientations and keeps the one with the larger scale; a tie stays upright. The trials
// overwrite the shared layout, so the chosen one is set and fitted again before returning.
bool choose_surcharge_orientation(const SurchargeFigureInput& data) {
  set_surcharge_figure_layout();
  fit_surcharge_figure(data);
  double upright = figure_layout.scale_x;
  set_turned_surcharge_layout();
  fit_surcharge_figure(data);
  double turned = figure_layout.scale_x;
  bool turn = upright < turned;
  if (turn) set_turned_surcharge_layout();
  else set_surcharge_figure_layout();
  fit_surcharge_figure(data);
  return turn;
}

// Converts the model to page points once for all layers. The ground comes before the level lines
// because they are clipped against it.
int place_surcharge_points(SurchargeFigureArea& area, int s, const SurchargeFigureInput& data) {
  const englib::CalInput& in = data.in;
  const double x_end = figure_layout.region_x_max;
  const int n = row_count(data);
  PageInt top = place(0, in.tjkn1.superstructure_top);
  // Without rows the foot falls on the top and the wall has no length.
  PageInt foot = place(0, n > 0 ? row_of(data, n - 1).level : in.tjkn1.superstructure_top);
  area.wall = {top.x, foot.x, top.y, foot.y};
  area.ground_count = figure_ground_points.count;
  for (int i = 0; i < figure_ground_points.count; ++i)
    area.ground[i] = place(figure_ground_points.points[i].x, figure_ground_points.points[i].level);
  area.surcharge_ground_count = area.ground_count;
  area.surcharge_ground = area.ground;
  for (int i = 0; i < n; ++i) {
    area.has_line[i] = !is_air_row(row_of(data, i));
    if (!area.has_line[i]) continue;
    area.layer_lines[i] = level_line(row_of(data, i).level, x_end);
    clip_at_ground(area.layer_lines[i], area);
  }
  area.residual_water = level_line(in.joken.residual_water_level, x_end);
  clip_at_ground(area.residual_water, area);
  area.design_ground = level_line(in.joken.design_seabed[s], x_end);
  return 0;
}

namespace {

void draw_surcharge_layer_levels(ReportFile& f, const SurchargeFigureArea& area, const SurchargeFigureInput& data) {
  const double rwl = data.in.joken.residual_water_level;
  for (int i = 0; i < row_count(data); ++i) {
    const double level = row_of(data, i).level;
    // A row at the residual water level is skipped because that level is drawn once, after the
    // loop.
    if (!area.has_line[i] || std::fabs(level - rwl) < 0.0001) continue;
    const PageLine& line = area.layer_lines[i];
    draw_line(f, line.x1, line.y1, line.x2, line.y2);
    draw_land_level_text(f, line, level);
  }
  draw_residual_water_level(f, area.residual_water, rwl);
}

// The collapse plane of the wedge of layer r, from the wall at the bottom of
// the layer up through the layers above, with the angle of each layer.
void draw_collapse_plane(ReportFile& f, const SurchargeFigureArea& area, int r, const SurchargeFigureInput& data) {
  const double k = figure_layout.scale_x;
  const PageLine& below = area.layer_lines[r + 1];
  double x = below.x1;
  double y = below.y1;
  // Each step climbs one layer, with the angle that layer has for wedge r. At 100 page units per
  // metre, a 2 m layer at 45 degrees moves x by +200 and y by -200, since y shrinks upward on the
  // page.
  for (int i = r; i >= ground_top_row(data) && i >= 0; --i) {
    const grulen::ActiveLayerRow& row = row_of(data, i);
    const double angle = row.wedge_angle[r];
    const double nx = x + row.thickness / std::tan(angle) * k;
    const double ny = y - row.thickness * k;
    draw_line(f, x, y, nx, ny, 0, 1);
    draw_angle_marker(f, x, y, angle);
    draw_collapse_angle_label(f, x, y, angle);
    x = nx;
    y = ny;
  }
  // The last stretch joins the end of the walk to the computed ground point, which need not lie at
  // the top of a layer.
  PageInt hit = place(hit_x(data, r), hit_level(data, r));
  draw_line(f, x, y, hit.x, hit.y, 0, 1);
}

void draw_load_numbers(ReportFile& f, int r, const SurchargeFigureInput& data) {
  const grulen::ActiveLayerRow& row = row_of(data, r);
  for (int j = 0; j < 5; ++j) {
    double x = row.embankment_point_x[j];
    double level = row.embankment_point_level[j];
    // A point at exactly (0, 0) counts as unused. The others keep their own number, so leaving out
    // the second still labels the third as 3.
    if (x == 0 && level == 0) continue;
    PageInt p = place(x, level);
    draw_text(f, p.x - th() / 4, p.y + tw() / 2, report_format("%d", j + 1));
  }
}

void draw_load_width_dimensions(ReportFile& f, int r, const SurchargeFigureInput& data) {
  constexpr double kBase = 600;
  const englib::CalInput& in = data.in;
  const double reach = hit_x(data, r);
  // Every range that starts within the wedge gets its dimension, whatever
  // the order the ranges were given in: they are taken from the wall
  // outward, the order in which the text rows keep clear of each other.
  std::vector<int> order(static_cast<std::size_t>(std::max(in.josai.count, 0)));
  for (std::size_t j = 0; j < order.size(); ++j) order[j] = static_cast<int>(j);
  // Stable, so ranges with the same start keep the order they were given in.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return in.josai.rows[a].start_x < in.josai.rows[b].start_x; });
  DimensionTextSlots slots;
  int slot = 0;
  for (int j : order) {
    const englib::JosaiRecord& load = in.josai.rows[j];
    // Sorted by start, so every later range lies beyond the wedge too.
    if (load.start_x > reach) break;
    // The part beyond the wedge is cut off: a range from 2 to 10 with a reach of 6 is dimensioned
    // as 4.0000m.
    const double length = std::min(load.end_x, reach) - load.start_x;
    const double x1 = place(load.start_x, 0).x;
    const double x2 = x1 + length * figure_layout.scale_x;
    draw_arrow(f, x1, kBase, x2, kBase, 2);
    draw_line(f, x1, kBase - 20, x1, kBase + 20, 0, 1);
    draw_line(f, x2, kBase - 20, x2, kBase + 20, 0, 1);
    std::string text = report_format("%1.4lfm", length);
    // The slots carry the earlier texts' places from one range to the next, so they must live
    // outside the loop.
    PointD at = place_dimension_text(slot++, slots, label_text_length(text), length, x1, kBase);
    draw_text(f, at.x, at.y, text);
  }
}

void draw_wedge_width_dimension(ReportFile& f, const SurchargeFigureArea& area, int r,
                                const SurchargeFigureInput& data) {
  // The dimension hangs from the first ground point, so there is nothing to draw without one.
  if (area.ground_count == 0) return;
  const double width = row_of(data, r).wedge_width[1];
  const double x1 = area.ground[0].x;
  const double x2 = x1 + width * figure_layout.scale_x;
  const double y = area.ground[0].y - tw() / 2;
  draw_arrow(f, x1, y, x2, y, 2);
  draw_dimension_ticks(f, x1, x2, y);
  std::string text = report_format("%1.4lfm", width);
  draw_text(f, (x1 + x2) / 2 - label_text_length(text) * th() / 4, y + 1.5 * tw(), text);
}

}  // namespace

int draw_surcharge_figure_elements(ReportFile& f, SurchargeFigureArea& area, int s, int r,
                                   const SurchargeFigureInput& data) {
  const PageLine& w = area.wall;
  draw_wall_line(f, w.x1, w.x2, w.y1, w.y2);
  for (int i = 0; i + 1 < area.ground_count; ++i)
    draw_line(f, area.ground[i].x, area.ground[i].y, area.ground[i + 1].x, area.ground[i + 1].y);
  draw_surcharge_layer_levels(f, area, data);
  if (std::fabs(max_surcharge) >= 0.001) {
    // The walk ends at the ground point of the deepest wedge.
    const int last = row_count(data) - 2;
    // The deepest layer is the last one with a row beneath it: row 4 of 6. With fewer than two
    // rows, stop stays empty.
    std::optional<double> stop;
    if (last >= 0) stop = hit_x(data, last);
    draw_ground_surcharges(f, area.surcharge_ground.data(), area.surcharge_ground_count, s, data.in, 6, stop);
  }
  draw_collapse_plane(f, area, r, data);
  draw_load_numbers(f, r, data);
  draw_load_width_dimensions(f, r, data);
  draw_wedge_width_dimension(f, area, r, data);
  return 0;
}

// Writes the pages for state s, which also selects the design seabed, the state name and the file
// name. Ground shape 1 writes none.
int write_surcharge_figures(int s, const SurchargeFigureInput& data) {
  const englib::CalInput& in = data.in;
  if (in.swdat.ground_shape == 1) return 0;
  std::unique_ptr<SurchargeFigureArea> area = alloc_surcharge_figure_area();
  collect_surcharge_ground_points(in.swdat.surcharge_method, data);
  const bool turned = choose_surcharge_orientation(data);
  place_surcharge_points(*area, s, data);

  std::vector<int> layers;
  if (in.swdat.surcharge_method == 1) {
    layers.push_back(data.t.rows.active_dl_row - 1);
  } else {
    for (int r = ground_top_row(data); r + 1 < row_count(data); ++r) layers.push_back(r);
  }
  int number = 0;
  for (int r : layers) {
    // Checked before the file is opened, because drawing the collapse plane reads the line of row
    // r + 1.
    if (r < 0 || r + 1 >= row_count(data))
      englib::fatal_error(-1, report_format("(ERROR)-上載荷重図の土層(%d)がありません.", r));
    // Files are numbered in the order written, not by layer: the third page of state 1 is
    // JKJUZ102.PZK.
    ReportFile f = open_report_file(report_format("JKJUZ%d%02d.PZK", s, number++));
    write_figure_head(f, report_format("上載荷重図[%s]", kStateNames[s]));
    write_figure_frame(f, s == 0 ? "（上載荷重図）［永続状態］" : "（上載荷重図）［変動状態］", turned);
    draw_surcharge_figure_elements(f, *area, s, r, data);
    // The page is written out only here; a report file destroyed while still open is removed.
    f.close();
  }
  return 0;
}

}  // namespace daskev

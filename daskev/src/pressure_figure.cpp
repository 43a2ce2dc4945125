#include "daskev/pressure_figure.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "daskev/elements.h"
#include "englib/frame.h"

namespace daskev {

namespace {

constexpr int kAreaMessage = 32;
constexpr int kZeroWidthMessage = 57;
constexpr int kZeroHeightMessage = 63;

const grulen::ActiveLayerRow& arow(const PressureFigureInput& d, int i) { return d.t.active_layer_rows.rows[i]; }
const grulen::PassiveLayerRow& prow(const PressureFigureInput& d, int i) { return d.t.passive_layer_rows.rows[i]; }
const grulen::ActiveLayerPressure& apress(const PressureFigureInput& d, int i) { return d.t.active_layer_pressures[i]; }
const grulen::PassiveLayerPressure& ppress(const PressureFigureInput& d, int i) { return d.t.passive_layer_pressures[i]; }
int active_rows(const PressureFigureInput& d) { return d.t.active_layer_rows.count; }
int passive_rows(const PressureFigureInput& d) { return d.t.passive_layer_rows.count; }

// The earth pressure diagram: the model reference point is kept in the fit
// fields, its page point in the second target.
PageInt earth_point(double pressure, double level) {
  const FigureLayout& l = figure_layout;
  return place_diagram_point(l, pressure, level, l.fit_width, l.fit_height, l.second_target_x, l.second_target_y);
}

// The residual water diagram: reference in the water fields, drawn at the centre.
PageInt water_point(double pressure, double level) {
  const FigureLayout& l = figure_layout;
  return place_diagram_point(l, pressure, level, l.water_reference_x, l.water_reference_y, l.centre_x, l.centre_y);
}

void add_point(int& count, std::array<PageInt, PressureFigureArea::kPoints>& points, PageInt p) {
  check_capacity(count + 1, PressureFigureArea::kPoints, "土圧図の点");
  points[count++] = p;
}

}  // namespace

std::unique_ptr<PressureFigureArea> alloc_pressure_figure_area() {
  std::unique_ptr<PressureFigureArea> area(new (std::nothrow) PressureFigureArea{});
  if (!area) englib::fatal_error(kAreaMessage);
  return area;
}

int fit_pressure_figure(const PressureFigureInput& data) {
  FigureLayout& l = figure_layout;
  const double pw = data.residual_water_pressure;
  const int na = active_rows(data);
  const double top = data.in.tjkn1.superstructure_top;
  const double bottom = na > 0 ? arow(data, na - 1).level : top;
  const double elevation = std::fabs(top - bottom);

  double low = 999999.9, high = -999999.9;
  double earth_low = 999999.9, earth_high = -999999.9;
  auto take = [](double v, double& lo, double& hi) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  };
  for (int i = 0; i + 1 < passive_rows(data); ++i) {
    for (double p : {ppress(data, i).intensity_top, ppress(data, i).intensity_bottom}) {
      take(-p, low, high);
      take(-p, earth_low, earth_high);
    }
  }
  for (int i = 0; i + 1 < na; ++i) {
    const grulen::ActiveLayerPressure& p = apress(data, i);
    take(p.intensity_top + p.residual_water_top, low, high);
    take(p.intensity_bottom + p.residual_water_bottom, low, high);
    take(p.intensity_top, earth_low, earth_high);
    take(p.intensity_bottom, earth_low, earth_high);
  }
  const double range = high < low ? 0 : std::fabs(high - low);
  if (!(range >= 0.0001) || !std::isfinite(range)) englib::fatal_error(kZeroWidthMessage);
  if (!(elevation >= 0.0001) || !std::isfinite(elevation)) englib::fatal_error(kZeroHeightMessage);

  l.scale_y = (l.region_x_max - l.region_x_min) / range;
  l.scale_x = (l.region_y_max - l.region_y_min) / elevation;
  const double mid_level = (top + bottom) / 2;
  const double mid_y = (l.region_y_min + l.region_y_max) / 2;
  l.fit_width = (earth_low + earth_high) / 2;
  l.fit_height = mid_level;
  l.second_target_x = l.region_x_min + 630 + (range - pw) * l.scale_y * 0.5;
  l.second_target_y = mid_y;
  // The water diagram stands 660 units beyond the space of the earth diagram.
  l.water_reference_x = pw * 0.5;
  l.water_reference_y = mid_level;
  l.centre_x = l.region_x_min + 630 + (range - pw) * l.scale_y + 660 + pw * l.scale_y * 0.5;
  l.centre_y = mid_y;
  return 0;
}

int place_pressure_points(PressureFigureArea& area, const PressureFigureInput& data) {
  const englib::CalInput& in = data.in;
  const int na = active_rows(data);
  const grulen::CaseRows& rows = data.t.rows;
  PageInt top = earth_point(0, in.tjkn1.superstructure_top);
  PageInt foot = earth_point(0, arow(data, na - 1).level);
  area.wall = {top.x, foot.x, top.y, foot.y};

  area.active_count = 0;
  for (int i = std::max(rows.ground_top_row, 0); i + 1 < na; ++i) {
    const grulen::ActiveLayerRow& row = arow(data, i);
    const grulen::ActiveLayerPressure& p = apress(data, i);
    // A layer whose pressure turns from negative to positive inside it
    // starts at its zero level.
    PageInt upper = row.zero_flag == 1 ? earth_point(0, row.zero_level) : earth_point(p.intensity_top, row.level);
    add_point(area.active_count, area.active, upper);
    add_point(area.active_count, area.active, earth_point(p.intensity_bottom, arow(data, i + 1).level));
  }
  area.passive_count = 0;
  for (int i = std::max(rows.passive_dl_row, 0); i + 1 < passive_rows(data); ++i) {
    const grulen::PassiveLayerPressure& p = ppress(data, i);
    add_point(area.passive_count, area.passive, earth_point(-p.intensity_top, prow(data, i).level));
    add_point(area.passive_count, area.passive, earth_point(-p.intensity_bottom, prow(data, i + 1).level));
  }

  const int start = std::max({rows.residual_water_row, rows.superstructure_top_row, 0});
  const int last = na - 2;
  const double pw = data.residual_water_pressure;
  area.water[0] = water_point(0, arow(data, start).level);
  area.water[1] = water_point(apress(data, start).residual_water_top, arow(data, start).level);
  area.water_has_lwl = in.tjkn1.superstructure_top > in.joken.lwl;
  if (area.water_has_lwl) {
    area.water[2] = water_point(0, in.joken.lwl);
    area.water[3] = water_point(pw, in.joken.lwl);
  }
  const double lowest = arow(data, last).level - arow(data, last).thickness;
  area.water[4] = water_point(0, lowest);
  area.water[5] = water_point(apress(data, last).residual_water_bottom, lowest);

  area.level_count = 0;
  for (double level : data.table_levels) {
    check_capacity(area.level_count + 1, PressureFigureArea::kLevelMarks, "土圧図の標高");
    area.levels[area.level_count++] = earth_point(0, level);
  }
  return 0;
}

namespace {

// One side's diagram: lines from the wall where the pressure is positive and
// the line of each layer; then its title under the diagram.
void draw_diagram(ReportFile& f, const PressureFigureArea& area, const PageInt* points, int count,
                  const double* values, const char* title) {
  const double wall_x = area.wall[0];
  for (int j = 0; j + 1 < count; j += 2) {
    const PageInt a = points[j];
    const PageInt b = points[j + 1];
    if (values[j] > 0) draw_line(f, wall_x, a.y, a.x, a.y);
    if (values[j + 1] > 0) draw_line(f, wall_x, b.y, b.x, b.y);
    draw_line(f, a.x, a.y, b.x, b.y);
  }
  if (count == 0) return;
  const PageInt last = points[count - 1];
  draw_text_sized(f, (wall_x + last.x) / 2 - 350, last.y + 150, 100, 100, title);
}

// Labels at the layer boundaries from the top: the value just above and,
// when it prints differently, the value just below; then the last value.
void label_diagram(ReportFile& f, const PageInt* points, int count, const double* values, const char* format,
                   int side) {
  clear_label_box();
  for (int j = 0; j < count; j += 2) {
    const double below = values[j];
    const double above = j == 0 ? values[j] : values[j - 1];
    const PageInt anchor = j == 0 || below > above ? points[j] : points[j - 1];
    std::string text1 = report_format(format, above);
    std::string text2 = report_format(format, below);
    place_value_label(f, text1, text2, anchor.x, anchor.y, anchor.x, anchor.y, label_text_length(text1), side);
  }
  if (count == 0) return;
  std::string text = report_format(format, values[count - 1]);
  const PageInt p = points[count - 1];
  place_value_label(f, text, text, p.x, p.y, p.x, p.y, label_text_length(text), side);
}

}  // namespace

int draw_pressure_figure_elements(ReportFile& f, const PressureFigureArea& area, const PressureFigureInput& data) {
  const grulen::CaseRows& rows = data.t.rows;
  const int na = active_rows(data);
  draw_wall_line(f, area.wall[0], area.wall[1], area.wall[2], area.wall[3]);

  // The pressures behind the points, in the same order.
  std::array<double, PressureFigureArea::kPoints> active{}, passive{};
  int n = 0;
  for (int i = std::max(rows.ground_top_row, 0); i + 1 < na; ++i) {
    active[n++] = apress(data, i).intensity_top;
    active[n++] = apress(data, i).intensity_bottom;
  }
  n = 0;
  for (int i = std::max(rows.passive_dl_row, 0); i + 1 < passive_rows(data); ++i) {
    passive[n++] = ppress(data, i).intensity_top;
    passive[n++] = ppress(data, i).intensity_bottom;
  }
  draw_diagram(f, area, area.active.data(), area.active_count, active.data(), "（主働土圧図）");
  draw_diagram(f, area, area.passive.data(), area.passive_count, passive.data(), "（受働土圧図）");
  label_diagram(f, area.active.data(), area.active_count, active.data(), " pa=%8.3lfkN/m\\U2 ", 0);
  label_diagram(f, area.passive.data(), area.passive_count, passive.data(), " pp=%8.3lfkN/m\\U2 ", 1);

  const double pw = data.residual_water_pressure;
  if (pw > 0) {
    const auto& w = area.water;
    const int start = std::max({rows.residual_water_row, rows.superstructure_top_row, 0});
    const int last = na - 2;
    const double start_pressure = apress(data, start).residual_water_top;
    const double bottom_pressure = apress(data, last).residual_water_bottom;
    if (start_pressure > 0) draw_line(f, w[0].x, w[0].y, w[1].x, w[1].y);
    if (area.water_has_lwl) {
      draw_line(f, w[2].x, w[2].y, w[3].x, w[3].y);
      draw_line(f, w[1].x, w[1].y, w[3].x, w[3].y);
    }
    draw_line(f, w[4].x, w[4].y, w[5].x, w[5].y);
    const PageInt from = area.water_has_lwl ? w[3] : w[1];
    draw_line(f, from.x, from.y, w[5].x, w[5].y);
    draw_line(f, w[0].x, w[0].y, w[4].x, w[4].y);
    draw_text_sized(f, (w[4].x + w[5].x) / 2.0 - 350, w[5].y + 150, 100, 100, "（残留水圧図）");

    clear_label_box();
    const char* format = " pw=%6.3lfkN/m\\U2 ";
    auto label = [&](PageInt p, double value) {
      std::string text = report_format(format, value);
      place_value_label(f, text, text, p.x, p.y, p.x, p.y, label_text_length(text), 0);
    };
    label(w[1], start_pressure);
    if (area.water_has_lwl) label(w[3], pw);
    label(w[5], bottom_pressure);
  }

  clear_label_box();
  const double x = figure_frame.y_start - 460;
  for (int i = 0; i < area.level_count; ++i) {
    std::string text = report_format(" %+7.3lf ", data.table_levels[i]);
    const double y = area.levels[i].y;
    place_value_label(f, text, text, x, y, x, y, label_text_length(text), 0);
  }
  return 0;
}

int write_pressure_figure(ReportFile& page_data, int s, int k, const PressureFigureInput& data) {
  if (active_rows(data) < 2) englib::fatal_error(-1, "(ERROR)-土圧図の土層データがありません.");
  std::unique_ptr<PressureFigureArea> area = alloc_pressure_figure_area();
  set_pressure_figure_layout();
  fit_pressure_figure(data);
  place_pressure_points(*area, data);
  std::string name = report_format("DOATUZ%1d%1d.PZK", s, k);
  ReportFile f = open_report_file(name);
  write_figure_head(f, report_format("土圧・残留水圧図[%s]", kStateNames[s]));
  write_figure_frame(f, s == 0 ? "（土圧・残留水圧図）［永続状態］" : "（土圧・残留水圧図）［変動状態］", true);
  draw_pressure_figure_elements(f, *area, data);
  f.close();
  page_data.figure(1, name);
  return 0;
}

}  // namespace daskev

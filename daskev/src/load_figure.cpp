#include "daskev/load_figure.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "daskev/elements.h"
#include "englib/frame.h"

namespace daskev {

namespace {

constexpr int kAreaMessage = 33;

double th() { return figure_layout.text_height; }
double tw() { return figure_layout.text_width; }

bool has_passive_part(const LoadFigureInput& d) {
  return std::fabs(d.virtual_seabed - d.design_ground_level) >= 0.0001;
}

// Rows of a level list down to the virtual seabed: up to the row whose next
// level is at or below it, never beyond the last row but one.
int rows_to_seabed(std::span<const LoadLevelRow> list, double bottom) {
  int n = 0;
  for (int i = 0; i + 1 < static_cast<int>(list.size()); ++i) {
    ++n;
    if (list[i + 1].level <= bottom) break;
  }
  return n;
}

// The net list ends at the row whose next level is the virtual seabed.
int net_rows(std::span<const LoadLevelRow> list, double bottom) {
  int n = 0;
  for (int i = 0; i + 1 < static_cast<int>(list.size()); ++i) {
    ++n;
    if (std::fabs(list[i + 1].level - bottom) < 0.0001) break;
  }
  return n;
}

PageInt place(double pressure, double level) {
  const FigureLayout& l = figure_layout;
  return place_diagram_point(l, pressure, level, l.reference_x, l.reference_y, l.centre_x, l.centre_y);
}

double wall_top(const LoadFigureInput& d) { return d.in.tjkn1.superstructure_top; }

void add_segment(int& count, std::array<std::array<PageInt, 2>, LoadFigureArea::kSegments>& list, PageInt a,
                 PageInt b) {
  check_capacity(count + 1, LoadFigureArea::kSegments, "外力荷重図の区間");
  list[count++] = {a, b};
}

}  // namespace

std::unique_ptr<LoadFigureArea> alloc_load_figure_area() {
  std::unique_ptr<LoadFigureArea> area(new (std::nothrow) LoadFigureArea{});
  if (!area) englib::fatal_error(kAreaMessage);
  return area;
}

int fit_load_figure(const LoadFigureInput& data) {
  FigureLayout& l = figure_layout;
  const double bottom = data.virtual_seabed;
  double low = 999999.9, high = -999999.9;
  auto take = [&](double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  };
  for (int i = 0; i < rows_to_seabed(data.active, bottom); ++i) {
    take(data.active[i].below);
    take(data.active[i].at_next);
  }
  if (has_passive_part(data)) {
    for (int i = 0; i < rows_to_seabed(data.passive, bottom); ++i) {
      take(-data.passive[i].below);
      take(-data.passive[i].at_next);
    }
    if (data.state == 1 && data.dynamic_seabed_pressure > 0) take(-data.dynamic_seabed_pressure);
  } else {
    take(0);
  }
  const double range = high < low ? 0 : high - low;
  const double elevation = std::fabs(wall_top(data) - bottom);
  // Not a number counts as nothing to draw as well.
  if (!(range >= 0.0001) || !(elevation >= 0.0001) || !std::isfinite(range) || !std::isfinite(elevation)) return -1;
  l.scale_y = (l.region_x_max - l.region_x_min) / range;
  l.scale_x = (l.region_y_max - l.region_y_min) / elevation;
  l.reference_x = (low + high) / 2;
  l.reference_y = (wall_top(data) + bottom) / 2;
  l.centre_x = (l.region_x_min + l.region_x_max) / 2;
  l.centre_y = (l.region_y_min + l.region_y_max) / 2;
  return 0;
}

int place_load_points(LoadFigureArea& area, const LoadFigureInput& data) {
  const double bottom = data.virtual_seabed;
  PageInt top = place(0, wall_top(data));
  PageInt foot = place(0, bottom);
  area.wall = {top.x, foot.x, top.y, foot.y};
  auto segments = [&](std::span<const LoadLevelRow> list, int rows, double sign, int& count,
                      std::array<std::array<PageInt, 2>, LoadFigureArea::kSegments>& out) {
    count = 0;
    for (int i = 0; i < rows; ++i)
      add_segment(count, out, place(sign * list[i].below, list[i].level),
                  place(sign * list[i].at_next, list[i + 1].level));
  };
  segments(data.active, rows_to_seabed(data.active, bottom), 1, area.active_count, area.active);
  area.passive_count = 0;
  if (has_passive_part(data))
    segments(data.passive, rows_to_seabed(data.passive, bottom), -1, area.passive_count, area.passive);
  segments(data.net, net_rows(data.net, bottom), 1, area.net_count, area.net);
  area.piece_count = 0;
  for (const auto& c : data.piece_centroids) {
    check_capacity(area.piece_count + 1, LoadFigureArea::kPieces, "外力荷重図の荷重片");
    area.pieces[area.piece_count++] = place(c[0], c[1]);
  }
  return 0;
}

namespace {

double net_value(const LoadFigureInput& d, int i, bool at_next) {
  if (i >= static_cast<int>(d.net.size())) return 0;
  return at_next ? d.net[i].at_next : d.net[i].below;
}

void draw_diagram_title(ReportFile& f, double wall_x, PageInt last, const char* title) {
  int n = label_text_length(title);
  draw_text_sized(f, (wall_x + last.x) / 2 - n * 100 / 4.0, last.y + 150, 100, 100, title);
}

void draw_active_total_diagram(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& d) {
  const double wall_x = area.wall[0];
  for (int i = 0; i < area.active_count; ++i) {
    const PageInt a = area.active[i][0];
    const PageInt b = area.active[i][1];
    const double top = d.active[i].below;
    const double bottom = d.active[i].at_next;
    const double net_top = net_value(d, i, false);
    const double net_bottom = net_value(d, i, true);
    if (top > 0 && top != net_top) draw_line(f, wall_x, a.y, a.x, a.y, 1, 2);
    if (bottom > 0 && bottom != net_bottom) draw_line(f, wall_x, b.y, b.x, b.y, 1, 2);
    if (top > net_top || bottom > net_bottom) draw_line(f, a.x, a.y, b.x, b.y, 1, 2);
  }
  if (area.active_count > 0)
    draw_diagram_title(f, wall_x, area.active[area.active_count - 1][1], "（主働土圧＋残留水圧図）");
}

void draw_passive_load_diagram(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& d) {
  if (!has_passive_part(d)) return;
  const double wall_x = area.wall[0];
  for (int i = 0; i < area.passive_count; ++i) {
    const PageInt a = area.passive[i][0];
    const PageInt b = area.passive[i][1];
    if (d.passive[i].below > 0) draw_line(f, wall_x, a.y, a.x, a.y, 1, 2);
    if (d.passive[i].at_next > 0) draw_line(f, wall_x, b.y, b.x, b.y, 1, 2);
    draw_line(f, a.x, a.y, b.x, b.y, 1, 2);
  }
  if (area.passive_count > 0)
    draw_diagram_title(f, wall_x, area.passive[area.passive_count - 1][1], "（受働土圧図）");
}

// The net load split into the rectangles and triangles of the force pieces.
void draw_load_segments(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& d) {
  const double wall_x = area.wall[0];
  for (int i = 0; i < area.net_count; ++i) {
    const PageInt a = area.net[i][0];
    const PageInt b = area.net[i][1];
    const double top = d.net[i].below;
    const double bottom = d.net[i].at_next;
    if (top != 0) draw_line(f, wall_x, a.y, a.x, a.y);
    if (bottom != 0) draw_line(f, wall_x, b.y, b.x, b.y);
    if (top != 0 || bottom != 0) draw_line(f, a.x, a.y, b.x, b.y);
    if (top != bottom && bottom != 0) draw_line(f, a.x, a.y, wall_x, b.y, 1, 2);
  }
}

void number_load_segments(ReportFile& f, const LoadFigureArea& area) {
  for (int i = 0; i < area.piece_count; ++i)
    draw_text(f, area.pieces[i].x - th() / 4, area.pieces[i].y + th() / 2, report_format("%d", i + 1));
}

void label_load_values(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& d) {
  clear_label_box();
  const char* format = " %8.3lfkN/m\\U2 ";
  const double right = figure_frame.x_right - 100;
  for (int i = 0; i < area.active_count; ++i) {
    const double below = d.active[i].below;
    const double above = i == 0 ? below : d.active[i - 1].at_next;
    if (!(above > 0 || below > 0)) continue;
    const PageInt anchor = i == 0 || below > above ? area.active[i][0] : area.active[i - 1][1];
    std::string text1 = report_format(format, above);
    std::string text2 = report_format(format, below);
    const int n = label_text_length(text1);
    place_value_label(f, text1, text2, anchor.x, anchor.y, right - n * th() * 0.5, anchor.y, n, 0);
  }
  if (area.active_count == 0) return;
  const double last = d.active[area.active_count - 1].at_next;
  const bool between_levels = d.virtual_seabed_upper != d.virtual_seabed_lower;
  if (between_levels && !(last > 0)) return;
  std::string text = report_format(format, last);
  const PageInt p = area.active[area.active_count - 1][1];
  const int n = label_text_length(text);
  place_value_label(f, text, text, p.x, p.y, right - n * th() * 0.5, p.y, n, 0);
}

void draw_dynamic_water_pressure(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& d) {
  const englib::CalInput& in = d.in;
  const double lwl = in.joken.lwl;
  const double dl = d.design_ground_level;
  if (d.state != 1 || in.nirt.hydrodynamic_pressure != 1 || !(lwl > dl)) return;
  const double h = lwl - dl;
  const double factor = 0.875 * in.neire.design_seismic_coefficient * in.joken.water_unit_weight;
  auto p = [&](double y) { return factor * std::sqrt(h * std::max(y, 0.0)); };
  const double y0 = d.dynamic_above ? lwl - d.dynamic_top_level : 0;
  // Steps of 0.01 m counted, not summed, so the walk does not drift.
  for (int k = 0;; ++k) {
    const double y = y0 + 0.01 * k;
    if (!(y < h - 0.001)) break;
    const PageInt a = place(-p(y), lwl - y);
    const PageInt b = place(-p(y + 0.01), lwl - y - 0.01);
    draw_line(f, a.x, a.y, b.x, b.y);
  }
  const double wall_x = area.wall[0];
  auto mark = [&](double value, double level) {
    const PageInt pt = place(-value, level);
    draw_line(f, pt.x, pt.y, wall_x, pt.y);
    std::string text = report_format(" 動水圧=%8.3lfkN/m\\U2 ", value);
    const int n = label_text_length(text);
    place_value_label(f, text, text, pt.x, pt.y, pt.x, pt.y, n, 1);
    const double hx = pt.x - 1.5 * th() - n * th() * 0.5 + 0.5 * th();
    const double hy = pt.y - 1.5 * th();
    put_line(f, hx, hy, hx + 3 * th(), hy, 0, 2);
    put_line(f, hx, hy, hx + 25, hy - 15, 0, 2);
  };
  if (d.dynamic_above) mark(p(y0), d.dynamic_top_level);
  mark(d.dynamic_seabed_pressure, dl);
}

void label_load_figure_levels(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& d) {
  clear_label_box();
  auto label = [&](double level) {
    const PageInt w = place(0, level);
    std::string text = report_format(" %+7.3lf ", level);
    place_value_label(f, text, text, w.x, w.y, w.x, w.y, label_text_length(text), 0);
  };
  for (int i = 0; i < area.active_count; ++i) label(d.active[i].level);
  label(d.virtual_seabed);
}

// The model of the resultant at fixed places of the page.
void draw_resultant_arrow(ReportFile& f, const LoadFigureInput& d) {
  const double q = tw() / 4;
  draw_line(f, 2000, 5400, 3500, 5400);
  draw_line(f, 2500, 4100, 2500, 5400);
  draw_arrow(f, 3000, 5400, 3000, 4500, 2);
  draw_arrow(f, 3100, 4500, 2500, 4500, 1);
  draw_text(f, 2500, 4500 - q, report_format("  P=%8.3lfkN/m", d.total_force), 0);
  draw_text(f, 3000, 5000, report_format("  h=%7.3lfm", d.action_height), 2);
  draw_line(f, 2000, 4100, 2450, 4100);
  draw_text(f, 2000, 4100 - q, report_format("    %+7.3lfm", wall_top(d)), 0);
  draw_line(f, 2000, 4500, 2450, 4500);
  draw_text(f, 2000, 4500 - q, report_format("    %+7.3lfm", d.virtual_seabed + d.action_height), 0);
  draw_text(f, 2000, 5400 - q, report_format("    %+7.3lfm", d.virtual_seabed), 0);
  draw_text_sized(f, 2450, 5600, 100, 100, "（モデル図）", 0);
}

}  // namespace

int draw_load_figure_elements(ReportFile& f, const LoadFigureArea& area, const LoadFigureInput& data) {
  draw_wall_line(f, area.wall[0], area.wall[1], area.wall[2], area.wall[3]);
  draw_active_total_diagram(f, area, data);
  draw_passive_load_diagram(f, area, data);
  draw_load_segments(f, area, data);
  number_load_segments(f, area);
  label_load_values(f, area, data);
  draw_dynamic_water_pressure(f, area, data);
  label_load_figure_levels(f, area, data);
  draw_resultant_arrow(f, data);
  return 0;
}

int write_load_figure(ReportFile& page_data, int s, int k, const LoadFigureInput& data) {
  std::unique_ptr<LoadFigureArea> area = alloc_load_figure_area();
  set_load_figure_layout(data.virtual_seabed, data.design_ground_level);
  if (fit_load_figure(data) == -1) return 0;
  place_load_points(*area, data);
  std::string name = report_format("MOMNTZ%1d%1d.PZK", s, k);
  ReportFile f = open_report_file(name);
  write_figure_head(f, report_format("外力荷重図[%s]", kStateNames[s]));
  write_figure_frame(f, s == 0 ? "（外力荷重図）［永続状態］" : "（外力荷重図）［変動状態］", false);
  draw_load_figure_elements(f, *area, data);
  f.close();
  page_data.figure(1, name);
  return 0;
}

}  // namespace daskev

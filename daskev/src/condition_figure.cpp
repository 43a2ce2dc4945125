#include "daskev/condition_figure.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

#include "englib/frame.h"
#include "grulen/formulas.h"

namespace daskev {

FigureGroundPoints figure_ground_points;

namespace {

constexpr int kAreaMessage = 30;
constexpr double kPi = 3.141592653589793;

double th() { return figure_layout.text_height; }
double tw() { return figure_layout.text_width; }

PageInt place(double x, double level) { return place_model_point(figure_layout, x, level); }
int page_x(double x) { return place(x, 0).x; }


std::string level_text(double level) { return report_format("%+1.2lf", level); }

double wall_top(const englib::CalInput& in) { return in.tjkn1.superstructure_top; }
double figure_bottom(const englib::CalInput& in) { return in.joken.calculation_lower_limit; }
double design_ground(const englib::CalInput& in, int s) { return in.joken.design_seabed[s]; }
bool straight_ground(const englib::CalInput& in) { return in.swdat.ground_shape == 1; }

// The far end of the straight land-side ground line.
grulen::Point straight_ground_end(const englib::CalInput& in) {
  double slope = in.joken.land_slope_angle * kPi / 180;
  double length = figure_layout.ground_line_length;
  return {length * std::cos(slope), in.joken.land_layer_top + length * std::sin(slope)};
}

// Moves the start of a line of the area to where it crosses the ground.
void clip_at_ground(PageLine& line, const ConditionFigureArea& area, const englib::CalInput& in) {
  if (straight_ground(in)) {
    if (area.ground_count == 0) return;
    const PageInt ends[2] = {place(0, in.joken.land_layer_top), area.ground[0]};
    clip_line_at_ground(line, ends, 2);
    return;
  }
  clip_line_at_ground(line, area.ground.data(), area.ground_count);
}

// The number of a label text: bytes, less the superscript markup.
int n_of(const std::string& text) { return label_text_length(text); }

// The texts of the surcharges: state 1 carries a prime.
std::string surcharge_text(int s, double q) {
  return report_format(s == 0 ? "ｗ =%8.2lf kN/m\\U2" : "ｗ'=%8.2lf kN/m\\U2", q);
}

// A text whose middle is at M along a line that rises at `slope_deg`
// degrees; the text takes that slope, in whole degrees, as its angle.
void draw_sloping_text(ReportFile& f, double mx, double my, double slope_deg, const std::string& text) {
  double a = slope_deg * kPi / 180;
  int n = n_of(text);
  double x = mx - std::sin(a) * tw() / 4 - std::cos(a) * (n * th() / 4);
  double y = my - std::cos(a) * tw() / 4 + std::sin(a) * (n * th() / 4);
  draw_text_angled(f, x, y, std::trunc(slope_deg), text);
}

// Surcharge over a straight line from the wall end (x1, y1) to the far end
// (x2, y2): the line up at the wall, the outline, and arrows every pitch
// from the wall outward.
void draw_straight_surcharge(ReportFile& f, double x1, double y1, double x2, double y2, double q, int s,
                             double slope_deg) {
  double h = q * figure_layout.surcharge_scale;
  double length = std::fabs(x2 - x1);
  if (q > 0) {
    draw_line(f, x1, y1, x1, y1 - h, 0, 1);
    draw_line(f, x1, y1 - h, x2, y2 - h, 0, 1);
    double dir = x2 >= x1 ? 1 : -1;
    double pitch = figure_layout.arrow_pitch;
    int arrows = static_cast<int>(std::trunc(length / pitch));
    for (int k = 0; k < arrows; ++k) {
      double ax = x1 + dir * (pitch + pitch * k);
      double gy = y1 + (ax - x1) * (y2 - y1) / (x2 - x1);
      draw_arrow(f, ax, gy - h, ax, gy, 1);
    }
  }
  double lift = q > 0 ? h : 0;
  draw_sloping_text(f, (x1 + x2) / 2, (y1 + y2) / 2 - lift, slope_deg, surcharge_text(s, q));
}

// The load range whose surcharge the ground carries at x (m): as the ground
// profile takes them, the last range given that holds x; -1 for none.
int surcharge_range_at(const englib::CalInput& in, double x) {
  int found = -1;
  for (int r = 0; r < in.josai.count; ++r)
    if (in.josai.rows[r].start_x <= x && x < in.josai.rows[r].end_x) found = r;
  return found;
}

}  // namespace

PageLine level_line(double level, double x_end) {
  PageInt w = place_model_point(figure_layout, 0, level);
  return {w.x, page_int(x_end, std::string_view{}), w.y, w.y};
}

void clip_line_at_ground(PageLine& line, const PageInt* ground, int count) {
  for (int i = 0; i + 1 < count; ++i) {
    const PageInt a = ground[i];
    const PageInt b = ground[i + 1];
    double x = 0, y = 0;
    int r = grulen::intersect_segments({double(line.x1), double(line.y1)}, {double(line.x2), double(line.y2)},
                                       {double(a.x), double(a.y)}, {double(b.x), double(b.y)}, x, y);
    if (r == 0) line.x1 = page_int(x, std::string_view{});
  }
}

int collect_condition_ground_points(const grulen::SurfaceProfile& profile) {
  figure_ground_points = FigureGroundPoints{};
  for (int i = 0; i + 1 < profile.count; ++i) {
    check_capacity(i + 1, FigureGroundPoints::kCapacity, "地表面の点");
    const grulen::SurfaceProfilePoint& p = profile.points[i];
    figure_ground_points.points[i] = {p.x, p.level, p.surcharge};
    figure_ground_points.count = i + 1;
  }
  return 0;
}

std::unique_ptr<ConditionFigureArea> alloc_condition_figure_area() {
  std::unique_ptr<ConditionFigureArea> area(new (std::nothrow) ConditionFigureArea{});
  if (!area) englib::fatal_error(kAreaMessage);
  return area;
}

int fit_condition_figure(ConditionFigureArea& area, int s, const ConditionFigureInput& data) {
  const englib::CalInput& in = data.in;
  FigureLayout& l = figure_layout;
  l.surcharge_scale = surcharge_scale_for(max_surcharge, in.add3.sea_surcharge[s]);

  ModelExtent e;
  for (double level : {wall_top(in), figure_bottom(in), in.joken.residual_water_level, in.joken.hwl, in.joken.lwl})
    e.add_y(level);
  e.add(0, wall_top(in));
  if (straight_ground(in)) {
    l.ground_line_length = straight_ground_line_length(l, e);
    grulen::Point end = straight_ground_end(in);
    e.add(end.x, end.y);
  } else {
    for (int i = 0; i < in.tikei.count; ++i) e.add(in.tikei.rows[i].x, in.tikei.rows[i].y);
  }
  double scale = fit_one_scale(e, l.fit_width, l.fit_height - 200);
  centre_condition_reference(l, e, scale);
  return place_condition_points(area, s, data);
}

int place_condition_points(ConditionFigureArea& area, int s, const ConditionFigureInput& data) {
  const englib::CalInput& in = data.in;
  const FigureLayout& l = figure_layout;
  const double ground = in.joken.land_layer_top;
  const double bottom = figure_bottom(in);
  const double dl = design_ground(in, s);

  PageInt top = place(0, wall_top(in));
  PageInt foot = place(0, bottom);
  area.wall = {top.x, foot.x, top.y, foot.y};

  area.ground_count = 0;
  if (straight_ground(in)) {
    grulen::Point end = straight_ground_end(in);
    area.ground[area.ground_count++] = place(end.x, end.y);
  } else {
    for (int i = 0; i < figure_ground_points.count; ++i) {
      const FigureGroundPoint& p = figure_ground_points.points[i];
      area.ground[area.ground_count++] = place(p.x, p.level);
    }
  }

  // Layer lines of one side: every layer whose bottom lies below `from`,
  // the first drawn at `from`, then the bottom of the figure.
  auto layer_lines = [&](const englib::LayerTable& t, double from, double x_end, std::array<PageLine, 26>& lines,
                         std::array<int, 25>& layer, int& count) {
    count = 0;
    for (int i = 0; i < t.count; ++i) {
      double lower = i + 1 < t.count ? t.rows[i + 1].top_level : bottom;
      if (!(lower < from)) continue;
      check_capacity(count + 2, static_cast<int>(lines.size()), "土層の線");
      lines[count] = level_line(count == 0 ? from : t.rows[i].top_level, x_end);
      layer[count] = i;
      ++count;
    }
    lines[count] = level_line(bottom, x_end);
  };
  layer_lines(data.land, ground, l.region_x_max, area.land_lines, area.land_layer, area.land_line_count);
  layer_lines(data.sea, dl, l.region_x_min, area.sea_lines, area.sea_layer, area.sea_line_count);

  area.residual_water = level_line(in.joken.residual_water_level, l.region_x_max);
  area.design_ground = level_line(dl, l.region_x_min);
  area.high_water = level_line(in.joken.hwl, l.region_x_min);
  area.low_water = level_line(in.joken.lwl, l.region_x_min);

  // Short lines under the level texts, reaching left from the wall.
  auto label_line = [&](double level) {
    PageInt w = place(0, level);
    double length = (static_cast<double>(level_text(level).size()) + 2) * th() * 0.5;
    return PageLine{w.x, page_int(w.x - length, std::string_view{}), w.y, w.y};
  };
  area.top_label = label_line(wall_top(in));
  area.ground_label = label_line(ground);

  clip_at_ground(area.residual_water, area, in);
  return 0;
}

namespace {

void draw_ground_surface(ReportFile& f, const ConditionFigureArea& area, const englib::CalInput& in) {
  PageInt at_wall = place(0, in.joken.land_layer_top);
  if (area.ground_count == 0) return;
  draw_line(f, at_wall.x, at_wall.y, area.ground[0].x, area.ground[0].y);
  if (straight_ground(in)) return;
  for (int i = 0; i + 1 < area.ground_count; ++i)
    draw_line(f, area.ground[i].x, area.ground[i].y, area.ground[i + 1].x, area.ground[i + 1].y);
}

}  // namespace

void draw_land_level_text(ReportFile& f, const PageLine& line, double level) {
  std::string text = level_text(level);
  int n = static_cast<int>(text.size());
  int x = line.x2 - 2 * static_cast<int>(th()) - n * static_cast<int>(th()) / 2;
  draw_text(f, x, line.y1, text);
}

namespace {

void draw_active_side_layers(ReportFile& f, const ConditionFigureArea& area, const ConditionFigureInput& data) {
  const int count = area.land_line_count;
  for (int k = 1; k < count; ++k) {
    const PageLine& line = area.land_lines[k];
    draw_line(f, line.x1, line.y1, line.x2, line.y2);
    draw_land_level_text(f, line, data.land.rows[area.land_layer[k]].top_level);
  }
  const PageLine& last = area.land_lines[count];
  draw_line(f, last.x1, last.y1, last.x2, last.y2);
  draw_land_level_text(f, last, figure_bottom(data.in));
  for (int k = 0; k < count; ++k) {
    const PageLine& a = area.land_lines[k];
    const PageLine& b = area.land_lines[k + 1];
    draw_soil_layer_labels(f, 1, data.land.rows[area.land_layer[k]], a.x1, a.y1, b.x1, b.y1);
  }
}

void draw_passive_side_layers(ReportFile& f, const ConditionFigureArea& area, const ConditionFigureInput& data) {
  const int count = area.sea_line_count;
  for (int k = 1; k <= count; ++k) {
    const PageLine& line = area.sea_lines[k];
    double level = k < count ? data.sea.rows[area.sea_layer[k]].top_level : figure_bottom(data.in);
    draw_line(f, line.x1, line.y1, line.x2, line.y2);
    draw_text(f, line.x2 + 2 * th(), line.y1, level_text(level));
  }
  for (int k = 0; k < count; ++k) {
    const PageLine& a = area.sea_lines[k];
    const PageLine& b = area.sea_lines[k + 1];
    draw_soil_layer_labels(f, 2, data.sea.rows[area.sea_layer[k]], a.x2, a.y1, b.x2, b.y1);
  }
}

}  // namespace

void draw_residual_water_level(ReportFile& f, const PageLine& line, double level) {
  draw_line(f, line.x1, line.y1, line.x2, line.y2);
  std::string text = report_format("R.W.L. %+1.2lf", level);
  int n = static_cast<int>(text.size());
  int x = line.x2 - 2 * static_cast<int>(th()) - n * static_cast<int>(th()) / 2;
  draw_text(f, x, line.y1, text);
  draw_water_level_mark(f, std::trunc(x - 1.5 * th()), line.y1);
}

namespace {

// The seabed line falls by the seabed slope away from the wall.
PageLine seabed_line(const PageLine& line, double slope_deg) {
  double fall = std::tan(slope_deg * kPi / 180) * (line.x1 - line.x2);
  return {line.x1, line.x2, line.y1, page_int(line.y1 + fall, std::string_view{})};
}

void draw_design_ground_level(ReportFile& f, const PageLine& area_line, double dl, double slope_deg) {
  PageLine line = seabed_line(area_line, slope_deg);
  draw_line(f, line.x1, line.y1, line.x2, line.y2);
  double b = slope_deg * kPi / 180;
  draw_ground_hatch(f, line.x2 + 2 * th() * std::cos(b), line.y2 - 2 * th() * std::sin(b), b);
  std::string text = report_format("D.L. %+1.2lf", dl);
  draw_text(f, line.x2 + 0.5 * th(), area_line.y1, text);
  if (std::fabs(b) >= 0.0001) {
    int n = static_cast<int>(text.size());
    draw_line(f, line.x2 + 2 * th() + n * th() / 2, area_line.y1, line.x2, area_line.y1);
  }
}

void draw_sea_water_level(ReportFile& f, const PageLine& line, const char* format, double level) {
  draw_line(f, line.x1, line.y1, line.x2, line.y2);
  draw_water_level_mark(f, line.x2 + 2 * th(), line.y1);
  draw_text(f, line.x2 + 3.5 * th(), line.y1, report_format(format, level));
}

void draw_label_line(ReportFile& f, const PageLine& line, double level) {
  draw_line(f, line.x1, line.y1, line.x2, line.y2);
  draw_text(f, line.x2 + 0.5 * th(), line.y1, level_text(level));
}

void draw_condition_surcharge(ReportFile& f, ConditionFigureArea& area, int s, const englib::CalInput& in) {
  if (max_surcharge > 0) {
    if (straight_ground(in)) {
      PageInt w = place(0, in.joken.land_layer_top);
      const PageInt& end = area.ground[0];
      draw_straight_surcharge(f, w.x, w.y, end.x, end.y, in.joken.land_surcharge[s], s, in.joken.land_slope_angle);
    } else {
      area.surcharge_ground_count = figure_ground_points.count;
      for (int i = 0; i < figure_ground_points.count; ++i)
        area.surcharge_ground[i] = place(figure_ground_points.points[i].x, figure_ground_points.points[i].level);
      draw_ground_surcharges(f, area.surcharge_ground.data(), area.surcharge_ground_count, s, in, 8);
    }
  }
  const auto& sea = in.add3.sea_surcharge;
  if (sea[0] > 0 || sea[1] > 0) {
    PageLine line = seabed_line(area.design_ground, in.joken.seabed_slope_angle);
    draw_straight_surcharge(f, line.x1, line.y1, line.x2, line.y2, sea[s], s, in.joken.seabed_slope_angle);
  }
}

}  // namespace

// Surcharges of an arbitrary ground surface, run by run: a run is a stretch
// of segments with one surcharge; it gets one outline, arrows at the pitch
// carried over from segment to segment and one text.
int draw_ground_surcharges(ReportFile& f, const PageInt* points, int count, int s, const englib::CalInput& in,
                           int value_width, std::optional<double> stop_x) {
  const double scale = figure_layout.surcharge_scale;
  const double pitch = figure_layout.arrow_pitch;
  const double last_tikei_x = in.tikei.count > 0 ? in.tikei.rows[in.tikei.count - 1].x : 0;
  // The walk over the segments: those without surcharge or page length are
  // passed over; it ends with the run whose last point is the last ground
  // point, the last point of the ground input or stop_x.
  auto drawn = [&](int i) {
    return figure_ground_points.points[i].surcharge[s] != 0 && points[i + 1].x - points[i].x != 0;
  };
  auto ends_the_walk = [&](int i) {
    const double next_x = figure_ground_points.points[i + 1].x;
    return std::fabs(next_x - last_tikei_x) < 0.0001 || i + 2 == count ||
           (stop_x && std::fabs(next_x - *stop_x) < 0.0001);
  };

  // Every outline of the walk, so that a text wider than its own range is
  // set above the outlines of the ranges beside it as well.
  struct Outline {
    double x1, x2, top;
  };
  std::vector<Outline> outlines;
  for (int i = 0; i + 1 < count; ++i) {
    if (!drawn(i)) continue;
    const double h = figure_ground_points.points[i].surcharge[s] * scale;
    const PageInt a = points[i];
    const PageInt b = points[i + 1];
    outlines.push_back({double(std::min(a.x, b.x)), double(std::max(a.x, b.x)), std::min(a.y, b.y) - h});
    if (ends_the_walk(i)) break;
  }
  // The texts placed so far: left and right ends, base line.
  struct TextBox {
    double x1, x2, base;
  };
  std::vector<TextBox> texts;
  const double wall_x = page_x(0);

  double previous = 999.99;
  double carried = 0;
  double run_top = 99999.99;
  std::optional<double> run_x;  // model x inside the run's first segment
  int load = 1;
  for (int i = 0; i + 1 < count; ++i) {
    const FigureGroundPoint& p = figure_ground_points.points[i];
    const FigureGroundPoint& next = figure_ground_points.points[i + 1];
    const PageInt a = points[i];
    const PageInt b = points[i + 1];
    const double q = p.surcharge[s];
    const double length = b.x - a.x;
    if (!drawn(i)) {
      previous = 0;
      continue;
    }
    const double h = q * scale;
    if (!run_x) run_x = (p.x + next.x) / 2;
    if (q != previous) draw_line(f, a.x, a.y, a.x, a.y - h, 0, 1);
    draw_line(f, a.x, a.y - h, b.x, b.y - h, 0, 1);
    run_top = std::min({run_top, a.y - h, b.y - h});
    const bool next_differs = next.surcharge[s] != q;
    if (next_differs) draw_line(f, b.x, b.y - h, b.x, b.y, 0, 1);

    // Arrows from the carried distance on; none exactly on the segment end.
    const double whole = std::trunc(length / pitch);
    const double rest = length - (whole * pitch - carried);
    int arrows = static_cast<int>(whole + std::trunc(rest / pitch));
    if (std::fabs(rest) < 0.0001) --arrows;
    if (std::fabs(rest - pitch) < 0.0001) --arrows;
    double last_arrow = 0;
    for (int k = 0; k < arrows; ++k) {
      double ax = a.x - carried + pitch + pitch * k;
      double gy = a.y + (ax - a.x) * (b.y - a.y) / length;
      draw_arrow(f, ax, gy - h, ax, gy, 1);
      last_arrow = ax;
    }
    previous = q;

    const bool at_last_tikei = ends_the_walk(i);
    if (next_differs || at_last_tikei) {
      // The text names and sits on the load range that gives the run its
      // surcharge, whatever the order in which the ranges were given.
      const int range = surcharge_range_at(in, *run_x);
      const int number = range >= 0 ? range + 1 : load;
      double mid_x = 0;
      if (number - 1 < in.josai.count) {
        const englib::JosaiRecord& r = in.josai.rows[number - 1];
        double end = std::min(r.end_x, last_tikei_x);
        mid_x = page_x((r.start_x + end) / 2);
      }
      std::string text = report_format(s == 0 ? "ｗ\\D%d =%*.2lf kN/m\\U2" : "ｗ\\D%d'=%*.2lf kN/m\\U2", number,
                                       value_width, q);
      // Centred on its range, but never left of the wall, where the wall
      // line and the level texts stand, nor past the region: a range
      // narrower than its text beside the wall or the far end would
      // otherwise push it over them or off the paper.
      const double width = n_of(text) * th() / 2;
      double x = mid_x - width / 2;
      x = std::max(std::min(x, figure_layout.region_x_max - width), std::max(figure_layout.region_x_min, wall_x));
      // Above every outline the text spans: a text wider than its range
      // reaches over its neighbours, whose loads may be higher.
      double top = run_top;
      for (const Outline& o : outlines)
        if (o.x1 < x + width && x < o.x2) top = std::min(top, o.top);
      double base = top - tw() / 4;
      // Above any text of an earlier run that it would meet.
      for (bool moved = true; moved;) {
        moved = false;
        for (const TextBox& t : texts) {
          if (t.x1 < x + width && x < t.x2 && base - th() < t.base && t.base - th() < base) {
            base = t.base - th() - tw() / 4;
            moved = true;
          }
        }
      }
      texts.push_back({x, x + width, base});
      draw_text(f, x, base, text);
      ++load;
      carried = 0;
      run_top = 99999.99;
      run_x.reset();
      if (at_last_tikei) break;
    } else {
      carried = arrows > 0 ? b.x - last_arrow : length;
    }
  }
  return 0;
}

int draw_condition_figure_elements(ReportFile& f, ConditionFigureArea& area, int s,
                                   const ConditionFigureInput& data) {
  const englib::CalInput& in = data.in;
  const PageLine& w = area.wall;
  draw_wall_line(f, w.x1, w.x2, w.y1, w.y2);
  draw_ground_surface(f, area, in);
  draw_active_side_layers(f, area, data);
  draw_passive_side_layers(f, area, data);
  draw_residual_water_level(f, area.residual_water, in.joken.residual_water_level);
  draw_design_ground_level(f, area.design_ground, design_ground(in, s), in.joken.seabed_slope_angle);
  draw_sea_water_level(f, area.high_water, "H.W.L. %+1.2lf", in.joken.hwl);
  draw_sea_water_level(f, area.low_water, "L.W.L. %+1.2lf", in.joken.lwl);
  draw_condition_surcharge(f, area, s, in);
  draw_label_line(f, area.top_label, wall_top(in));
  draw_label_line(f, area.ground_label, in.joken.land_layer_top);
  return 0;
}

int write_condition_figure(int s, const ConditionFigureInput& data) {
  std::unique_ptr<ConditionFigureArea> area = alloc_condition_figure_area();
  collect_condition_ground_points(data.profile);
  set_condition_figure_layout();
  fit_condition_figure(*area, s, data);
  std::string name = report_format("JOKEN_Z%1d.PZK", s);
  ReportFile f = open_report_file(name);
  write_figure_head(f, report_format("設計条件図[%s]", kStateNames[s]));
  write_figure_frame(f, s == 0 ? "（設計条件図）［永続状態］" : "（設計条件図）［変動状態］", false);
  draw_condition_figure_elements(f, *area, s, data);
  f.close();
  return 0;
}

}  // namespace daskev

#include "daskev/layout.h"

#include <algorithm>
#include <cmath>

#include "englib/frame.h"

namespace daskev {

double max_surcharge = 0;

namespace {

// Codes of the shared message table.
constexpr int kZeroWidthMessage = 57;
constexpr int kZeroHeightMessage = 63;

// Below this a model extent counts as zero.
constexpr double kZeroExtent = 0.0001;

// Constants that every layout but the pressure layout sets.
void set_surcharge_constants(FigureLayout& l) {
  l.surcharge_scale = 0.005;
  l.arrow_pitch = 100.0;
  l.ground_line_length = 10.0;
}

void set_region(FigureLayout& l, double x_min, double x_max, double y_min, double y_max) {
  l.region_x_min = x_min;
  l.region_x_max = x_max;
  l.region_y_min = y_min;
  l.region_y_max = y_max;
}

void set_text_size(FigureLayout& l, int width, int height) {
  l.text_width = width;
  l.text_height = height;
}

void set_model_rotation(FigureLayout& l) {
  l.model_cos = 1;
  l.model_sin = 0;
}

}  // namespace

int set_condition_figure_layout() {
  FigureLayout& l = figure_layout;
  figure_frame = kUprightFullPage;
  set_region(l, 100, 3800, 500, 5700);
  l.centre_x = 1950;
  l.centre_y = 3100;
  l.fit_width = (l.region_x_max - l.region_x_min) - 1700;   // 2000
  l.fit_height = l.region_y_max - l.region_y_min;           // 5200
  l.second_target_x = (l.region_x_max - l.region_x_min) - 900;  // 2800
  l.second_target_y = (l.region_y_max - l.region_y_min) / 2 + 500;  // 3100
  set_text_size(l, 70, 75);
  set_model_rotation(l);
  set_surcharge_constants(l);
  set_page_rotation(l, 0);
  return 0;
}

int set_surcharge_figure_layout() {
  FigureLayout& l = figure_layout;
  figure_frame = kUprightFullPage;
  set_region(l, 100, 3800, 900, 5700);
  l.centre_x = 1950;
  l.centre_y = 3300;
  set_text_size(l, 70, 75);
  set_model_rotation(l);
  set_surcharge_constants(l);
  set_page_rotation(l, 0);
  return 0;
}

int set_turned_surcharge_layout() {
  FigureLayout& l = figure_layout;
  figure_frame = kTurnedFullPage;
  set_region(l, 100, 5800, 900, 3800);
  l.centre_x = 2950;
  l.centre_y = 2350;
  set_text_size(l, 70, 75);
  set_model_rotation(l);
  set_surcharge_constants(l);
  set_page_rotation(l, 90);
  return 0;
}

int set_pressure_figure_layout() {
  FigureLayout& l = figure_layout;
  figure_frame = kTurnedFullPage;
  const FigureFrame& f = figure_frame;
  // The working area of a turned page: x runs along the page's long side.
  set_region(l, f.x_left + 100, f.y_start - 2320, f.y_end + 600, f.x_right - 400);
  set_text_size(l, 60, 60);
  set_model_rotation(l);
  set_page_rotation(l, 90);
  return 0;
}

int set_load_figure_layout(double virtual_seabed_level, double design_ground_level) {
  FigureLayout& l = figure_layout;
  figure_frame = kUprightFullPage;
  bool no_passive_part = std::fabs(virtual_seabed_level - design_ground_level) < 0.0001;
  set_region(l, no_passive_part ? 1600 : 100, 3250, 500, 3500);
  set_text_size(l, 60, 60);
  set_model_rotation(l);
  set_surcharge_constants(l);
  set_page_rotation(l, 0);
  return 0;
}

double find_max_surcharge(const englib::CalInput& in) {
  double m = -999.99;
  if (in.swdat.ground_shape == 1) {
    for (double q : in.joken.land_surcharge) m = std::max(m, q);
  } else {
    for (int i = 0; i < in.josai.count; ++i)
      for (double q : in.josai.rows[i].surcharge) m = std::max(m, q);
    m = std::max(m, 0.0);
  }
  max_surcharge = m;
  return m;
}

double surcharge_scale_for(double largest, double sea_side_fallback) {
  if (std::fabs(largest) > 0.001) return 200.0 / largest;
  if (sea_side_fallback > 0) return 200.0 / sea_side_fallback;
  return 1.0;
}

void ModelExtent::add_x(double x) {
  x_min = std::min(x_min, x);
  x_max = std::max(x_max, x);
}

void ModelExtent::add_y(double y) {
  y_min = std::min(y_min, y);
  y_max = std::max(y_max, y);
}

double ModelExtent::width() const { return x_max < x_min ? 0 : std::fabs(x_max - x_min); }
double ModelExtent::height() const { return y_max < y_min ? 0 : std::fabs(y_max - y_min); }

void check_model_extent(const ModelExtent& e) {
  // Written so that a width that is not a number fails too.
  if (!(e.width() >= kZeroExtent) || !std::isfinite(e.width())) englib::fatal_error(kZeroWidthMessage);
  if (!(e.height() >= kZeroExtent) || !std::isfinite(e.height())) englib::fatal_error(kZeroHeightMessage);
}

double fit_one_scale(const ModelExtent& e, double page_width, double page_height) {
  check_model_extent(e);
  double sx = page_width / e.width();
  double sy = page_height / e.height();
  if (!(sx > 0) || !std::isfinite(sx)) englib::fatal_error(kZeroWidthMessage);
  if (!(sy > 0) || !std::isfinite(sy)) englib::fatal_error(kZeroHeightMessage);
  return std::min(sx, sy);
}

double straight_ground_line_length(const FigureLayout& layout, const ModelExtent& e) {
  if (!(e.height() >= kZeroExtent) || !std::isfinite(e.height())) englib::fatal_error(kZeroHeightMessage);
  double t = (layout.fit_height - 200) / e.height();
  return (layout.region_x_max - layout.region_x_min) * 0.5 / t;
}

void centre_condition_reference(FigureLayout& layout, const ModelExtent& e, double scale) {
  layout.scale_x = scale;
  double cx = (e.x_min + e.x_max) / 2;
  double cy = (e.y_min + e.y_max) / 2;
  // The mapping that brings the extent's centre to the target, run backwards
  // on the two region corners; elevations are negated both ways.
  double tx = layout.second_target_x;
  double ty = layout.second_target_y + 100;
  auto back = [&](double px, double py) {
    return PointD{(px - tx) / scale + cx, -((py - ty) / scale - cy)};
  };
  PointD a = back(layout.region_x_min, layout.region_y_min);
  PointD b = back(layout.region_x_max, layout.region_y_max);
  layout.reference_x = (a.x + b.x) / 2;
  layout.reference_y = (a.y + b.y) / 2;
}

PageInt place_model_point(const FigureLayout& l, double x, double level) {
  PointD p = transform_point(x, -level, l.reference_x, -l.reference_y, 1, 0, l.scale_x, l.centre_x, l.centre_y);
  return {page_int(p.x, std::string_view{}), page_int(p.y, std::string_view{})};
}

PageInt place_diagram_point(const FigureLayout& l, double pressure, double level, double reference_pressure,
                            double reference_level, double page_x, double page_y) {
  PointD p = transform_point_xy(pressure, -level, reference_pressure, -reference_level, 1, 0, l.scale_y, l.scale_x,
                                page_x, page_y);
  return {page_int(p.x, std::string_view{}), page_int(p.y, std::string_view{})};
}

}  // namespace daskev

#include "daskev/elements.h"

#include <cmath>

#include "daskev/report.h"
#include "platform/text.h"

namespace daskev {

LabelBox last_label_box;

namespace {
double th() { return figure_layout.text_height; }
double tw() { return figure_layout.text_width; }
// A character is taken as half a text height wide.
double text_span(int n) { return n * th() * 0.5; }
}  // namespace

int label_text_length(std::string_view text) {
  int n = static_cast<int>(platform::cp932_size(text));
  if (text.find("\\U") != std::string_view::npos) n -= 2;
  return n;
}

PointD avoid_label_overlap(double x, double y, int n, bool two_lines) {
  LabelBox& last = last_label_box;
  double w = text_span(n);
  double bottom = two_lines ? y + 1.5 * tw() : y;
  double top = y - 1.5 * tw();
  auto within_x = [&](double cx) { return cx >= last.x_from && cx <= last.x_to; };
  bool hit_x = within_x(x) || within_x(x + w);
  // The upper edge is the smaller page y of the box: when it is at or above
  // the last label's lower edge, some corner is.
  bool hit_y = std::min(top, bottom) <= last.y_from;
  if (hit_x && hit_y) y = last.y_from + 1.5 * tw();
  last.x_from = x;
  last.x_to = x + w;
  last.y_from = two_lines ? y + 1.5 * tw() : y;
  last.y_to = y - 1.5 * tw();
  return {x, y};
}

void draw_label_leader(ReportFile& f, double px, double py, double lx, double ly, int n, int side) {
  double w = text_span(n);
  double half = 0.5 * th();
  if (side == 0) {
    draw_line(f, lx, ly, lx + w, ly);
    draw_line(f, px + half, py, lx - half, ly);
    draw_line(f, lx - half, ly, lx, ly);
  } else {
    draw_line(f, lx + w, ly, lx, ly);
    draw_line(f, px - half, py, lx + w + half, ly);
    draw_line(f, lx + w + half, ly, lx + w, ly);
  }
}

void place_value_label(ReportFile& f, std::string_view text1, std::string_view text2, double px, double py,
                       double lx, double ly, int n, int side) {
  if (lx == px && ly == py) {
    lx = side == 0 ? px + 1.5 * th() : px - 1.5 * th() - text_span(n);
    ly = py;
  }
  bool two_lines = text1 != text2;
  PointD p = avoid_label_overlap(lx, ly, n, two_lines);
  draw_text(f, p.x, p.y - tw() * 0.25, text1);
  draw_label_leader(f, px, py, p.x, p.y, n, side);
  if (two_lines) draw_text(f, p.x, p.y + tw() * 0.25 + tw(), text2);
}

PointD place_dimension_text(int index, DimensionTextSlots& slots, int n, double length, double start,
                            double base) {
  check_capacity(index + 1, DimensionTextSlots::kCapacity, "寸法線の文字");
  double span = length * figure_layout.scale_x;
  double x0 = start + span / 2 - text_span(n) / 2;
  auto taken = [&](int row) {
    for (int j = 0; j < DimensionTextSlots::kCapacity; ++j) {
      if (j == index || slots.row[j] != row) continue;
      if (slots.x[j] + text_span(slots.length[j]) >= x0) return true;
    }
    return false;
  };
  int row = 4;
  for (int r = 1; r <= 3; ++r) {
    if (!taken(r)) {
      row = r;
      break;
    }
  }
  double y = base - tw() * 0.25 - (row - 1) * 1.25 * tw();
  slots.row[index] = row;
  slots.x[index] = page_int(x0, std::string_view{});
  slots.y[index] = page_int(y, std::string_view{});
  slots.length[index] = n;
  return {x0, y};
}

void draw_wall_line(ReportFile& f, double x1, double x2, double y1, double y2) { draw_line(f, x1, y1, x2, y2); }

void draw_water_level_mark(ReportFile& f, double x, double y) {
  draw_line(f, x, y, x - 25, y - 50);
  draw_line(f, x - 25, y - 50, x + 25, y - 50);
  draw_line(f, x + 25, y - 50, x, y);
  draw_line(f, x - 75, y + 10, x + 75, y + 10);
  draw_line(f, x - 50, y + 20, x + 50, y + 20);
  draw_line(f, x - 25, y + 30, x + 25, y + 30);
}

void draw_ground_hatch(ReportFile& f, double x, double y, double angle) {
  double c = std::cos(angle);
  double s = std::sin(angle);
  // The stroke ends are whole page units before they are turned.
  auto stroke = [&](double x1, double y1, double x2, double y2) {
    PointD a = transform_point(std::trunc(x1), std::trunc(y1), x, y, c, s, 1, x, y);
    PointD b = transform_point(std::trunc(x2), std::trunc(y2), x, y, c, s, 1, x, y);
    draw_line(f, a.x, a.y, b.x, b.y);
  };
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 3; ++k) stroke(x + 100 * g + 20 * k, y, x + 100 * g + 20 * k - 20, y + 50);
  double alpha = std::atan(0.4);
  double sa = std::sin(alpha);
  double ca = std::cos(alpha);
  double m = 60 * sa;
  for (int g = 0; g < 2; ++g)
    for (int k = 0; k < 3; ++k)
      stroke(x + 100 * g + 40 - 10 * k * sa, y + 10 * k * ca, x + 100 * g + 100 - (10 * k + m) * sa,
             y + (10 * k + m) * ca);
}

void draw_soil_layer_labels(ReportFile& f, int side, const englib::LayerRow& layer, double x1, double y1, double x2,
                            double y2) {
  double ax = std::min(x1, x2) + (side == 1 ? 2.5 : 5.0) * th();
  double ay = (y1 + y2) / 2;
  std::string weights = report_format("γ =%8.3lf,γ'=%8.3lf", layer.wet_unit_weight, layer.submerged_unit_weight);
  std::string friction = report_format("γ =%8.3lf,γ'=%8.3lf,φ =%4.1lfﾟ", layer.wet_unit_weight,
                                       layer.submerged_unit_weight, layer.friction_angle);
  std::string cohesion = report_format("ｃ =%8.3lf・Ｚ+%8.3lf", layer.cohesion_increase, layer.cohesion);
  switch (layer.soil_type) {
    case 1:
      draw_text(f, ax, ay - tw() / 4, weights);
      draw_text(f, ax, ay + 1.25 * tw(), cohesion);
      break;
    case 0:
    case 3:
      draw_text(f, ax, ay + tw() / 2, friction);
      break;
    default:
      draw_text(f, ax, ay - tw() / 4, friction);
      draw_text(f, ax, ay + 1.25 * tw(), cohesion);
      break;
  }
}

void draw_angle_marker(ReportFile& f, double x, double y, double angle) {
  double r = 1.5 * th();
  draw_triangle(f, x + r, y, x, y, x + std::cos(angle) * r, y - std::sin(angle) * r);
}

void draw_collapse_angle_label(ReportFile& f, double x, double y, double angle) {
  Dms a = radians_to_dms(angle);
  draw_text(f, x + 1.5 * th(), y, report_format("ζ=%3d°%2d′%2d″", a.degrees, a.minutes, a.seconds));
}

Dms radians_to_dms(double angle) {
  double t = angle * 180 / 3.141592653589793 * 3600 + 1e-6;
  double m = std::floor(t / 60) * 60;
  double seconds = t - m;
  double h = std::floor(m / 3600) * 3600;
  double minutes = (m - h) / 60;
  double degrees = h / 3600;
  return {static_cast<int>(degrees), static_cast<int>(minutes), static_cast<int>(seconds)};
}

}  // namespace daskev

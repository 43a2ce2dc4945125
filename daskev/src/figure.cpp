#include "daskev/figure.h"

#include <cmath>

#include "englib/frame.h"
#include "platform/numeric.h"

namespace daskev {

FigureFrame figure_frame;
FigureLayout figure_layout;

PointD transform_point(double x, double y, double x0, double y0, double c, double s, double k,
                       double tx, double ty) {
  return {((x - x0) * c + (y - y0) * s) * k + tx, k * ((y - y0) * c - (x - x0) * s) + ty};
}

PointD transform_point_xy(double x, double y, double x0, double y0, double c, double s, double kx,
                          double ky, double tx, double ty) {
  return {((x - x0) * c + (y - y0) * s) * kx + tx, ((y - y0) * c - (x - x0) * s) * ky + ty};
}

void set_page_rotation(FigureLayout& layout, double degrees) {
  layout.page_angle = degrees;
  double quarter = degrees / 90.0;
  if (quarter == std::floor(quarter)) {
    static const double kCos[4] = {1, 0, -1, 0};
    static const double kSin[4] = {0, 1, 0, -1};
    int q = static_cast<int>(std::fmod(std::fmod(quarter, 4.0) + 4.0, 4.0));
    layout.page_cos = kCos[q];
    layout.page_sin = kSin[q];
  } else {
    double r = degrees * 3.141592653589793 / 180.0;
    layout.page_cos = std::cos(r);
    layout.page_sin = std::sin(r);
  }
  bool turned = degrees != 0;
  layout.page_offset_x = 0;
  layout.page_offset_y = turned ? 5900 : 0;
}

int page_int(double value, std::string_view figure_name) {
  // Far beyond any page; also keeps the conversion to int defined.
  constexpr double kLimit = 1.0e8;
  if (!std::isfinite(value) || std::fabs(value) > kLimit) {
    std::string where = figure_name.empty() ? "" : "(" + std::string(figure_name) + ")";
    englib::fatal_error(-1, "(ERROR)-図" + where + "の座標値が不正な値になりました.");
  }
  // A value within a millionth of a unit of a whole number is that number:
  // the noise of a computation must not cost a unit when truncated.
  double nearest = std::round(value);
  if (std::fabs(value - nearest) < 1e-6) value = nearest;
  return static_cast<int>(value);  // toward zero
}

int page_int(double value, const ReportFile& file) { return page_int(value, file.path().filename().string()); }

void put_line(ReportFile& f, double x1, double y1, double x2, double y2, int style, int pen) {
  f.line(platform::cformat("L %4d %4d %4d %4d %d %d", page_int(x1, f), page_int(y1, f), page_int(x2, f),
                           page_int(y2, f), style, pen));
}

void put_rectangle(ReportFile& f, double x1, double y1, double x2, double y2) {
  f.line(platform::cformat("Q %4d %4d %4d %4d 0 3", page_int(x1, f), page_int(y1, f), page_int(x2, f),
                           page_int(y2, f)));
}

void put_text(ReportFile& f, double x, double y, double width, double height, double angle, int pen,
              std::string_view text) {
  f.line(platform::cformat("K %4d %4d %4d %4d %4d %d", page_int(x, f), page_int(y, f), page_int(width, f),
                           page_int(height, f), page_int(angle, f), pen));
  f.line(text);
}

void put_arrow(ReportFile& f, double x1, double y1, double x2, double y2, int pen) {
  f.line(platform::cformat("Y %4d %4d %4d %4d 30 20 %d", page_int(x1, f), page_int(y1, f), page_int(x2, f),
                           page_int(y2, f), pen));
}

void put_triangle(ReportFile& f, double x1, double y1, double x2, double y2, double x3, double y3) {
  f.line(platform::cformat("P %4d %4d %4d %4d %4d %4d 1", page_int(x1, f), page_int(y1, f), page_int(x2, f),
                           page_int(y2, f), page_int(x3, f), page_int(y3, f)));
}

PointD page_point(double x, double y) {
  const FigureLayout& l = figure_layout;
  return transform_point(x, y, 0, 0, l.page_cos, l.page_sin, 1, l.page_offset_x, l.page_offset_y);
}

void draw_line(ReportFile& f, double x1, double y1, double x2, double y2, int style, int pen) {
  PointD a = page_point(x1, y1);
  PointD b = page_point(x2, y2);
  put_line(f, a.x, a.y, b.x, b.y, style, pen);
}

void draw_text_sized(ReportFile& f, double x, double y, int width, int height, std::string_view text, int pen) {
  PointD p = page_point(x, y);
  put_text(f, p.x, p.y, width, height, figure_layout.page_angle, pen, text);
}

void draw_text(ReportFile& f, double x, double y, std::string_view text, int pen) {
  draw_text_sized(f, x, y, figure_layout.text_width, figure_layout.text_height, text, pen);
}

void draw_text_angled(ReportFile& f, double x, double y, double angle, std::string_view text, int pen) {
  PointD p = page_point(x, y);
  put_text(f, p.x, p.y, figure_layout.text_width, figure_layout.text_height, angle, pen, text);
}

void draw_arrow(ReportFile& f, double x1, double y1, double x2, double y2, int pen) {
  PointD a = page_point(x1, y1);
  PointD b = page_point(x2, y2);
  put_arrow(f, a.x, a.y, b.x, b.y, pen);
}

void draw_triangle(ReportFile& f, double x1, double y1, double x2, double y2, double x3, double y3) {
  PointD a = page_point(x1, y1);
  PointD b = page_point(x2, y2);
  PointD c = page_point(x3, y3);
  put_triangle(f, a.x, a.y, b.x, b.y, c.x, c.y);
}

void write_figure_head(ReportFile& f, std::string_view name_line, std::string_view size) {
  f.line(f.path().filename().string() + "  " + std::string(name_line));
  f.line(size);
}

int write_figure_frame(ReportFile& f, std::string_view title, bool turned) {
  const FigureFrame& fr = figure_frame;
  constexpr int kTitleSize = 150;
  if (!turned) {
    put_rectangle(f, fr.x_left, fr.y_start + 15, fr.x_right, fr.y_end);
    put_line(f, fr.x_left, fr.y_strip, fr.x_right, fr.y_strip, 0, 3);
    put_text(f, fr.x_left + 100, fr.y_strip - static_cast<int>(kTitleSize * 0.5), kTitleSize, kTitleSize, 0, 3,
             title);
  } else {
    put_rectangle(f, fr.x_left, fr.y_start, fr.x_right, fr.y_end + 15);
    put_line(f, fr.x_strip, fr.y_start, fr.x_strip, fr.y_end + 15, 0, 3);
    put_text(f, fr.x_left + static_cast<int>(kTitleSize * 1.5), fr.y_start - 100, kTitleSize, kTitleSize, 90, 3,
             title);
  }
  return 0;
}

}  // namespace daskev

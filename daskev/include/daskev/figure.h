#pragma once
// Generated figures ("*.PZK"): text files of drawing commands in page units.
// A full page spans x 0 to 3900 (to the right) and y 0 to 5900 (downward);
// a model elevation enters every transform negated, so higher is further up.
// Every number is an integer in a four-column field, truncated toward zero.
//
// Figures are composed in a working system and turned onto the page by the
// page rotation of `figure_layout` (0 upright, 90 turned): on a turned page
// the working point (x, y) lands on (y, 5900 - x).
#include <string>
#include <string_view>

#include "daskev/report.h"

namespace daskev {

// Model point to page point: a rotation about (x0, y0) by the angle whose
// cosine and sine are c and s, one scale k and a shift (tx, ty).
struct PointD {
  double x = 0;
  double y = 0;
};
PointD transform_point(double x, double y, double x0, double y0, double c, double s, double k,
                       double tx, double ty);
// The same with separate scales for the two axes.
PointD transform_point_xy(double x, double y, double x0, double y0, double c, double s, double kx,
                          double ky, double tx, double ty);

// The frame of a full-page figure. The title strip is at the top of an
// upright page (y_strip) and along the left edge of a turned one (x_strip);
// a turned page runs from the bottom edge, so y_start and y_end swap.
struct FigureFrame {
  int x_left = 0;
  int x_strip = 0;
  int x_right = 0;
  int y_start = 0;
  int y_strip = 0;
  int y_end = 0;
};
extern FigureFrame figure_frame;

inline constexpr FigureFrame kUprightFullPage{0, 0, 3900, 0, 300, 5900};
inline constexpr FigureFrame kTurnedFullPage{0, 300, 3900, 5900, 0, 0};

// Placement of model coordinates on the page, rewritten for every figure.
struct FigureLayout {
  double region_x_min = 0, region_x_max = 0, region_y_min = 0, region_y_max = 0;
  double centre_x = 0, centre_y = 0;
  double reference_x = 0, reference_y = 0;  // y an elevation, not negated
  // Page units per model unit. The design-condition and surcharge figures
  // use scale_x for both axes; the pressure and load figures use scale_x
  // for elevations and scale_y for pressures.
  double scale_x = 0, scale_y = 0;
  double model_cos = 1, model_sin = 0;
  double second_target_x = 0, second_target_y = 0;
  double fit_width = 0, fit_height = 0;
  double water_reference_x = 0, water_reference_y = 0;
  double surcharge_scale = 0;   // page units per kN/m2 of surcharge
  double arrow_pitch = 0;       // page units between surcharge arrows
  double ground_line_length = 0;  // metres
  double page_angle = 0, page_cos = 1, page_sin = 0;
  double page_offset_x = 0, page_offset_y = 0;
  int text_width = 0, text_height = 0;
};
extern FigureLayout figure_layout;

// Size lines of a full and a half page.
inline constexpr const char* kFullPageSize = "46 65";
inline constexpr const char* kHalfPageSize = "46 31";

// Sets the page rotation of `layout`: 0 upright with offset (0, 0), 90 turned
// with offset (0, 5900). The cosine and sine of a multiple of 90 degrees are
// taken exactly, so integer working points stay integers on the page.
void set_page_rotation(FigureLayout& layout, double degrees);

// A page coordinate as written or stored: truncated toward zero, a value
// within 1e-6 of a whole number counting as that number. A value
// that is not finite or beyond any page ends the program with a message
// naming the figure (when known), so that no such number reaches a file.
int page_int(double value, const ReportFile& file);
int page_int(double value, std::string_view figure_name);

// Commands in page coordinates, as written.
void put_line(ReportFile& f, double x1, double y1, double x2, double y2, int style, int pen);
void put_rectangle(ReportFile& f, double x1, double y1, double x2, double y2);
void put_text(ReportFile& f, double x, double y, double width, double height, double angle, int pen,
              std::string_view text);
void put_arrow(ReportFile& f, double x1, double y1, double x2, double y2, int pen);
void put_triangle(ReportFile& f, double x1, double y1, double x2, double y2, double x3, double y3);

// The page output rule: a point of the working area to its page point.
PointD page_point(double x, double y);

// Commands from points of the working area, turned onto the page. Lines are
// style 0, pen 2 unless given; texts take the layout's text size, the page
// angle and pen 2 unless given.
void draw_line(ReportFile& f, double x1, double y1, double x2, double y2, int style = 0, int pen = 2);
void draw_text(ReportFile& f, double x, double y, std::string_view text, int pen = 2);
void draw_text_sized(ReportFile& f, double x, double y, int width, int height, std::string_view text,
                     int pen = 2);
// A text at its own angle in degrees instead of the page angle (the sloping
// surcharge texts).
void draw_text_angled(ReportFile& f, double x, double y, double angle, std::string_view text, int pen = 2);
void draw_arrow(ReportFile& f, double x1, double y1, double x2, double y2, int pen);
void draw_triangle(ReportFile& f, double x1, double y1, double x2, double y2, double x3, double y3);

// The head line and the size line of a figure: its own file name, two
// blanks and `name_line` (the figure's name with the state word), then
// `size` ("46 65" for a full page).
void write_figure_head(ReportFile& f, std::string_view name_line, std::string_view size = kFullPageSize);

// The frame and title of a full-page figure from `figure_frame`, upright
// when turned is false. Written in page coordinates, not turned.
int write_figure_frame(ReportFile& f, std::string_view title, bool turned);

}  // namespace daskev

#pragma once
// Figure elements shared by every report builder: symbols, soil constants,
// value labels that step clear of each other and dimension texts that pick a
// free row. Points are points of the working area (before the page turn);
// th and tw are the text height and width of `figure_layout`.
#include <array>
#include <string>
#include <string_view>

#include "daskev/figure.h"
#include "englib/calinput.h"

namespace daskev {

// The page box of the last value label placed: x from and to, y from (the
// lower edge, the larger page y) and y to (the upper edge).
struct LabelBox {
  double x_from = 0;
  double x_to = 0;
  double y_from = 0;
  double y_to = 0;
};
extern LabelBox last_label_box;

// A label group starts from a cleared box.
inline void clear_label_box() { last_label_box = LabelBox{}; }

// The length n by which a text's width is reckoned (th / 2 a byte): its CP932
// bytes, less 2 when it carries the superscript markup "\U".
int label_text_length(std::string_view text);

// Moves a label of n characters at (x, y) (one or two lines) down so that its
// top edge lies on the lower edge of the last label when the two boxes
// overlap, then makes it the last label. The test looks only upward: the
// labels of a group come from the top of the figure downward.
PointD avoid_label_overlap(double x, double y, int n, bool two_lines);

// Underline of a label and the leader from its point: side 0 puts the label
// to the right of the point, side 1 to the left.
void draw_label_leader(ReportFile& f, double px, double py, double lx, double ly, int n, int side);

// A value label for the point (px, py). When the label position equals the
// point, the label goes beside it on `side`. A second line shows text2 when
// it differs from text1 (the values just above and just below a level).
void place_value_label(ReportFile& f, std::string_view text1, std::string_view text2, double px, double py,
                       double lx, double ly, int n, int side);

// Rows of the dimension texts of one figure. There is a slot for every
// surcharge range the input can hold.
struct DimensionTextSlots {
  static constexpr int kCapacity = englib::kMaxJosaiRows;
  std::array<int, kCapacity> row;  // 1 to 4; -1 while free
  std::array<int, kCapacity> x{};
  std::array<int, kCapacity> y{};
  std::array<int, kCapacity> length{};
  DimensionTextSlots() { row.fill(-1); }
};

// The place of the text (n characters) of a horizontal dimension that starts
// at page x `start`, spans `length` model units at the layout's scale, at
// page y `base`: centred on the dimension, in the first of rows 1 to 3 that
// no earlier text reaches into, else row 4. Kept in slot `index`.
PointD place_dimension_text(int index, DimensionTextSlots& slots, int n, double length, double start,
                            double base);

// Elements drawn through the page turn.
void draw_wall_line(ReportFile& f, double x1, double x2, double y1, double y2);
// The water-level symbol with its apex on the level at (x, y).
void draw_water_level_mark(ReportFile& f, double x, double y);
// The hatch of a ground surface at (x, y), turned by `angle` (radians).
void draw_ground_hatch(ReportFile& f, double x, double y, double angle);
// The soil constants of a layer between its upper line (x1, y1) and lower
// line (x2, y2): side 1 the land side (x at the wall ends), any other the
// sea side (x at the far ends).
void draw_soil_layer_labels(ReportFile& f, int side, const englib::LayerRow& layer, double x1, double y1, double x2,
                            double y2);
// The marker and the text of a collapse angle (radians) at (x, y).
void draw_angle_marker(ReportFile& f, double x, double y, double angle);
void draw_collapse_angle_label(ReportFile& f, double x, double y, double angle);

// Whole degrees, minutes and seconds of an angle in radians; the fraction of
// a second is dropped, after a tolerance of 1e-6 second so that an angle
// that is a whole second (30 degrees) does not print one second short.
struct Dms {
  int degrees = 0;
  int minutes = 0;
  int seconds = 0;
};
Dms radians_to_dms(double angle);

}  // namespace daskev

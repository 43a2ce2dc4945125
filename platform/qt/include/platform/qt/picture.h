#pragma once
// Picture box: a drawing surface with a user coordinate system (ScaleLeft,
// ScaleTop, ScaleWidth, ScaleHeight; a negative height makes y grow upwards),
// lines in the 16-colour palette, solid or dotted, drawn in copy or XOR mode,
// text printed at the current position, and mouse events in user units.
//
// Drawing goes at once into the picture's own image, inside or outside the
// Paint event, and shows at the next repaint of the widget; XOR drawing the
// same line twice restores the pixels under it. Refresh clears the picture
// to its background and raises Paint, which draws it anew; showing the
// picture and changing its size do the same.
#include <QColor>
#include <QImage>
#include <functional>
#include <string>

#include "platform/qt/controls.h"

namespace platform::qt {

class PictureBox : public Control {
 public:
  enum DrawModes { kCopyPen = 13, kXorPen = 7 };
  enum DrawStyles { kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4 };

  explicit PictureBox(QWidget* parent);
  ~PictureBox() override;

  // Palette colour 0..15 (0 black, 7 silver, 8 grey, 9 blue, 10 green,
  // 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white, ...).
  static QColor QBColor(int index);

  // User coordinate system: the left/top edges and the extent of the
  // picture's inside in user units.
  double ScaleLeft() const { return left_; }
  double ScaleTop() const { return top_; }
  double ScaleWidth() const { return width_; }
  double ScaleHeight() const { return height_; }
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);  // 0 is refused (kept as before)
  void SetScaleHeight(double v);
  // (x1, y1) becomes the top-left corner, (x2, y2) the bottom-right.
  void Scale(double x1, double y1, double x2, double y2);
  // Back to pixels, top-left origin.
  void ScalePixels();

  QColor ForeColor() const { return fore_; }
  void SetForeColor(const QColor& c) { fore_ = c; }
  QColor BackColor() const { return back_; }
  void SetBackColor(const QColor& c);
  int DrawStyle() const { return draw_style_; }
  void SetDrawStyle(int style) { draw_style_ = style; }
  int DrawWidth() const { return draw_width_; }
  void SetDrawWidth(int px) { draw_width_ = px < 1 ? 1 : px; }
  int DrawMode() const { return draw_mode_; }
  void SetDrawMode(int mode) { draw_mode_ = mode; }
  double FontSize() const { return font_size_; }
  void SetFontSize(double points) { font_size_ = points; }
  double CurrentX() const { return cur_x_; }
  double CurrentY() const { return cur_y_; }
  void SetCurrentX(double x) { cur_x_ = x; }
  void SetCurrentY(double y) { cur_y_ = y; }

  // A line in palette colour `color` (ForeColor when -1) with the current
  // style, width and mode; the current position moves to its end.
  void Line(double x1, double y1, double x2, double y2, int color = -1);
  // A rectangle outline with corners (x1, y1) and (x2, y2).
  void Box(double x1, double y1, double x2, double y2, int color = -1);
  // Text in ForeColor with its top-left corner at the current position; the
  // current position moves to the start of the next line.
  void Print(const std::string& text);
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;
  void Cls();
  void Refresh();

  // Colour of the pixel at a user-unit point (black outside the picture).
  QColor Point(double x, double y) const;
  const QImage& Image() const;
  // User units of a pixel position and back.
  double UserX(double px) const;
  double UserY(double py) const;
  double PixelX(double x) const;
  double PixelY(double y) const;

  Event Paint;
  // Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt.
  std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;

  // Called by the widget.
  void resized();
  void mouse(int kind, int button, int shift, double px, double py);

 private:
  QFont font() const;
  QPen pen(const QColor& c) const;
  QImage image_;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  bool pixel_scale_ = true;
  QColor fore_ = Qt::black, back_ = Qt::white;
  int draw_style_ = kSolid, draw_width_ = 1, draw_mode_ = kCopyPen;
  double font_size_ = 9;
  double cur_x_ = 0, cur_y_ = 0;
};

}  // namespace platform::qt

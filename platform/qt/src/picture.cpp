#include "platform/qt/picture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform::qt {

namespace {

class Surface : public QWidget {
 public:
  explicit Surface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }
  void attach(PictureBox* owner) { owner_ = owner; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner_) return;
    QPainter p(this);
    p.drawImage(0, 0, owner_->Image());
  }
  void resizeEvent(QResizeEvent*) override {
    if (owner_) owner_->resized();
  }
  // Shown (again): the picture is drawn anew from its Paint handler.
  void showEvent(QShowEvent*) override {
    if (owner_) owner_->Refresh();
  }
  void mousePressEvent(QMouseEvent* e) override { pass(0, e); }
  void mouseMoveEvent(QMouseEvent* e) override { pass(1, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { pass(2, e); }

 private:
  static int button_code(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
  }
  void pass(int kind, QMouseEvent* e) {
    if (!owner_) return;
    const Qt::KeyboardModifiers m = e->modifiers();
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    const int button = kind == 1 ? button_code(e->buttons()) : button_code(e->button());
    owner_->mouse(kind, button, shift, e->position().x(), e->position().y());
  }
  PictureBox* owner_ = nullptr;
};

}  // namespace

PictureBox::PictureBox(QWidget* parent) : Control(new Surface(parent)) {
  static_cast<Surface*>(widget())->attach(this);
  resized();
}

PictureBox::~PictureBox() {
  if (widget()) static_cast<Surface*>(widget())->attach(nullptr);
}

QColor PictureBox::QBColor(int index) {
  static const QRgb palette[16] = {
      qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),   qRgb(0, 128, 128),
      qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),   qRgb(0, 255, 255),
      qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0), qRgb(255, 255, 255)};
  if (index < 0 || index > 15) throw std::out_of_range("palette colour " + std::to_string(index));
  return QColor(palette[index]);
}

void PictureBox::SetScaleLeft(double v) {
  pixel_scale_ = false;
  left_ = v;
}
void PictureBox::SetScaleTop(double v) {
  pixel_scale_ = false;
  top_ = v;
}
void PictureBox::SetScaleWidth(double v) {
  pixel_scale_ = false;
  if (v != 0) width_ = v;
}
void PictureBox::SetScaleHeight(double v) {
  pixel_scale_ = false;
  if (v != 0) height_ = v;
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
  pixel_scale_ = false;
  left_ = x1;
  top_ = y1;
  width_ = x2 - x1;
  height_ = y2 - y1;
}

void PictureBox::ScalePixels() {
  pixel_scale_ = true;
  left_ = top_ = 0;
  width_ = image_.width();
  height_ = image_.height();
}

void PictureBox::SetBackColor(const QColor& c) {
  back_ = c;
  Cls();
}

// The widget's size counts even before it is first shown (Qt sends the
// resize event only then), so every use of the image checks it first.
const QImage& PictureBox::Image() const {
  const_cast<PictureBox*>(this)->resized();
  return image_;
}

double PictureBox::PixelX(double x) const { return width_ == 0 ? 0 : (x - left_) * Image().width() / width_; }
double PictureBox::PixelY(double y) const { return height_ == 0 ? 0 : (y - top_) * Image().height() / height_; }
double PictureBox::UserX(double px) const { return left_ + px * width_ / std::max(1, Image().width()); }
double PictureBox::UserY(double py) const { return top_ + py * height_ / std::max(1, Image().height()); }

QFont PictureBox::font() const {
  QFont f = QApplication::font();
  f.setPointSizeF(font_size_);
  return f;
}

QPen PictureBox::pen(const QColor& c) const {
  QPen p(c);
  p.setWidth(draw_width_);
  p.setCosmetic(true);
  switch (draw_style_) {
    case kDash: p.setStyle(Qt::DashLine); break;
    case kDot: p.setStyle(Qt::DotLine); break;
    case kDashDot: p.setStyle(Qt::DashDotLine); break;
    case kDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
  }
  return p;
}

namespace {
void set_mode(QPainter& p, int mode) {
  p.setRenderHint(QPainter::Antialiasing, false);
  if (mode == PictureBox::kXorPen) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}
}  // namespace

void PictureBox::Line(double x1, double y1, double x2, double y2, int color) {
  resized();
  {
    QPainter p(&image_);
    set_mode(p, draw_mode_);
    p.setPen(pen(color < 0 ? fore_ : QBColor(color)));
    p.drawLine(QPointF(PixelX(x1), PixelY(y1)), QPointF(PixelX(x2), PixelY(y2)));
  }
  cur_x_ = x2;
  cur_y_ = y2;
  widget()->update();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, int color) {
  resized();
  {
    QPainter p(&image_);
    set_mode(p, draw_mode_);
    p.setPen(pen(color < 0 ? fore_ : QBColor(color)));
    p.setBrush(Qt::NoBrush);
    QRectF r(QPointF(PixelX(x1), PixelY(y1)), QPointF(PixelX(x2), PixelY(y2)));
    p.drawRect(r.normalized().toRect());
  }
  cur_x_ = x2;
  cur_y_ = y2;
  widget()->update();
}

void PictureBox::Print(const std::string& text) {
  resized();
  const QString t = QString::fromStdString(text);
  {
    QPainter p(&image_);
    set_mode(p, draw_mode_);
    p.setFont(font());
    p.setPen(fore_);
    QPointF at(PixelX(cur_x_), PixelY(cur_y_));
    p.drawText(QRectF(at, QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
  }
  cur_x_ = left_;
  cur_y_ += TextHeight(text);
  widget()->update();
}

double PictureBox::TextWidth(const std::string& text) const {
  QFontMetricsF fm(font(), &Image());
  return fm.horizontalAdvance(QString::fromStdString(text)) * width_ / std::max(1, image_.width());
}

double PictureBox::TextHeight(const std::string&) const {
  QFontMetricsF fm(font(), &Image());
  return fm.height() * height_ / std::max(1, image_.height());
}

void PictureBox::Cls() {
  resized();
  image_.fill(back_);
  cur_x_ = left_;
  cur_y_ = top_;
  widget()->update();
}

void PictureBox::Refresh() {
  Cls();
  if (Paint) Paint();
  widget()->update();
}

QColor PictureBox::Point(double x, double y) const {
  const int px = static_cast<int>(std::floor(PixelX(x))), py = static_cast<int>(std::floor(PixelY(y)));
  if (!Image().valid(px, py)) return Qt::black;
  return QColor(image_.pixel(px, py) | 0xFF000000u);
}

void PictureBox::resized() {
  const QSize size = widget()->size().expandedTo(QSize(1, 1));
  if (image_.size() == size) return;
  image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(back_);
  const double dpm = widget()->logicalDpiX() / 0.0254;
  image_.setDotsPerMeterX(static_cast<int>(dpm));
  image_.setDotsPerMeterY(static_cast<int>(dpm));
  if (pixel_scale_) ScalePixels();
  Refresh();
}

void PictureBox::mouse(int kind, int button, int shift, double px, double py) {
  const auto& handler = kind == 0 ? MouseDown : kind == 1 ? MouseMove : MouseUp;
  if (handler) handler(button, shift, UserX(px), UserY(py));
}

}  // namespace platform::qt

#include "screens/condition_pictures.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QPolygonF>
#include <stdexcept>
#include <string>

#include "platform/qt/picture.h"

namespace vorenta::condition_pictures {
namespace {

using platform::qt::PictureBox;

// Palette indexes in use.
enum Colour { kBlack = 0, kNavy = 1, kTeal = 3, kMaroon = 4, kOlive = 6, kSilver = 7, kGrey = 8,
              kBlue = 9, kCyan = 11, kRed = 12, kYellow = 14, kWhite = 15 };

QColor C(int index) { return PictureBox::QBColor(index); }

// A painter on an image of the palette's colours: no smoothing of lines or
// texts, so that no colour outside the palette arises.
class Sketch {
 public:
  Sketch(int width, int height, int ground) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(C(ground));
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, false);
  }

  void Line(double x1, double y1, double x2, double y2, int colour, int width = 1, bool dashed = false) {
    QPen pen(C(colour));
    pen.setWidth(width);
    if (dashed) pen.setStyle(Qt::DashLine);
    p_.setPen(pen);
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
  void Polyline(const QPolygonF& pts, int colour, int width = 1) {
    QPen pen(C(colour));
    pen.setWidth(width);
    p_.setPen(pen);
    p_.drawPolyline(pts);
  }
  void Fill(const QPolygonF& pts, int fill, int edge) {
    p_.setPen(C(edge));
    p_.setBrush(C(fill));
    p_.drawPolygon(pts);
    p_.setBrush(Qt::NoBrush);
  }
  void Text(double x, double y, const char* text, int colour, int px = 11) {
    QFont font("Noto Sans CJK JP");
    font.setPixelSize(px);
    font.setStyleStrategy(QFont::NoAntialias);
    p_.setFont(font);
    p_.setPen(C(colour));
    p_.drawText(QPointF(x, y), QString::fromUtf8(text));
  }
  // Downward arrows of a uniform surcharge between x1 and x2 above y.
  void Surcharge(double x1, double x2, double y, const char* name, int colour) {
    Line(x1, y - 14, x2, y - 14, colour);
    for (double x = x1; x <= x2 + 0.1; x += (x2 - x1) / std::max(1.0, std::round((x2 - x1) / 12))) {
      Line(x, y - 14, x, y - 2, colour);
      Line(x - 2, y - 5, x, y - 2, colour);
      Line(x + 2, y - 5, x, y - 2, colour);
    }
    Text((x1 + x2) / 2 - 6, y - 17, name, colour);
  }
  // The ▽ mark of a water level whose line lies at y, its point on the line.
  void WaterMark(double x, double y, const char* name, int colour) {
    Fill(QPolygonF({QPointF(x - 5, y - 8), QPointF(x + 5, y - 8), QPointF(x, y)}), colour, colour);
    Text(x + 8, y - 2, name, colour);
  }
  // The 16-colour image.
  QImage Done() {
    p_.end();
    QVector<QRgb> table;
    for (int i = 0; i < 16; ++i) table.push_back(C(i).rgb());
    return image_.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
  }

 private:
  QImage image_;
  QPainter p_;
};

// Frame of a two-sketch picture: the halves and their numbers.
void Halves(Sketch& s) {
  s.Line(kListWidth / 2.0, 4, kListWidth / 2.0, kListHeight - 4, kSilver);
  s.Text(6, 16, "(1)", kBlack, 12);
  s.Text(kListWidth / 2.0 + 6, 16, "(2)", kBlack, 12);
}

// The name of the ground in front of the wall: the seabed of a quay, the
// river bed of a river wall.
const char* GroundName(bool river) { return river ? "河床面" : "海底面"; }

// Wall at x from `top` down to `bottom`, sea to its left with the seabed at
// `seabed`, and layer boundaries to the right at the given levels.
void Wall(Sketch& s, double x, double top, double bottom, double seabed, std::initializer_list<double> layers,
          double right, bool river) {
  s.Line(x - 40, seabed, x, seabed, kOlive, 2);
  s.Text(x - 42, seabed + 13, GroundName(river), kOlive, 10);
  for (double y : layers) s.Line(x, y, right, y, kGrey, 1, true);
  s.Line(x, top, x, bottom, kBlack, 3);
}

QImage GroundShapes(bool river) {
  Sketch s(kListWidth, kListHeight, kWhite);
  Halves(s);
  // (1) level ground, one surcharge over the whole width.
  Wall(s, 60, 60, 175, 130, {95, 150}, 185, river);
  s.Line(60, 60, 185, 60, kMaroon, 2);
  s.Surcharge(64, 182, 60, "q", kRed);
  // (2) rising in two slopes, a surcharge on each raised flat.
  const double x0 = 255;
  Wall(s, x0, 100, 175, 140, {120, 155}, 385, river);
  s.Polyline(QPolygonF({QPointF(x0, 100), QPointF(x0 + 25, 100), QPointF(x0 + 45, 80), QPointF(x0 + 75, 80),
                        QPointF(x0 + 95, 55), QPointF(x0 + 128, 55)}),
             kMaroon, 2);
  s.Surcharge(x0 + 47, x0 + 73, 80, "q1", kRed);
  s.Surcharge(x0 + 97, x0 + 126, 55, "q2", kRed);
  return s.Done();
}

QImage LoadCalculation(bool river) {
  Sketch s(kListWidth, kListHeight, kWhite);
  Halves(s);
  // (1) one failure line from the seabed at the wall; the embankment within
  // it becomes one surcharge for every layer.
  Wall(s, 55, 70, 180, 150, {100, 125}, 185, river);
  s.Polyline(QPolygonF({QPointF(55, 70), QPointF(100, 70), QPointF(120, 50), QPointF(185, 50)}), kMaroon, 2);
  s.Line(55, 150, 150, 50, kBlue, 1, true);
  s.Surcharge(59, 145, 50, "q", kRed);
  s.Text(105, 170, "全土層に q", kBlue, 10);
  // (2) a failure line from the bottom of each layer, each with its own.
  const double x0 = 235;
  Wall(s, x0, 70, 180, 150, {100, 125}, 385, river);
  s.Polyline(QPolygonF({QPointF(x0, 70), QPointF(x0 + 50, 70), QPointF(x0 + 70, 50), QPointF(x0 + 150, 50)}),
             kMaroon, 2);
  // Each wedge's surcharge: a load line from the wall to where its failure
  // line meets the ground, stacked above the ground.
  const double bottoms[] = {100, 125, 150};
  const char* names[] = {"q1", "q2", "q3"};
  for (int k = 0; k < 3; ++k) {
    const double reach = x0 + (bottoms[k] - 50) * 0.95;
    const double y = 42 - 11 * k;
    s.Line(x0, bottoms[k], reach, 50, kBlue, 1, true);
    s.Line(x0 + 4, y, reach, y, kRed);
    s.Line(reach, y, reach, 48, kRed);
    s.Line(reach - 2, 45, reach, 48, kRed);
    s.Line(reach + 2, 45, reach, 48, kRed);
    s.Text(reach + 4, y + 4, names[k], kRed, 10);
  }
  return s.Done();
}

// A pressure line beside the wall at x, from `top` down to `bottom`, with a
// level at `level` where the coefficient changes (a jump or a bend); `dir`
// +1 draws to the right (land side), -1 to the left (sea side).
void PressureLine(Sketch& s, double x, double top, double level, double bottom, bool jump, int dir) {
  const double at_level = 40, below = 70;
  const double jump_out = jump ? 20 : 0;
  QPolygonF line({QPointF(x, top), QPointF(x + dir * at_level, level), QPointF(x + dir * (at_level + jump_out), level),
                  QPointF(x + dir * (below + jump_out), bottom)});
  s.Polyline(line, kRed, 2);
  for (double y = top + 10; y < bottom; y += 10) {
    const double t = y <= level ? (y - top) / (level - top) * at_level
                                : at_level + jump_out + (y - level) / (bottom - level) * (below - at_level);
    s.Line(x, y, x + dir * t, y, kRed);
  }
}

QImage WaterLevelJump(bool residual, bool river) {
  Sketch s(kListWidth, kListHeight, kWhite);
  Halves(s);
  for (int half = 0; half < 2; ++half) {
    const double ox = half * kListWidth / 2.0;
    if (residual) {
      // Land side: the wall on the left, the pressure line to its right.
      const double x = ox + 50;
      s.Line(x, 30, x, 180, kBlack, 3);
      s.Line(x, 90, ox + 185, 90, kBlue, 1, true);
      s.WaterMark(ox + 150, 90, "R.W.L.", kBlue);
      PressureLine(s, x, 35, 90, 170, half == 0, +1);
      s.Text(x + 70, 60, half == 0 ? "空中震度" : "空中震度", kNavy, 10);
      s.Text(x + 95, 140, half == 0 ? "見かけの震度" : "空中震度", kNavy, 10);
    } else {
      // Sea side: the wall on the right, the seabed, the line below it.
      const double x = ox + 150;
      s.Line(x, 20, x, 180, kBlack, 3);
      s.Line(ox + 10, 35, x, 35, kBlue, 1, true);
      s.WaterMark(ox + 25, 35, "H.W.L.", kBlue);
      s.Line(ox + 10, 60, x, 60, kOlive, 2);
      s.Text(ox + 12, 74, GroundName(river), kOlive, 10);
      s.Line(ox + 10, 110, x, 110, kBlue, 1, true);
      s.WaterMark(ox + 25, 110, "L.W.L.", kBlue);
      PressureLine(s, x, 60, 110, 175, half == 0, -1);
    }
  }
  return s.Done();
}

QImage ClayFormulas() {
  Sketch s(kListWidth, kListHeight, kWhite);
  s.Text(8, 22, "（式－1）", kNavy, 12);
  s.Text(20, 46, "P = (Σγh + w)·sin(ζ + θ) / (cos θ · sin ζ)", kBlack, 12);
  s.Text(60, 66, "− c / (cos ζ · sin ζ)", kBlack, 12);
  s.Text(20, 92, "ζ = tan⁻¹ √(1 − ((Σγh + 2w) / (2c))·tan θ)", kBlack, 12);
  s.Line(8, 110, kListWidth - 8, 110, kSilver);
  s.Text(8, 134, "（式－2）", kNavy, 12);
  s.Text(20, 160, "P = Kc(Σγh + w)", kBlack, 12);
  return s.Done();
}

}  // namespace

QImage ExplanatoryImage(int n, bool river) {
  switch (n) {
    case 1: return GroundShapes(river);
    case 2: return LoadCalculation(river);
    case 3: return WaterLevelJump(true, river);
    case 4: return WaterLevelJump(false, river);
    case 5: return ClayFormulas();
  }
  throw std::out_of_range("explanatory picture " + std::to_string(n) + " does not exist");
}

QImage ConstructionStageImage() {
  Sketch s(kWaveWidth, kWaveHeight, kBlack);
  const double wall = 165;        // wall face; the sea lies to the left
  const double swl = 110, d = 250, hp = 268, h = 285;
  const double seaward = 40;      // 5 H1/3 from the wall
  // Cap and pile.
  s.Fill(QPolygonF({QPointF(wall, 40), QPointF(wall + 40, 40), QPointF(wall + 40, 75), QPointF(wall, 75)}), kGrey,
         kSilver);
  s.Line(wall + 3, 75, wall + 3, 345, kSilver, 5);
  // Still water and its mark.
  s.Line(0, swl, wall, swl, kCyan);
  s.WaterMark(60, swl, "S.W.L.", kCyan);
  // Foot protection against the wall, its crest d; h' on the wall.
  s.Fill(QPolygonF({QPointF(wall, d), QPointF(wall - 30, d), QPointF(wall - 50, h), QPointF(wall, h)}), kTeal,
         kCyan);
  auto level = [&](double y, const char* name) {
    s.Line(wall - 80, y, wall - 55, y, kYellow);
    s.Text(wall - 100, y + 4, name, kYellow);
  };
  level(d, "d");
  s.Line(wall - 10, hp, wall + 1, hp, kYellow);
  s.Text(wall + 12, hp + 4, "h'", kYellow);
  // Seabed from h at the wall falling seaward at 1/X.
  const double slope = 0.3;
  auto ground = [&](double x) { return h + (wall - x) * slope; };
  s.Line(wall, h, 0, ground(0), kOlive, 2);
  s.Text(wall + 12, h + 4, "h", kYellow);
  s.Line(wall, h, wall + 10, h, kYellow);
  s.Text(70, ground(70) - 8, "1/X", kWhite);
  // hb at the seaward end of the 5H1/3 dimension line.
  const double dim = 355;
  s.Line(seaward, dim, wall, dim, kWhite);
  s.Line(seaward, ground(seaward) - 6, seaward, dim + 4, kWhite, 1, true);
  s.Line(wall, h + 20, wall, dim + 4, kWhite);
  s.Text(80, dim - 4, "5H1/3", kWhite);
  s.Line(seaward - 6, ground(seaward), seaward + 6, ground(seaward), kYellow);
  s.Text(seaward - 30, ground(seaward) - 4, "hb", kYellow);
  return s.Done();
}

}  // namespace vorenta::condition_pictures

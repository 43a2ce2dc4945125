// The picture box: user scale, palette lines, XOR drawing, text and mouse
// positions in user units.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/qt/picture.h"

namespace pq = platform::qt;

namespace {

// 100 x 100 pixels showing x -12..12 and y 5..-19 (24 units each way).
struct Sketch {
  QWidget w;
  pq::PictureBox pic{&w};
  Sketch() {
    w.resize(120, 120);
    pic.Move(0, 0, 1500, 1500);
    pic.SetBackColor(pq::PictureBox::QBColor(0));
    pic.SetScaleTop(5);
    pic.SetScaleLeft(-12);
    pic.SetScaleHeight(-24);
    pic.SetScaleWidth(24);
  }
};

}  // namespace

TEST(PictureBox, UserScaleMapsUnitsToPixels) {
  Sketch s;
  ASSERT_EQ(s.pic.Image().size(), QSize(100, 100));
  EXPECT_DOUBLE_EQ(s.pic.PixelX(0), 50);
  EXPECT_DOUBLE_EQ(s.pic.PixelY(-7), 50);  // y grows upwards
  s.pic.Line(-12, 2.0, 0, 2.0, 10);
  EXPECT_EQ(s.pic.Point(-6, 2.0), QColor(0, 255, 0));
  EXPECT_EQ(s.pic.Point(6, 2.0), QColor(0, 0, 0));
  EXPECT_EQ(s.pic.CurrentX(), 0);
}

TEST(PictureBox, XorTwiceRestoresThePixels) {
  Sketch s;
  s.pic.Line(-12, 2.0, 12, 2.0, 11);
  s.pic.SetDrawStyle(pq::PictureBox::kDot);
  s.pic.Line(0, 5, 0, -19, 12);
  s.pic.SetDrawStyle(pq::PictureBox::kSolid);
  const QImage before = s.pic.Image().copy();

  s.pic.SetDrawMode(pq::PictureBox::kXorPen);
  s.pic.Box(-4, 4, 3, -6, 14);
  EXPECT_NE(s.pic.Image(), before);
  EXPECT_EQ(s.pic.Point(-4, 0), QColor(255, 255, 0));  // yellow on black
  s.pic.Box(-4, 4, 3, -6, 14);
  EXPECT_EQ(s.pic.Image(), before);

  s.pic.SetDrawStyle(pq::PictureBox::kDot);
  s.pic.Line(-10, -10, 10, 3, 14);
  s.pic.Line(-10, -10, 10, 3, 14);
  EXPECT_EQ(s.pic.Image(), before);
  s.pic.SetDrawMode(pq::PictureBox::kCopyPen);
}

TEST(PictureBox, RefreshClearsAndRaisesPaint) {
  Sketch s;
  int paints = 0;
  s.pic.Paint = [&] {
    ++paints;
    s.pic.Line(-12, 0, 12, 0, 15);
  };
  s.pic.Line(-12, -10, 12, -10, 12);
  s.pic.Refresh();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(s.pic.Point(0, -10), QColor(0, 0, 0));
  EXPECT_EQ(s.pic.Point(0, 0), QColor(255, 255, 255));
  s.w.show();  // shown: painted anew
  EXPECT_EQ(paints, 2);
}

TEST(PictureBox, PrintsAtTheCurrentPositionAndMovesDown) {
  Sketch s;
  s.pic.SetForeColor(pq::PictureBox::QBColor(14));
  s.pic.SetCurrentX(-10);
  s.pic.SetCurrentY(0);
  s.pic.Print("海底面");
  EXPECT_LT(s.pic.CurrentY(), 0);  // the next line is lower on the sketch
  EXPECT_EQ(s.pic.CurrentX(), -12);
  int lit = 0;
  const QImage& img = s.pic.Image();
  for (int y = 21; y < 45; ++y)
    for (int x = 8; x < 60; ++x) lit += QColor(img.pixel(x, y)) != QColor(0, 0, 0);
  EXPECT_GT(lit, 10);
  for (int x = 0; x < 100; ++x) EXPECT_EQ(QColor(img.pixel(x, 20)), QColor(0, 0, 0));  // nothing above it
}

TEST(PictureBox, MouseEventsInUserUnits) {
  Sketch s;
  s.w.show();
  int button = 0;
  double x = 0, y = 0;
  s.pic.MouseDown = [&](int b, int, double ux, double uy) {
    button = b;
    x = ux;
    y = uy;
  };
  QTest::mousePress(s.pic.widget(), Qt::RightButton, Qt::NoModifier, QPoint(50, 25));
  EXPECT_EQ(button, 2);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, -1);  // 5 - 25 * 24 / 100
  QTest::mouseRelease(s.pic.widget(), Qt::RightButton, Qt::NoModifier, QPoint(50, 25));
}
